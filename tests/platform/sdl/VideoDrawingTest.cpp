// Video frames on screen: fitted to the player's rectangle and redrawn when a new one shows.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/engine/VideoPlayer.h"
#include "support/FakeVideoDecoder.h"

namespace zorbel {
namespace {

using namespace engine;
using testing::FakeClip;
using testing::FakeVideo;

using VideoDrawingTest = testing::SceneFixture;

TEST_F(VideoDrawingTest, TheFrameIsFittedToTheRectangleAsTheAspectModeSays) {
    FakeVideo video(FakeClip{3, 10, 40, 20});  // twice as wide as tall
    VideoPlayer* player =
        Box(canvasObject, "Video", {50, 50, 100, 100})->AddComponent<VideoPlayer>();
    player->url = "clip.mp4";
    player->Play();
    const unsigned firstFrame = 0x0080FF;  // red 0, green 128, blue 255

    player->aspectRatio = VideoAspectRatio::FitInside;
    // The rectangle spans 50 to 150 both ways. A 2 to 1 frame at full width is 100 x 50 and covers
    // y 75 to 125, so y = 60 and y = 140 fall in the bands.
    DrawScene();
    EXPECT_TRUE(Near(Pixel(100, 100), firstFrame));
    EXPECT_TRUE(Near(Pixel(52, 100), firstFrame)) << "the full width is used";
    EXPECT_TRUE(IsBackground(100, 60)) << "bands above and below";
    EXPECT_TRUE(IsBackground(100, 140));

    player->aspectRatio = VideoAspectRatio::FitOutside;
    // To fill the height of 100 the frame grows to 200 wide, from x 0 to 200. Without clipping it
    // would show at x = 45 and x = 155.
    DrawScene();
    EXPECT_TRUE(Near(Pixel(100, 52), firstFrame)) << "the rectangle is covered";
    EXPECT_TRUE(Near(Pixel(100, 147), firstFrame));
    EXPECT_TRUE(IsBackground(45, 100)) << "the overflow is cut at the rectangle";
    EXPECT_TRUE(IsBackground(155, 100));

    player->aspectRatio = VideoAspectRatio::Stretch;
    DrawScene();
    EXPECT_TRUE(Near(Pixel(52, 52), firstFrame));
    EXPECT_TRUE(Near(Pixel(147, 147), firstFrame));
}

TEST_F(VideoDrawingTest, ANewFrameMakesTheSceneDrawAgainAndShowsIt) {
    FakeVideo video(FakeClip{3, 10, 8, 8});
    VideoPlayer* player = Box(canvasObject, "Video", {0, 0, 200, 200})->AddComponent<VideoPlayer>();
    player->url = "clip.mp4";
    player->Play();
    DrawScene();
    // Prepare tells whether the scene has to be drawn again. A playing video alone must not make
    // it true; only a new frame may.
    EXPECT_FALSE(drawing->scene.Prepare(*world)) << "nothing changed";
    drawing->scene.Execute();

    // A tenth of a second brings up the next frame of the clip, and nothing else in the scene
    // changes.
    world->Step(0.1f);  // the second frame
    EXPECT_TRUE(drawing->scene.Prepare(*world));
    drawing->scene.Execute();
    Snap();
    EXPECT_TRUE(Near(Pixel(100, 100), 0x0180FE));
}

}  // namespace
}  // namespace zorbel
