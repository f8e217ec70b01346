// The comforts played by the real program with scripts (tests/e2e/scripts/comforts_*.txt),
// in English and in Chinese: the first tutorial steps with the keyboard alone; bulk buying
// in every mode, scientific notation on the farm, in the shop and (after two hours away) on
// the offline screen, reduced motion, and the statistics after an hour of play and two hours
// away. Screenshots: build/<preset>/screenshots/comforts_*.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "ProgramFixture.h"
#include "economy/BigAmount.h"
#include "platform/SqliteStore.h"

namespace zorbel {
namespace {

using testing::Picture;
using testing::ProgramRun;

struct RunLanguage {
    const char* saved;
    const char* tag;
};

void PrintTo(const RunLanguage& language, std::ostream* os) {
    *os << language.saved;
}

class ComfortsRunTest : public testing::ProgramFixture,
                        public ::testing::WithParamInterface<RunLanguage> {
protected:
    ProgramRun Play(const std::string& data, const std::string& script,
                    const std::string& options = "") {
        std::string text =
            Read(std::filesystem::path(ZORBEL_SOURCE_DIR) / "tests/e2e/scripts" / script);
        EXPECT_FALSE(text.empty()) << script;
        for (size_t at; (at = text.find("@LANG@")) != std::string::npos;) {
            text.replace(at, 6, GetParam().tag);
        }
        return Start("--headless --data-dir " + Quoted(data) + " " + options + " --script " +
                     Script(script, text));
    }
    std::string Saved(const std::string& data, const std::string& key) const {
        SqliteStore store(dir / data / "zorbel.db");
        return store.GetString(key, "<absent>");
    }
    BigAmount Money(const std::string& data) const {
        BigAmount money;
        BigAmount::TryParse(Saved(data, "money"), money);
        return money;
    }
    bool Shot(const std::string& name) const {
        return Picture(ShotsFolder() /
                       ("comforts_" + std::string(GetParam().tag) + "_" + name + ".png"))
            .ok();
    }
};

TEST_P(ComfortsRunTest, KeysBulkBuyingNotationAndReducedMotion) {
    // A first start, in the language of the run, played with keys.
    {
        SqliteStore store(dir / "new" / "zorbel.db");
        store.SetString("systemLanguage", GetParam().saved);
    }
    const ProgramRun keys = Play("new", "comforts_1_keys.txt");
    ASSERT_EQ(keys.status, 0) << keys.err;
    for (const char* shot : {"keys_first_line", "keys_farm"}) EXPECT_TRUE(Shot(shot)) << shot;

    // Past the tutorial, two lines and a million coins.
    {
        SqliteStore store(dir / "played" / "zorbel.db");
        store.SetInt("showPrivacy", 1);
        store.SetInt("guideIndex", 21);
        store.SetString("systemLanguage", GetParam().saved);
        store.SetInt("f0u0", 1);
        store.SetInt("f0u1", 1);
        store.SetString("money", "1.00M");
    }
    const ProgramRun play = Play("played", "comforts_2_play.txt");
    ASSERT_EQ(play.status, 0) << play.err;
    for (const char* shot : {"bulk_ten", "bulk_max", "options", "fade", "farm_scientific",
                             "shop_scientific"}) {
        EXPECT_TRUE(Shot(shot)) << shot;
    }
    // 1M less 6.6K (×10), 29.4K (×100 to the top), 720K (the whole second line) and 140K.
    EXPECT_NEAR(Money("played").AsDouble(), 104000, 1);
    EXPECT_EQ(Saved("played", "money").find('e'), std::string::npos) << "saved in letters";

    const BigAmount before = Money("played");
    const ProgramRun away = Play("played", "comforts_3_away.txt", "--clock-offset 7200");
    ASSERT_EQ(away.status, 0) << away.err;
    for (const char* shot : {"offline_scientific", "statistics_day", "statistics_week"}) {
        EXPECT_TRUE(Shot(shot)) << shot;
    }
    EXPECT_GT(Money("played").AsDouble(), before.AsDouble() + 8000.0 * 6000);
    SqliteStore store(dir / "played" / "zorbel.db");
    EXPECT_GE(store.GetInt("statPlaySeconds", 0), 3600);
    EXPECT_GE(store.GetInt("statAwaySeconds", 0), 6600);
    EXPECT_NE(store.GetString("statSamples", ""), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, ComfortsRunTest,
                         ::testing::Values(RunLanguage{"English", "en"},
                                           RunLanguage{"Chinese", "zh"}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace zorbel
