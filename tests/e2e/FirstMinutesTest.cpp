// The first minutes of the game, played by the real program with scripts
// (tests/e2e/scripts/first_minutes_*.txt), on one saved state over three runs: a first
// start in English, several lines and a build timer, then the same farm in Chinese. The
// screenshots are kept in build/<preset>/screenshots/e2e_*.png for a look by eye.
#include <gtest/gtest.h>

#include <string>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"

namespace zorbel::testing {
namespace {

class FirstMinutesTest : public ProgramFixture {
protected:
    // Changes the saved state between runs, as time spent playing would.
    void Save(const std::string& key, const std::string& value) {
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetString(key, value);
    }

    void SaveInt(const std::string& key, int value) {
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetInt(key, value);
    }

    // Runs one script of tests/e2e/scripts headless on the shared data folder; the exit
    // status, with the program's error output for the report.
    int Play(const std::string& script, std::string& err) {
        const ProgramRun run =
            Start("--headless --script " + ScriptFile(script) + " --data-dir " + Quoted("data"));
        err = run.err;
        return run.status;
    }

    // The screenshot is a PNG of the window (450 x 800) that is not one flat colour.
    void ExpectScreenshot(const std::string& name) {
        const Picture shot(ShotsFolder() / name);
        ASSERT_TRUE(shot.ok()) << name;
        EXPECT_EQ(shot.width(), 450) << name;
        EXPECT_EQ(shot.height(), 800) << name;
        const SDL_Color first = shot.At(0, 0);
        bool varied = false;
        for (int y = 0; y < shot.height() && !varied; y += 7) {
            for (int x = 0; x < shot.width() && !varied; x += 7) {
                const SDL_Color c = shot.At(x, y);
                varied = c.r != first.r || c.g != first.g || c.b != first.b || c.a != first.a;
            }
        }
        EXPECT_TRUE(varied) << name << " is blank";
    }
};

TEST_F(FirstMinutesTest, AFreshFarmGrowsItsLinesAndStartsAnExpansion) {
    std::string err;
    // The language would come from the device; the saved choice fixes it for the test.
    Save("systemLanguage", "English");
    ASSERT_EQ(Play("first_minutes_1_start.txt", err), 0) << err;
    EXPECT_NE(err.find("script finished"), std::string::npos) << err;
    ExpectScreenshot("e2e_en_first_start.png");
    ExpectScreenshot("e2e_en_first_line.png");

    // Later that day: the tutorial is done and the wallet has filled.
    SaveInt("guideIndex", 21);
    Save("money", "400M");
    ASSERT_EQ(Play("first_minutes_2_lines.txt", err), 0) << err;
    ExpectScreenshot("e2e_en_lines.png");
    ExpectScreenshot("e2e_en_build_timer.png");

    Save("systemLanguage", "Chinese");
    ASSERT_EQ(Play("first_minutes_3_chinese.txt", err), 0) << err;
    ExpectScreenshot("e2e_zh_build_timer.png");
    ExpectScreenshot("e2e_zh_expanded.png");

    // No run logged an error.
    const std::string log = Read(dir / "data" / "zorbel.log");
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

}  // namespace
}  // namespace zorbel::testing
