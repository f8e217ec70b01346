// The engine's video player on the frame clock, with a made-up clip.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "EngineFixture.h"
#include "platform/engine/VideoPlayer.h"
#include "support/FakeVideoDecoder.h"

namespace zorbel::engine {
namespace {

using zorbel::testing::FakeClip;
using zorbel::testing::FakeVideo;

class VideoPlayerTest : public test::EngineFixture {
protected:
    // The counters belong to the fixture, so a test with two players sees their ends and failures
    // added together.
    VideoPlayer* MakePlayer() {
        auto* p = world->CreateUIObject("Video")->AddComponent<VideoPlayer>();
        p->url = "clip.mp4";
        p->loopPointReached.AddListener([this](VideoPlayer*) { ++ends; });
        p->errorReceived.AddListener([this](VideoPlayer*, const std::string& e) {
            ++failures;
            lastError = e;
        });
        return p;
    }
    // The frame showing: its number is in the red channel.
    static int Showing(const VideoPlayer& p) { return p.frame() ? p.frame()->rgba[0] : -1; }

    int ends = 0;
    int failures = 0;
    std::string lastError;
};

// One run: a clip's rate against the loop's step, and the frame that must then show.
struct Pace {
    double clipRate;
    float loopDt;
    float at;   // seconds of frame time stepped
    int frame;  // frame expected on screen then
};

TEST_F(VideoPlayerTest, FramesFollowTheClipsOwnRateWhateverTheLoopsRate) {
    // The expected frame is elapsed time times the clip's rate, rounded down: 0.35 s at 10 frames
    // a second is 3.5, so frame 3. With steps of 0.25 s, two steps reach 0.5 s and frame 15 of a
    // clip at 30.
    for (const Pace& c : {Pace{10, 1.0f / 30, 0.0f, 0}, Pace{10, 1.0f / 30, 0.35f, 3},
                          Pace{10, 1.0f / 60, 0.35f, 3}, Pace{30, 1.0f / 30, 0.2f, 6},
                          // A slow loop skips the frames it passed over.
                          Pace{30, 0.25f, 0.5f, 15}}) {
        FakeVideo video(FakeClip{100, c.clipRate});
        VideoPlayer* player = MakePlayer();
        player->Play();
        // Adding a half before the cast rounds to the nearest whole step, so that a quotient just
        // below 6 still gives 6.
        const int steps = static_cast<int>(c.at / c.loopDt + 0.5f);
        Steps(steps, c.loopDt);
        EXPECT_EQ(Showing(*player), c.frame)
            << "clip " << c.clipRate << " fps, loop step " << c.loopDt << ", at " << c.at;
        // The player is destroyed and the world stepped by no time while this round's fake video
        // still exists; the next round sets up its own pair.
        player->gameObject()->Destroy();
        world->Step(0);
    }
}

TEST_F(VideoPlayerTest, TheEndFiresOnceAfterTheLastFramesPeriodAndTheLastFrameStays) {
    FakeVideo video(FakeClip{3, 10});  // 0.3 s
    VideoPlayer* player = MakePlayer();
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    // Frames begin at 0, 0.1 and 0.2 s, and the last one keeps its full period, so the end is due
    // at 0.3 s and not when frame 2 appears. Eight steps make 0.267 s, ten make 0.333 s.
    Steps(8, 1.0f / 30);  // 0.27 s: the last frame shows
    EXPECT_EQ(Showing(*player), 2);
    EXPECT_EQ(ends, 0);
    Steps(2, 1.0f / 30);  // 0.3 s
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    Steps(30, 1.0f / 30);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Showing(*player), 2) << "the last picture stays on screen";
}

TEST_F(VideoPlayerTest, AClipThatCannotPlayReportsAnErrorAndStops) {
    // The last value makes the clip fail to open, with "not a video" in the error.
    FakeVideo video(FakeClip{3, 10, 4, 2, true});
    VideoPlayer* player = MakePlayer();
    player->Play();
    // Opened on the calling thread, the clip fails inside Play itself, so the listener has run
    // before the first step.
    EXPECT_EQ(failures, 1);
    EXPECT_NE(lastError.find("not a video"), std::string::npos) << lastError;
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), nullptr);
    EXPECT_TRUE(LoggedError("not a video"));
    Steps(10, 1.0f / 30);
    EXPECT_EQ(ends, 0);

    // An empty clip and a missing resource fail the same way.
    FakeVideo empty(FakeClip{0, 10});
    player->Play();
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(player->SetClip("Video/none"));
    EXPECT_TRUE(LoggedError("video 'Video/none' not found"));
}

TEST_F(VideoPlayerTest, StopFreezesTheClockAndALoopingClipStartsAgain) {
    FakeVideo video(FakeClip{2, 10});
    VideoPlayer* player = MakePlayer();
    player->isLooping = true;
    player->Play();
    // Seven steps make 0.233 s, so the second run is 0.033 s old and shows frame 0. Looping still
    // raises the end for each pass, and starting over opens the clip a second time.
    Steps(7, 1.0f / 30);  // past the 0.2 s clip
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(video.opens, 2);
    EXPECT_EQ(Showing(*player), 0) << "the clip starts over";

    player->Stop();
    // After Stop, further steps must neither change the frame index nor raise another end.
    const uint64_t shown = player->frameIndex();
    Steps(10, 1.0f / 30);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frameIndex(), shown);
    EXPECT_EQ(ends, 1);
}

// Runs the fixture with background opening allowed. The switch is static and outlives the test, so
// TearDown must turn it off again, or later tests that expect Play to open at once would depend on
// the order of running.
class BackgroundOpenTest : public VideoPlayerTest {
protected:
    void SetUp() override {
        VideoPlayerTest::SetUp();
        VideoPlayer::AllowOpeningInBackground(true);
    }
    void TearDown() override {
        VideoPlayer::AllowOpeningInBackground(false);
        VideoPlayerTest::TearDown();
    }
    // Frames until the clip is ready (or has failed); -1 when it never was.
    int FramesUntilOpened(VideoPlayer& player) {
        // The sleep gives the opening thread real time, and the step lets the world take up the
        // result. 400 rounds of 5 ms give up after about two seconds. A failure also ends the
        // wait, since the player then stops playing, so callers must check which of the two
        // happened.
        for (int i = 0; i < 400; ++i) {
            if (player.frame() || !player.isPlaying()) return i;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            world->Step(1.0f / 30);
        }
        return -1;
    }
};

TEST_F(BackgroundOpenTest, NothingShowsUntilTheFirstFrameIsReadyThenTheClipRunsFromItsStart) {
    FakeVideo video(FakeClip{3, 10});  // 0.3 s
    VideoPlayer* player = MakePlayer();
    player->openInBackground = true;
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frame(), nullptr) << "opened on another thread";
    ASSERT_GE(FramesUntilOpened(*player), 0);
    EXPECT_EQ(Showing(*player), 0);
    // The steps taken while waiting must not count, or the clip would begin partway in.
    EXPECT_EQ(player->time(), 0) << "the clip's time starts with its first frame";
    EXPECT_EQ(video.opens, 1);
    // From then on as a clip opened at once: frame 1 at 0.1 s, the end after 0.3 s.
    Steps(3, 1.0f / 30);
    EXPECT_EQ(Showing(*player), 1);
    EXPECT_EQ(ends, 0);
    // With the three steps before, this makes nine, or 0.3 s: the full length of three frames at
    // 10 a second.
    Steps(6, 1.0f / 30);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(BackgroundOpenTest, AFailureIsReportedOnALaterFrameOfTheGamesOwnThread) {
    FakeVideo video(FakeClip{3, 10, 4, 2, true});
    VideoPlayer* player = MakePlayer();
    player->openInBackground = true;
    const std::thread::id game = std::this_thread::get_id();
    std::thread::id reported;
    // Added beside the fixture's own listener, to note the thread. The error must arrive during a
    // step on the game's thread, although the clip was opened on another one.
    player->errorReceived.AddListener(
        [&](VideoPlayer*, const std::string&) { reported = std::this_thread::get_id(); });
    player->Play();
    EXPECT_EQ(failures, 0) << "not known yet";
    ASSERT_GE(FramesUntilOpened(*player), 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(reported, game);
    EXPECT_NE(lastError.find("not a video"), std::string::npos) << lastError;
    EXPECT_TRUE(LoggedError("not a video"));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), nullptr);
}

TEST_F(VideoPlayerTest, RunsSteppedWithFixedFrameTimesOpenAtOnceToSeeTheSameFrames) {
    FakeVideo video(FakeClip{3, 10});
    VideoPlayer* player = MakePlayer();
    // This fixture does not allow background opening, so the wish is overruled and frame 0 is
    // there right after Play, without a step.
    player->openInBackground = true;
    player->Play();
    EXPECT_EQ(Showing(*player), 0);
}

TEST_F(BackgroundOpenTest, StoppedOrDestroyedWhileOpeningNothingFollows) {
    FakeVideo video(FakeClip{3, 10});
    VideoPlayer* stopped = MakePlayer();
    stopped->openInBackground = true;
    stopped->Play();
    // Both players are cut off before any step could take up the opened clip. Neither may then
    // report an end or a failure, and the stopped one must not get a picture.
    stopped->Stop();
    VideoPlayer* destroyed = MakePlayer();
    destroyed->openInBackground = true;
    destroyed->Play();
    destroyed->gameObject()->Destroy();
    Steps(10, 1.0f / 30);
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_EQ(stopped->frame(), nullptr);
    EXPECT_EQ(ends + failures, 0);
}

}  // namespace
}  // namespace zorbel::engine
