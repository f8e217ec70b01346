/*
 * Checks window sizing, frame pacing, software-renderer detection and the SDL window itself. The
 * first three are plain calls on tables or made-up clock values and need no SDL set-up. The window
 * tests go through a fixture that selects headless drivers before Open, then draw, save a PNG and
 * read it back, so the pixels are judged from the file and not from the renderer.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/sdl/SdlVideo.h"

namespace zorbel {
namespace {

// The height rules unless the width it implies is too large. For 1920x1040, 85% of 1040 is 884,
// which gives a width of 497. For 400x1000, 850 high would need about 478 across, more than the
// 380 that 95% allows, so the height follows from 380 instead.
TEST(WindowSizeTest, FitsTheReferenceShapeToTheDisplay) {
    const struct {
        int w, h;
        SDL_Point expected;
    } cases[] = {
        {1920, 1040, {497, 884}},  // 85% of the usable height, reference shape
        {2560, 1400, {669, 1190}},
        {400, 1000, {380, 676}},  // a narrow display: 95% of the width instead
        {0, 0, {kHeadlessWidth, kHeadlessHeight}},
    };
    for (const auto& c : cases) {
        const SDL_Point p = FitPortraitWindow(c.w, c.h);
        EXPECT_EQ(p.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(p.y, c.expected.y) << c.w << "x" << c.h;
    }
}

// Delay takes the current time in seconds and returns the wait, moving the schedule on with each
// call, so the order of these calls matters. The slots lie at 10, 10 + p, 10 + 2p and so on; the
// call at 10 + 2p + 0.02 waits for 10 + 3p, hence p - 0.02.
TEST(FramePacerTest, KeepsTheCadenceAndDoesNotRaceAfterAStall) {
    FramePacer pacer(30);
    const double p = pacer.Period();
    EXPECT_DOUBLE_EQ(pacer.Delay(10.0), 0.0) << "the first frame starts the schedule";
    EXPECT_NEAR(pacer.Delay(10.01), p - 0.01, 1e-9) << "a quick frame waits for its slot";
    EXPECT_NEAR(pacer.Delay(10.0 + 2 * p + 0.01), 0.0, 1e-9) << "slightly late: no wait";
    EXPECT_NEAR(pacer.Delay(10.0 + 2 * p + 0.02), p - 0.02, 1e-9) << "back on the old cadence";
    // A stall of a second: the schedule restarts instead of running 30 frames at once.
    EXPECT_DOUBLE_EQ(pacer.Delay(12.0), 0.0);
    EXPECT_NEAR(pacer.Delay(12.0), p, 1e-9);
}

TEST(SoftwareOpenGlTest, TheRasterisersThatRunOnTheProcessorAreKnownByName) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-9-amd64)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSoftwareOpenGl(c.renderer), c.software) << c.renderer;
}

class SdlVideoTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        testing::UseHeadlessDrivers();
    }
};

TEST_F(SdlVideoTest, HeadlessWindowIsPortraitAndItsScreenshotHoldsTheFrame) {
    SdlVideo video;
    VideoOptions options;
    options.headless = true;
    ASSERT_TRUE(video.Open(options));
    EXPECT_TRUE(video.Headless());
    EXPECT_EQ(video.Size().x, kHeadlessWidth);
    EXPECT_EQ(video.Size().y, kHeadlessHeight);
    EXPECT_TRUE(video.IsPortrait());

    video.Clear({30, 160, 90, 255});
    SDL_SetRenderDrawColor(video.Renderer(), 250, 0, 0, 255);
    const SDL_Rect mark{0, 0, 10, 10};
    SDL_RenderFillRect(video.Renderer(), &mark);
    testing::TempFolder dir;
    const auto file = dir / "shot.png";
    // Saved before Present, because SDL leaves the back buffer undefined once it has been
    // presented.
    ASSERT_TRUE(video.SaveScreenshot(file));
    video.Present();

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A PNG may load in another pixel layout; RGBA32 fixes the byte order that the lambda below
    // reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(rgba->w, kHeadlessWidth);
    EXPECT_EQ(rgba->h, kHeadlessHeight);
    auto at = [&](int x, int y) {
        return static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    };
    EXPECT_EQ(at(5, 5)[0], 250) << "the mark in the top-left corner";
    EXPECT_EQ(at(200, 400)[0], 30);
    EXPECT_EQ(at(200, 400)[1], 160);
    EXPECT_EQ(at(200, 400)[2], 90);
    SDL_FreeSurface(rgba);
}

TEST_F(SdlVideoTest, AScreenshotThatCannotBeWrittenIsLoggedAndReported) {
    SdlVideo video;
    VideoOptions options;
    options.headless = true;
    options.width = 120;
    options.height = 90;
    ASSERT_TRUE(video.Open(options));
    EXPECT_FALSE(video.IsPortrait());
    EXPECT_FALSE(video.SaveScreenshot("/nonexistent-folder/shot.png"));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("/nonexistent-folder/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace zorbel
