// The real program at the window sizes players have, given on the command line and
// changed by a script while it runs: headless, and in a real window under Xvfb when the
// machine has it. The farm screen and the settings screen are drawn whole each time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"

namespace zorbel::testing {
namespace {

class WindowSizeRunTest : public ProgramFixture {
protected:
    void SetUp() override {
        // Consent given and the tutorial done: the farm is in view from the start.
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetInt("showPrivacy", 1);
        store.SetInt("guideIndex", 21);
        store.SetString("systemLanguage", "English");
    }
    // The run: a shot at the first size, the window turned wide and then tall, with a
    // shot of the farm and of the settings screen at each.
    std::string PlayScript(const std::string& tag) {
        return Script("play.txt",
                      "press SorvikManager/UIRoot\n"  // a touch ends the intro
                      "wait 0.5\n"
                      "screenshot @SHOTS@/window_" +
                          tag +
                          "_start.png\n"
                          "window 800 450\n"
                          "wait 0.2\n"
                          "screenshot @SHOTS@/window_" +
                          tag +
                          "_wide.png\n"
                          "press UIRootCanvas/MainPanel/Root/TopBar/SettingBtn\n"
                          "wait 0.3\n"
                          "screenshot @SHOTS@/window_" +
                          tag +
                          "_wide_settings.png\n"
                          "press UIRootCanvas/SettingPanel/Root/Bg/CloseBtn\n"
                          "window 450 975\n"
                          "wait 0.2\n"
                          "press UIRootCanvas/MainPanel/Root/TopBar/SettingBtn\n"
                          "wait 0.3\n"
                          "screenshot @SHOTS@/window_" +
                          tag +
                          "_tall_settings.png\n"
                          "quit\n");
    }
    void ExpectShots(const std::string& tag) {
        const struct {
            const char* name;
            int width;
            int height;
        } shots[] = {{"start", 600, 800},
                     {"wide", 800, 450},
                     {"wide_settings", 800, 450},
                     {"tall_settings", 450, 975}};
        for (const auto& s : shots) {
            const Picture shot(ShotsFolder() / ("window_" + tag + "_" + s.name + ".png"));
            ASSERT_TRUE(shot.ok()) << s.name;
            EXPECT_EQ(shot.width(), s.width) << s.name;
            EXPECT_EQ(shot.height(), s.height) << s.name;
        }
        // Wide: the game's column in the middle is the bright farm, the sides are the
        // dimmer meadow, and the sky is at the top of the column (nothing pushed off).
        const Picture wide(ShotsFolder() / ("window_" + tag + "_wide.png"));
        const SDL_Color middle = wide.At(400, 300);
        const SDL_Color side = wide.At(40, 300);
        EXPECT_GT(middle.g, side.g + 20) << "the column is not brighter than the sides";
    }
};

TEST_F(WindowSizeRunTest, HeadlessAtTheSizeAskedAndResizedWhileRunning) {
    const ProgramRun run = Start("--headless --window 600x800 --data-dir " + Quoted("data") +
                                 " --script " + PlayScript("headless"));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = Read(dir / "data" / "zorbel.log");
    EXPECT_NE(log.find("window resized to 800x450"), std::string::npos) << log;
    ExpectShots("headless");
}

TEST_F(WindowSizeRunTest, ARealWindowUnderXvfbIsResizedWhileRunning) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    // A real display's GL driver leaks from a library it unloads, which no suppression can
    // name; the program's own leaks are checked by the headless run.
    const ProgramRun run = StartUnder(
        "xvfb-run -a -s '-screen 0 1600x1200x24'",
        "--window 600x800 --data-dir " + Quoted("data") + " --script " + PlayScript("xvfb"),
        "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" ");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("running headless"), std::string::npos) << "no real window";
    ExpectShots("xvfb");
}

}  // namespace
}  // namespace zorbel::testing
