// The start of the real program: the intro over the boot layer, then the game.
#include <gtest/gtest.h>

#include <string>

#include "ProgramFixture.h"

namespace zorbel {
namespace {

using testing::Picture;
using testing::ProgramRun;

class BootRunTest : public testing::ProgramFixture {
protected:
    ProgramRun Play(const std::string& script, const std::string& options = "") {
        return Start("--headless --data-dir " + Quoted("data") + " " + options + " --script " +
                     Script("play.txt", script));
    }
    // Pixels of the picture whose colour passes `test`.
    template <class F>
    static int Count(const Picture& p, F test) {
        int n = 0;
        for (int y = 0; y < p.height(); ++y) {
            for (int x = 0; x < p.width(); ++x) n += test(p.At(x, y)) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(BootRunTest, TheIntroPlaysOverTheBootLayerThenTheGameSwitchesIn) {
    const ProgramRun run = Play(
        "frames 2\n"
        "expect-active SorvikManager/UIRoot/Video true\n"
        "screenshot @SHOTS@/e2e_boot_intro_start.png\n"
        "wait 1.4\n"
        "expect-active SorvikManager/UIRoot true\n"
        "screenshot @SHOTS@/e2e_boot_intro_mid.png\n"
        "wait 1.7\n"
        "expect-active SorvikManager/UIRoot false\n"
        "expect-active UIRootCanvas/MainPanel/Root true\n"
        "press AppCanvas/PrivacyUI/Root/Bg/OkBtn\n"
        "wait 0.5\n"
        "screenshot @SHOTS@/e2e_boot_game.png\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = Read(dir / "data" / "zorbel.log");
    EXPECT_NE(log.find("-----------切场景: 3"), std::string::npos) << log;
    EXPECT_NE(log.find("hide ui root"), std::string::npos) << log;

    // The first frames come out of white.
    Picture start(ShotsFolder() / "e2e_boot_intro_start.png");
    ASSERT_TRUE(start.ok());
    const SDL_Color corner = start.At(5, 5);
    EXPECT_GT(corner.r + corner.g + corner.b, 3 * 200);
    // Mid-way: the sky, the meadow and the logo's red tile fill the window.
    Picture mid(ShotsFolder() / "e2e_boot_intro_mid.png");
    ASSERT_TRUE(mid.ok());
    const SDL_Color sky = mid.At(12, 12);
    EXPECT_GT(sky.b, sky.r + 30);
    const SDL_Color meadow = mid.At(12, 790);
    EXPECT_GT(meadow.g, meadow.b + 40);
    EXPECT_GT(Count(mid, [](SDL_Color c) { return c.r > 180 && c.g < 110 && c.b < 100; }), 2000)
        << "the logo";
    // After the boot: the farm, with the green of the farm screen's ground and no sky.
    Picture game(ShotsFolder() / "e2e_boot_game.png");
    ASSERT_TRUE(game.ok());
    EXPECT_LT(Count(game, [](SDL_Color c) { return c.r > 180 && c.g < 110 && c.b < 100; }), 2000);
}

TEST_F(BootRunTest, WithoutTheIntroTheGameIsUpAfterTheFirstFrames) {
    const ProgramRun run = Play(
        "frames 2\n"
        "expect-active SorvikManager/UIRoot false\n"
        "expect-active UIRootCanvas/MainPanel/Root true\n",
        "--no-intro");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = Read(dir / "data" / "zorbel.log");
    EXPECT_NE(log.find("-----------切场景: 0.0"), std::string::npos) << log;
}

}  // namespace
}  // namespace zorbel
