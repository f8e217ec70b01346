// The rewards of the game played by the real program with scripts
// (tests/e2e/scripts/rewards_*.txt), in English and in Chinese: the shop both ways (a video,
// diamonds, too few diamonds), the flying reward bubble taken with a watched advert and the
// boosts running out on the device clock; then a start two hours later with the offline
// screen taken for a video, and a start a minute after that which offers nothing again.
// The screenshots are kept in build/<preset>/screenshots/e2e_<language>_*.png.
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
    const char* oneHour;  // the shop's time tag of one hour, for @ONE_HOUR@
};

void PrintTo(const RunLanguage& language, std::ostream* os) {
    *os << language.saved;
}

class RewardsRunTest : public testing::ProgramFixture,
                       public ::testing::WithParamInterface<RunLanguage> {
protected:
    void SetUp() override {
        // Consent given, past the tutorial, one chicken line and 300 diamonds.
        SqliteStore store(Data() / "zorbel.db");
        store.SetInt("showPrivacy", 1);
        store.SetInt("guideIndex", 21);
        store.SetString("systemLanguage", GetParam().saved);
        store.SetInt("f0u0", 1);
        store.SetInt("diamondCount", 300);
    }
    std::filesystem::path Data() const { return dir / "data"; }

    ProgramRun Play(const std::string& script, const std::string& options = "") {
        std::string text =
            Read(std::filesystem::path(ZORBEL_SOURCE_DIR) / "tests/e2e/scripts" / script);
        EXPECT_FALSE(text.empty()) << script;
        for (size_t at; (at = text.find("@LANG@")) != std::string::npos;) {
            text.replace(at, 6, GetParam().tag);
        }
        for (size_t at; (at = text.find("@ONE_HOUR@")) != std::string::npos;) {
            text.replace(at, 10, GetParam().oneHour);
        }
        return Start("--headless --data-dir " + Quoted("data") + " " + options + " --script " +
                     Script(script, text));
    }
    BigAmount Money() const {
        SqliteStore store(Data() / "zorbel.db");
        BigAmount money;
        BigAmount::TryParse(store.GetString("money", ""), money);
        return money;
    }
    std::string Saved(const std::string& key) const {
        SqliteStore store(Data() / "zorbel.db");
        return store.GetString(key, "<absent>");
    }
    bool Shot(const std::string& name) const {
        return Picture(ShotsFolder() / ("e2e_" + std::string(GetParam().tag) + "_" + name + ".png"))
            .ok();
    }
};

TEST_P(RewardsRunTest, ShopBubbleAndTheOfflineEarningsOfARestart) {
    const ProgramRun play = Play("rewards_1_play.txt");
    ASSERT_EQ(play.status, 0) << play.err;
    for (const char* shot : {"shop", "shop_advert", "shop_refused", "boost_chip", "bubble",
                             "bubble_offer", "bubble_taken"}) {
        EXPECT_TRUE(Shot(shot)) << shot;
    }
    const BigAmount before = Money();

    // Two hours later. The first run moved the device clock on by twenty minutes, so the
    // second starts 1,200 + 7,200 s ahead; the absence is 7,200 s plus the moment between
    // the two runs.
    const ProgramRun offline = Play("rewards_2_offline.txt", "--clock-offset 8400");
    ASSERT_EQ(offline.status, 0) << offline.err;
    EXPECT_TRUE(Shot("offline"));
    EXPECT_TRUE(Shot("offline_taken"));
    const double paid = (Money() - before).AsDouble();
    EXPECT_GE(paid, 2 * 5.6 * (7200 - 600) - 0.5) << "twice the output of the absence";
    EXPECT_LE(paid, 2 * 5.6 * (7200 - 600 + 30));
    EXPECT_EQ(Saved("offlineRewardTime"), "") << "nothing is left on offer";

    const ProgramRun again = Play("rewards_3_again.txt", "--clock-offset 8460");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(Saved("offlineRewardTime"), "");

    // Sound clips last real time while these runs go as fast as they can: presses a few
    // milliseconds apart may find every sound channel busy, which is logged and harmless.
    std::string log = Read(Data() / "zorbel.log");
    for (size_t at; (at = log.find("[error] null == audio source\n")) != std::string::npos;) {
        log.erase(at, std::string("[error] null == audio source\n").size());
    }
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardsRunTest,
                         ::testing::Values(RunLanguage{"English", "en", "1H"},
                                           RunLanguage{"Chinese", "zh", "1小时"}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace zorbel
