// The game loop run headless: scene, overlays and notices in one frame, scripts ending the
// run, the script's clock being the game's clock, quit reaching the scene.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/DeviceClock.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/GameLoop.h"
#include "platform/sdl/ScreenOverlay.h"

namespace zorbel {
namespace {

using namespace engine;

// Notes the device clock each frame and the quit; asks to quit at a given frame.
class Probe : public Component {
public:
    // Both pointers are borrowed from the test and may stay null, which turns that recording off.
    std::vector<int64_t>* seconds = nullptr;
    bool* quitSeen = nullptr;
    // A negative value never asks to quit, because Update compares frame numbers only from 0 up.
    int quitAtFrame = -1;

protected:
    void Update(float) override {
        // Reads the platform's clock, not the time step handed to Update, and cuts it to whole
        // seconds. Two readings a moment apart can therefore differ by 1, which is why the clock
        // test allows that much.
        if (seconds) seconds->push_back(Platform::Clock().LocalTicks() / kTicksPerSecond);
        if (quitAtFrame >= 0 && static_cast<int>(world()->frameCount()) == quitAtFrame) {
            world()->RequestQuit();
        }
    }
    void OnApplicationQuit() override {
        if (quitSeen) *quitSeen = true;
    }
};

// Fills the screen with red down to where the notices end.
struct RedOverlay final : ScreenOverlay {
    bool IsShowing() const override { return true; }
    void Draw(SDL_Renderer* r, TextRenderer&, TextureCache&, double) override {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        SDL_SetRenderDrawColor(r, 255, 0, 0, 255);
        // Multiplying before dividing keeps the integer sum from falling to 0: a height of 1000
        // gives 1000 * 85 / 100 = 850 red rows and leaves the lowest 150 to the scene.
        const SDL_Rect top{0, 0, w, h * 85 / 100};
        SDL_RenderFillRect(r, &top);
    }
    bool HandlePointer(float, float, bool) override { return true; }
};

class GameLoopTest : public testing::PlatformFixture {
protected:
    // The headless drivers are chosen here, before Make starts a loop.
    void SetUp() override {
        PlatformFixture::SetUp();
        testing::UseHeadlessDrivers();
    }
    // A loop showing one blue full-screen image with the probe on it.
    std::unique_ptr<GameLoop> Make(WindowLoopOptions options, Probe** probe) {
        // Set whatever the caller passed, so a test fills in just the options it is about.
        options.headless = true;
        auto loop = std::make_unique<GameLoop>(options);
        // On a failed start `probe` is left as it was, so a test must check the returned loop
        // before it touches the probe.
        if (!loop->Start()) return nullptr;
        loop->World().RegisterScene("Probe", [](Scene& scene) {
            GameObject* root = scene.CreateUIObject("Root");
            root->AddComponent<Canvas>();
            GameObject* back = root->CreateUIChild("Back");
            // Anchors at opposite corners with a size delta of zero stretch the image over the
            // whole canvas, whatever the window size.
            back->rectTransform()->SetAnchors({0, 0}, {1, 1});
            back->rectTransform()->sizeDelta = {0, 0};
            back->AddComponent<Image>()->color = Color::FromHex(0x0000FF);
            root->AddComponent<Probe>();
        });
        // The lookup below relies on the scene having been built by the time this call returns.
        loop->World().LoadScene("Probe");
        *probe = loop->World().FindObjectOfType<Probe>();
        return loop;
    }
    // Matches a part of a message, so a test need not know what else the error line carries.
    bool Logged(const std::string& part) const {
        for (const auto& e : errors) {
            if (e.find(part) != std::string::npos) return true;
        }
        return false;
    }
    testing::TempFolder dir;
};

// The three readings should run t, t, t + 7200: the second is still taken on the old time, and the
// command between the two `frames` lines shows up in the third.
TEST_F(GameLoopTest, TheScriptsClockCommandMovesTheClockTheGameReads) {
    SystemClock system;
    Platform::SetClock(&system);
    Probe* probe = nullptr;
    auto loop = Make({}, &probe);
    ASSERT_TRUE(loop);
    std::vector<int64_t> seconds;
    probe->seconds = &seconds;
    loop->SetScript(ParseScript("frames 1\nclock +7200\nframes 2\n"));
    EXPECT_EQ(loop->Run(), 0);
    // An assertion, not an expectation, because the lines below index up to seconds[2].
    ASSERT_GE(seconds.size(), 3u);
    EXPECT_NEAR(seconds[1] - seconds[0], 0, 1);
    EXPECT_NEAR(seconds[2] - seconds[1], 7200, 1) << "the jump is seen on the next frame";
    EXPECT_EQ(system.OffsetSeconds(), 7200);
    // The loop is destroyed while its clock is still in place. Then the fixture's clock is put
    // back, since `system` goes out of scope at the end of the test and the platform must not keep
    // pointing to it.
    loop.reset();
    Platform::SetClock(&clock);
}

TEST_F(GameLoopTest, OverlaysAreDrawnAboveTheSceneAndBelowTheNotices) {
    Probe* probe = nullptr;
    auto loop = Make({}, &probe);
    ASSERT_TRUE(loop);
    RedOverlay overlay;
    loop->AddOverlay(&overlay);
    // Asked for before the run, so that the notice is already up in the frame the script
    // photographs.
    loop->Device().Toast("a notice at the bottom");
    const auto shot = dir / "frame.png";
    loop->SetScript(ParseScript("screenshot " + shot.string() + "\n"));
    ASSERT_EQ(loop->Run(), 0);
    // The overlay is declared after the loop and so is destroyed before it. Taking it off here
    // keeps the loop from holding a pointer to a dead object.
    loop->RemoveOverlay(&overlay);

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // In this format the bytes of a pixel lie as red, green, blue, alpha in memory on any machine,
    // which is what `px` reads.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto px = [&](int x, int y) {
        // Rows are stepped by the pitch, not by width * 4, because a surface may pad its rows.
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    };
    const SDL_Color top = px(10, 10);
    EXPECT_EQ(top.r, 255) << "the overlay covers the scene";
    EXPECT_EQ(top.b, 0);
    // Ten pixels from the left edge and from the bottom: below the red area and clear of the
    // notice in the centre.
    const SDL_Color bottom = px(10, s->h - 10);
    EXPECT_EQ(bottom.b, 255) << "the scene shows where the overlay is not";
    // The notice sits at the bottom centre, just above the overlay's lower edge.
    int notRed = 0;
    // Looks at the middle half of the width, in the band from 70 to 85 percent of the height. The
    // overlay filled this band with pure red, so another colour here was drawn after it.
    for (int y = s->h * 70 / 100; y < s->h * 85 / 100; ++y) {
        for (int x = s->w / 4; x < s->w * 3 / 4; ++x) {
            const SDL_Color c = px(x, y);
            // The comparison counts as 1 for a pixel that is not pure red, blended glyph edges
            // included.
            notRed += !(c.r == 255 && c.g == 0 && c.b == 0);
        }
    }
    SDL_FreeSurface(s);
    EXPECT_GT(notRed, 200) << "the notice is drawn over the overlay";
}

TEST_F(GameLoopTest, AFrameLimitBeforeTheScriptEndsFailsTheRunAndQuitReachesTheScene) {
    WindowLoopOptions options;
    options.frames = 3;
    Probe* probe = nullptr;
    auto loop = Make(options, &probe);
    ASSERT_TRUE(loop);
    bool quit = false;
    probe->quitSeen = &quit;
    loop->SetScript(ParseScript("# long\nwait 5\n"));
    EXPECT_EQ(loop->Run(), 1);
    EXPECT_TRUE(Logged("script:2: the run ended before this line had finished"));
    EXPECT_TRUE(quit);
}

// Turns the blue background red at a given frame.
class Recolour : public Component {
public:
    // With -1 the component never acts, as no frame has that number.
    int atFrame = -1;

protected:
    void Update(float) override {
        if (static_cast<int>(world()->frameCount()) != atFrame) return;
        world()->Find("Root/Back")->GetComponent<Image>()->color = Color::FromHex(0xFF0000);
    }
};

TEST_F(GameLoopTest, FramesThatWouldLookTheSameAreLeftOutButTheLastPictureStays) {
    WindowLoopOptions options;
    options.frames = 20;
    const auto shot = dir / "last.png";
    options.screenshot = shot;
    Probe* probe = nullptr;
    auto loop = Make(options, &probe);
    ASSERT_TRUE(loop);
    // Added after the scene was loaded but before the run. Ten frames on either side of the change
    // look alike, so skipped frames come both before and after it.
    probe->gameObject()->AddComponent<Recolour>()->atFrame = 10;
    EXPECT_EQ(loop->Run(), 0);
    EXPECT_EQ(loop->FrameCount(), 20);
    EXPECT_EQ(loop->DrawnFrames(), 2) << "the first frame and the one that changed";

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // The pixel at (100, 100), four bytes each: byte 0 is red and byte 2 is blue. Red here means
    // the saved picture is the one drawn at the change, though later frames were skipped.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + 100 * s->pitch + 100 * 4;
    EXPECT_EQ(p[0], 255) << "the screenshot shows the last picture drawn";
    EXPECT_EQ(p[2], 0);
    SDL_FreeSurface(s);
}

// Shows over the scene from frame `from` until before frame `to`.
struct PassingOverlay final : ScreenOverlay {
    // Must be set before the overlay is added to the loop: IsShowing uses it without a check.
    const GameLoop* loop = nullptr;
    int from = 0;
    int to = 0;
    bool IsShowing() const override {
        // The range is half open, so from 3 to 6 shows the overlay at the counts 3, 4 and 5.
        const int64_t frame = loop->FrameCount();
        return frame >= from && frame < to;
    }
    void Draw(SDL_Renderer* r, TextRenderer&, TextureCache&, double) override {
        SDL_SetRenderDrawColor(r, 255, 0, 0, 255);
        // A null rectangle fills the whole target, so a trace left behind could be found at any
        // place.
        SDL_RenderFillRect(r, nullptr);
    }
    bool HandlePointer(float, float, bool) override { return true; }
};

// Turns one image green at a given frame.
class MarkGreen : public Component {
public:
    // Must be set before the frame named in `atFrame` comes, as Update uses it unchecked.
    Image* image = nullptr;
    int atFrame = -1;

protected:
    void Update(float) override {
        if (static_cast<int>(world()->frameCount()) == atFrame) {
            image->color = Color::FromHex(0x00FF00);
        }
    }
};

TEST_F(GameLoopTest, OnlyChangedFramesAreDrawnInPlaceOrIntoTheKeptPictureAndOverlaysLeaveNoTrace) {
    // In place: the software renderer's own picture. Kept: the way of renderers whose window
    // picture is gone after every frame (OpenGL), run here on the software one.
    for (const bool kept : {false, true}) {
        // Names the way of drawing in a failure, since both rounds run the same checks.
        SCOPED_TRACE(kept ? "kept picture" : "in place");
        WindowLoopOptions options;
        options.frames = 14;
        options.keepPicture = kept;
        // One file for each way, so that the second round cannot pass by reading the picture of
        // the first.
        const auto shot = dir / (kept ? "kept.png" : "in-place.png");
        options.screenshot = shot;
        Probe* probe = nullptr;
        auto loop = Make(options, &probe);
        ASSERT_TRUE(loop);
        GameObject* dot = loop->World().Find("Root")->CreateUIChild("Dot");
        dot->rectTransform()->SetAnchors({0, 1}, {0, 1});
        // Anchor and pivot share the upper left corner (y points up in the layout), so the 40 x 40
        // dot fills that corner and the sample at (5, 5) lies inside it.
        dot->rectTransform()->pivot = {0, 1};
        dot->rectTransform()->sizeDelta = {40, 40};
        auto* mark = probe->gameObject()->AddComponent<MarkGreen>();
        mark->image = dot->AddComponent<Image>();
        mark->image->color = Color::FromHex(0x000000);
        // Late enough that the overlay is gone and its place repaired, and early enough that
        // unchanged frames follow before the limit of 14.
        mark->atFrame = 10;
        PassingOverlay overlay;
        overlay.loop = loop.get();
        overlay.from = 3;
        overlay.to = 6;
        loop->AddOverlay(&overlay);
        EXPECT_EQ(loop->Run(), 0);
        loop->RemoveOverlay(&overlay);
        // The first frame, three with the overlay, the one after it went, the green dot; in
        // the kept picture's way also the last one, which the screenshot reads.
        EXPECT_EQ(loop->DrawnFrames(), kept ? 7 : 6);

        SDL_Surface* loaded = IMG_Load(shot.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        auto px = [&](int x, int y) {
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            return SDL_Color{p[0], p[1], p[2], p[3]};
        };
        const SDL_Color inDot = px(5, 5);
        EXPECT_EQ(inDot.g, 255) << "the dot as it changed";
        EXPECT_EQ(inDot.r, 0);
        // Two places away from the dot, one near the opposite corner. The overlay had painted both
        // red, so blue shows that the scene was drawn over it again.
        for (const SDL_Point p : {SDL_Point{100, 100}, SDL_Point{s->w - 5, s->h - 5}}) {
            const SDL_Color c = px(p.x, p.y);
            EXPECT_EQ(c.r, 0) << "no trace of the overlay at " << p.x << "," << p.y;
            EXPECT_EQ(c.b, 255) << "the scene at " << p.x << "," << p.y;
        }
        SDL_FreeSurface(s);
    }
}

TEST_F(GameLoopTest, TheSceneMayEndTheRun) {
    WindowLoopOptions options;
    options.frames = 100;
    Probe* probe = nullptr;
    auto loop = Make(options, &probe);
    ASSERT_TRUE(loop);
    bool quit = false;
    probe->quitSeen = &quit;
    probe->quitAtFrame = 4;
    EXPECT_EQ(loop->Run(), 0);
    // The frame that asks to quit is the last one counted; the limit of 100 plays no part.
    EXPECT_EQ(loop->FrameCount(), 4);
    EXPECT_TRUE(quit) << "a quit asked for by the game is broadcast too";
}

TEST_F(GameLoopTest, TheGameEndingTheRunDuringAScriptLeavesTheRestWithStatusZero) {
    WindowLoopOptions options;
    options.frames = 100;
    Probe* probe = nullptr;
    auto loop = Make(options, &probe);
    ASSERT_TRUE(loop);
    probe->quitAtFrame = 4;
    // The check on line 3 would fail if it were reached.
    loop->SetScript(ParseScript("wait 0.05\nwait 2\nexpect-key never 1\n"));
    EXPECT_EQ(loop->Run(), 0);
    EXPECT_EQ(loop->FrameCount(), 4);
    EXPECT_TRUE(std::any_of(infos.begin(), infos.end(), [](const std::string& l) {
        return l.find("script: the game ended the run at line 2") != std::string::npos;
    }));
}

}  // namespace
}  // namespace zorbel
