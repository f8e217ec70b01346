// The whole tutorial played by the real program headless (tests/e2e/scripts/tutorial*.txt),
// from a first start, pressing what a new player would press: the hand's button, the
// dialogs, the wheel's spin, a mission's collect button, the screens' close buttons. Where
// a step waits on the player, the run first idles and checks the hint's progress. The
// last steps need all ten lines: a second run on a wallet that hours of play have filled. The
// same scripts run in English and in Chinese; the screenshots are kept in
// build/<preset>/screenshots/tutorial_<language>_*.png for a look by eye.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"

namespace zorbel {
namespace {

using testing::Picture;
using testing::ProgramRun;

struct Language {
    const char* saved;  // the saved language choice
    const char* tag;    // in the screenshots' names
};

class TutorialRunTest : public testing::ProgramFixture,
                        public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        // The language would come from the device; the saved choice fixes it.
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetString("systemLanguage", GetParam().saved);
    }
    ProgramRun Play(const std::string& script) {
        std::string text =
            Read(std::filesystem::path(ZORBEL_SOURCE_DIR) / "tests/e2e/scripts" / script);
        EXPECT_FALSE(text.empty()) << script;
        for (size_t at; (at = text.find("@LANG@")) != std::string::npos;) {
            text.replace(at, 6, GetParam().tag);
        }
        return Start("--headless --data-dir " + Quoted("data") + " --script " +
                     Script(script, text));
    }
    void ExpectShots(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const std::string file = std::string("tutorial_") + GetParam().tag + "_" + name;
            Picture shot(ShotsFolder() / file);
            EXPECT_TRUE(shot.ok()) << file;
            EXPECT_EQ(shot.width(), 450) << file;
        }
    }
};

TEST_P(TutorialRunTest, ANewPlayerIsLedFromTheFirstStartToTheLastStep) {
    const ProgramRun run = Play("tutorial.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectShots({"00_welcome.png", "02_first_line.png", "04_collect.png", "05_hint_collect.png", "05_held_collect.png",
                 "06_upgrade.png", "07_missions.png", "09_collect_mission.png",
                 "10_hint_upgrade.png", "10_wheel.png", "12_free_spin.png", "12_prize.png",
                 "13_hint_buy.png", "13_research.png", "15_shop.png", "17_hint_buy.png",
                 "17_achievements.png", "18_menu.png"});

    // Later that day: hours of play have filled the wallet for the last lines.
    {
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetString("money", "6.50T");
    }
    const ProgramRun last = Play("tutorial_2_ten_lines.txt");
    ASSERT_EQ(last.status, 0) << last.err;
    ExpectShots({"19_hint_lines.png", "19_duck_tab.png", "20_farewell.png", "21_end.png"});

    const std::string log = Read(dir / "data" / "zorbel.log");
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialRunTest,
                         ::testing::Values(Language{"English", "en"}, Language{"Chinese", "zh"}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace zorbel
