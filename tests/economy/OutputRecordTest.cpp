// The record of output over time: samples kept at three resolutions, each step holding its
// best sample, bounded however long the game is played and whatever the amounts; its text
// read back exactly, anything else refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/OutputRecord.h"
#include "economy/PlayerStatistics.h"
#include "support/PlatformFixture.h"

namespace zorbel::testing {
namespace {

using Span = OutputRecord::Span;
constexpr int64_t kNone = OutputRecord::kNone;
// The start of a day on the seconds clock (a multiple of every step).
constexpr int64_t kDay = 86400;
constexpr int64_t kStart = 739000 * kDay;

std::vector<int64_t> Last(const std::vector<int64_t>& steps, size_t n) {
    return std::vector<int64_t>(steps.end() - static_cast<std::ptrdiff_t>(n), steps.end());
}

TEST(OutputRecord, StepsKeepTheirBestSampleAndGapsStayEmpty) {
    OutputRecord record;
    record.Add(kStart, BigAmount(100.0));
    record.Add(kStart + 60, BigAmount(1000.0));  // the same ten minutes: the better one stays
    record.Add(kStart + 120, BigAmount(10.0));
    record.Add(kStart + 1800, BigAmount(100.0));  // three steps on, two left empty
    const int64_t now = kStart + 1800;
    EXPECT_EQ(Last(record.Steps(Span::Day, now), 4),
              (std::vector<int64_t>{30000, kNone, kNone, 20000}));
    EXPECT_EQ(record.Steps(Span::Day, now).size(), 144u);
    // The hour and the day hold the best of all four.
    EXPECT_EQ(record.Steps(Span::Week, now).back(), 30000);
    EXPECT_EQ(record.Steps(Span::Year, now).back(), 30000);
    EXPECT_EQ(record.Steps(Span::Week, now).size(), 168u);
    EXPECT_EQ(record.Steps(Span::Year, now).size(), 365u);

    // Seen a day later, the day's chart has nothing left; the week still shows the hour.
    const int64_t later = now + kDay;
    for (const int64_t v : record.Steps(Span::Day, later)) EXPECT_EQ(v, kNone);
    EXPECT_EQ(record.Steps(Span::Week, later)[168 - 1 - 24], 30000);

    // A clock set back leaves the newer steps as they are.
    record.Add(kStart - 3 * kDay, BigAmount(1.0e9));
    EXPECT_EQ(record.Steps(Span::Year, now).back(), 30000);
    // A sample long after the rest starts its rows again.
    record.Add(kStart + 400 * kDay, BigAmount(5.0));
    EXPECT_EQ(record.Steps(Span::Year, kStart + 400 * kDay).back(), OutputRecord::Value(BigAmount(5.0)));
    EXPECT_EQ(record.Steps(Span::Year, kStart + 400 * kDay)[0], kNone);
}

TEST(OutputRecord, AmountsComeBackWithinATenThousandthOfTheirLog) {
    for (const BigAmount& a : {BigAmount(69.5), BigAmount(1.5, 1), BigAmount(6.21, 5),
                               BigAmount(2.5, 104), BigAmount(123.0, 1000000)}) {
        const BigAmount back = OutputRecord::Amount(OutputRecord::Value(a));
        EXPECT_EQ(back.magnitude, a.magnitude) << a.ToString();
        EXPECT_NEAR(back.coefficient / a.coefficient, 1.0, 0.00012) << a.ToString();
    }
    EXPECT_EQ(OutputRecord::Value(BigAmount()), 0) << "nothing produced";
    EXPECT_EQ(OutputRecord::Value(BigAmount(0.5)), 0);
}

TEST(OutputRecord, AYearOfSamplesStaysSmallAndReadsBack) {
    for (const BigAmount& output : {BigAmount(5.6), BigAmount(7.7, 104)}) {
        OutputRecord record;
        BigAmount now = output;
        for (int64_t t = 0; t < 366 * kDay; t += 60) {
            now *= 1.00001;
            record.Add(kStart + t, now);
        }
        const std::string text = record.ToText();
        // 677 values at most: about 4 KB for small amounts, under 7 KB past 1e300.
        EXPECT_LT(text.size(), 7000u) << output.ToString();
        OutputRecord back;
        ASSERT_TRUE(OutputRecord::FromText(text, back));
        EXPECT_EQ(back.ToText(), text);
    }
}

TEST(OutputRecord, TextsThatAreNoRecordAreRefused) {
    OutputRecord empty;
    OutputRecord back;
    ASSERT_TRUE(OutputRecord::FromText(empty.ToText(), back));
    const std::string tooMany = "5:" + std::string(144, ',') + "|1:|1:";
    for (const std::string& bad : {std::string("junk"), std::string("1:1|2:2"),
                                   std::string("1:1|2:2|3:3|4:4"), std::string("x:1|2:2|3:3"),
                                   std::string("1:-5|2:2|3:3"), std::string("1:1a|2:2|3:3"),
                                   std::string("1|2:2|3:3"), tooMany}) {
        EXPECT_FALSE(OutputRecord::FromText(bad, back)) << bad;
        EXPECT_EQ(back.ToText(), empty.ToText()) << "left empty";
    }
}

class PlayerStatisticsTest : public PlatformFixture {};

TEST_F(PlayerStatisticsTest, FiguresCountUpAndASampleIsTakenEachMinuteOfPlay) {
    PlayerStatistics::StartRun();
    // Ticks a little over a second long, as the game's are: whole seconds counted.
    for (int s = 0; s < 58; ++s) PlayerStatistics::AddPlayTime(kStart + s, BigAmount(5.6), 1.0);
    PlayerStatistics::AddPlayTime(kStart + 58, BigAmount(5.6), 0.5);
    EXPECT_EQ(store.GetInt("statPlaySeconds", 0), 0) << "saved with the minute's sample";
    EXPECT_EQ(store.GetString("statSamples", ""), "");
    PlayerStatistics::AddPlayTime(kStart + 59, BigAmount(11.2), 1.5);
    EXPECT_EQ(store.GetInt("statPlaySeconds", 0), 60);
    PlayerStatistics::AddPlayTime(kStart + 60, BigAmount(11.2), 2.75);
    PlayerStatistics::SavePlayTime();
    EXPECT_NE(store.GetString("statSamples", ""), "");
    EXPECT_EQ(PlayerStatistics::Record().Steps(Span::Day, kStart + 59).back(),
              OutputRecord::Value(BigAmount(11.2)));
    PlayerStatistics::AddCoins(BigAmount(1.5, 1));
    PlayerStatistics::AddCoins(BigAmount(500.0));
    PlayerStatistics::AddEgg();
    PlayerStatistics::AddAway(7200, BigAmount(3.0, 2));
    PlayerStatistics::AddBoost();
    PlayerStatistics::AddVideo();
    PlayerStatistics::AddVideo();
    const StatisticsFigures f = PlayerStatistics::Figures();
    EXPECT_EQ(f.playSeconds, 62) << "the fraction is carried on";
    EXPECT_EQ(f.bestOutput.ToString(), "11.20") << "saved in the letters, read back as a float";
    EXPECT_EQ(f.coins, BigAmount(2000.0));
    EXPECT_EQ(f.eggs, 1);
    EXPECT_EQ(f.awaySeconds, 7200);
    EXPECT_EQ(f.awayCoins, BigAmount(3.0, 2));
    EXPECT_EQ(f.boosts, 1);
    EXPECT_EQ(f.videos, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerStatisticsTest, SavedFiguresOutOfTheirMeaningAreMendedWhenChecked) {
    store.SetInt("statEggs", -4);
    store.SetString("statCoins", "lots");
    store.SetString("statSamples", "1:2");
    store.SetInt("statPlaySeconds", INT32_MAX);
    PlayerStatistics::CheckSaved();
    EXPECT_EQ(store.GetInt("statEggs", -1), 0);
    EXPECT_EQ(store.GetString("statCoins", "?"), "0.00");
    EXPECT_EQ(store.GetString("statSamples", "?"), "");
    EXPECT_EQ(errors.size(), 3u);
    // A count at its top stays there.
    PlayerStatistics::AddPlayTime(kStart, BigAmount(1.0), 1.0);
    PlayerStatistics::SavePlayTime();
    EXPECT_EQ(store.GetInt("statPlaySeconds", 0), INT32_MAX);
}

}  // namespace
}  // namespace zorbel::testing
