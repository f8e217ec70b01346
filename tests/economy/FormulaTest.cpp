// The balance formulas: line output, line prices, upgrade prices, farm prices, egg
// cycles, and line output with research, achievements and boosts applied.
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "economy/FactoryNormalScience.h"
#include "economy/GameManager.h"
#include "economy/UnitData.h"
#include "ui/UConst.h"

namespace zorbel::testing {
namespace {

// A row gives its expected amount as coefficient · 1000^magnitude, so {8, 1} means 8000 and {5.6,
// 3} means 5.6 · 10^9. compute is a plain function pointer, so the lambdas in the table may not
// capture anything; each formula runs inside its test, not while the table is built.
struct FormulaCase {
    const char* name;
    BigAmount (*compute)();
    double coefficient;
    int32_t magnitude;
};

// clang-format off
const FormulaCase kFormulaCases[] = {
    {"output_line0_level1", [] { return GameManager::OutPut(0, 0, 1); }, 5.6, 0},
    {"output_line0_level25", [] { return GameManager::OutPut(0, 0, 25); }, 712, 0},
    {"output_line0_level13", [] { return GameManager::OutPut(0, 0, 13); }, 160, 0},
    {"output_level0_reads_5_5", [] { return GameManager::OutPut(0, 0, 0); }, 5.5, 0},
    {"output_level26_reads_5_5", [] { return GameManager::OutPut(0, 0, 26); }, 5.5, 0},
    {"output_line1_ten_times", [] { return GameManager::OutPut(0, 1, 1); }, 56, 0},
    {"output_line3", [] { return GameManager::OutPut(0, 3, 1); }, 5.6, 1},
    {"output_line9", [] { return GameManager::OutPut(0, 9, 1); }, 5.6, 3},
    {"output_line9_next_farm_level", [] { return GameManager::OutPut(3, 9, 1); }, 5.6, 13},
    {"output_duck_line0", [] { return GameManager::OutPut(1, 0, 1); }, 56, 3},

    {"open_line0_free", [] { return GameManager::OpenUse(0, 0); }, 0, 0},
    {"open_line0_free_any_farm", [] { return GameManager::OpenUse(7, 0); }, 0, 0},
    {"open_line1", [] { return GameManager::OpenUse(0, 1); }, 8, 1},
    {"open_line2", [] { return GameManager::OpenUse(0, 2); }, 140, 1},
    {"open_line3", [] { return GameManager::OpenUse(0, 3); }, 2, 2},
    {"open_line4", [] { return GameManager::OpenUse(0, 4); }, 26, 2},
    {"open_line5_expand_price", [] { return GameManager::OpenUse(0, 5); }, 320, 2},
    {"open_line6", [] { return GameManager::OpenUse(0, 6); }, 3.8, 3},
    {"open_line7", [] { return GameManager::OpenUse(0, 7); }, 44, 3},
    {"open_line8", [] { return GameManager::OpenUse(0, 8); }, 500, 3},
    {"open_line9", [] { return GameManager::OpenUse(0, 9); }, 5.6, 4},
    {"open_duck_line1", [] { return GameManager::OpenUse(1, 1); }, 80, 4},

    {"upgrade_line0_level1", [] { return GameManager::UpgradeUse(0, 0, 1); }, 120, 0},
    {"upgrade_line0_level2", [] { return GameManager::UpgradeUse(0, 0, 2); }, 240, 0},
    {"upgrade_line0_level24", [] { return GameManager::UpgradeUse(0, 0, 24); }, 2.88, 1},
    {"upgrade_line1_level1", [] { return GameManager::UpgradeUse(0, 1, 1); }, 2.4, 1},
    {"upgrade_line1_level20", [] { return GameManager::UpgradeUse(0, 1, 20); }, 48, 1},
    {"upgrade_line9_level1", [] { return GameManager::UpgradeUse(0, 9, 1); }, 1.2, 4},
    {"upgrade_duck_line0", [] { return GameManager::UpgradeUse(1, 0, 1); }, 1.2, 4},

    {"build_chicken", [] { return GameManager::FactoryOpenUse(0); }, 6.21, 1},
    {"build_duck", [] { return GameManager::FactoryOpenUse(1); }, 62.1, 4},
    {"build_goose", [] { return GameManager::FactoryOpenUse(2); }, 621, 7},
    {"build_locked_farm", [] { return GameManager::FactoryOpenUse(-1); }, 0.621, -2},
    {"levelup_chicken", [] { return GameManager::FactoryLevelUpUse(0); }, 6.21, 11},
    {"levelup_chicken_level1", [] { return GameManager::FactoryLevelUpUse(3); }, 6.21, 21},
    {"levelup_locked_farm", [] { return GameManager::FactoryLevelUpUse(-1); }, 621, 7},
};
// clang-format on

class FormulaTable : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaTable, GivesTheBalanceValue) {
    const FormulaCase& c = GetParam();
    EXPECT_TRUE(AmountNear(c.compute(), c.coefficient, c.magnitude));
}

// GoogleTest uses the row name as part of the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Economy, FormulaTable, ::testing::ValuesIn(kFormulaCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The single-precision steps are visible in the stored coefficient: 5.6 and 62.1
// are floats widened to double, not the nearest doubles.
TEST(FormulaPrecision, CoefficientsAreWidenedFloats) {
    // The comparison is exact on purpose: 5.6f widened is about 5.5999999, and a tolerance would
    // hide the difference from the double 5.6.
    EXPECT_EQ(GameManager::OutPut(0, 9, 1).coefficient, static_cast<double>(5.6f));
    // Three farm indexes add 30 to the exponent, a whole number of thousands, so only the
    // magnitude moves and the coefficient keeps the same bits.
    EXPECT_EQ(GameManager::OutPut(3, 9, 1).coefficient, static_cast<double>(5.6f));
    // The duck farm costs 6.21 · 10^13; 13 = 3 · 4 + 1, so the one power of ten left over goes
    // into the coefficient and makes it 62.1.
    EXPECT_EQ(GameManager::FactoryOpenUse(1).coefficient, static_cast<double>(62.1f));
    EXPECT_EQ(GameManager::GetUnitOutPutBaseData(2), 9.36f);
    // The display does not lose a hundredth to the widening.
    EXPECT_EQ(GameManager::OutPut(0, 9, 1).ToString(), "5.60B");
}

// An exponent splits into magnitude = exponent / 3 and a leftover power for the coefficient: 31 =
// 3 · 10 + 1 gives (10, 10), and 32 gives (100, 10).
TEST(FormulaPrecision, PowerOfTenSplitsExponentIntoThousands) {
    EXPECT_TRUE(AmountNear(GameManager::PowerOfTen(1.0f, 0), 1, 0));
    EXPECT_TRUE(AmountNear(GameManager::PowerOfTen(1.0f, 31), 10, 10));
    EXPECT_TRUE(AmountNear(GameManager::PowerOfTen(1.0f, 32), 100, 10));
    // Below zero the split goes toward zero: −7 = 3 · (−2) − 1, hence 0.1 at magnitude −2. The
    // price of a locked farm, index −1, has this exponent as well, 3 − 10 = −7, and so reads
    // (0.621, −2).
    EXPECT_TRUE(AmountNear(GameManager::PowerOfTen(1.0f, -7), 0.1, -2));
}

// ----- line output with research, achievements and boosts ---------------------------

class LineOutputTest : public EconomyFixture {};

// The expected cycles follow 3.5 − 0.1 · level: 3.4 at level 1, 2.5 at level 10 and 1.0 at level
// 25. The levels must be in the store before Boot, which reads them.
TEST_F(LineOutputTest, EggCycleIsComputedInSinglePrecision) {
    store.SetInt("f0u0", 1);
    store.SetInt("f0u1", 25);
    store.SetInt("f0u2", 10);
    Boot();
    // Both sides are floats and are compared exactly, so even a result one float step away from
    // 3.4f fails.
    EXPECT_EQ(Farm(FactoryType::Chicken).unitList[0]->layEggTime, 3.4f);
    EXPECT_EQ(Farm(FactoryType::Chicken).unitList[1]->layEggTime, 1.0f);
    EXPECT_EQ(Farm(FactoryType::Chicken).unitList[2]->layEggTime, 2.5f);
}

TEST_F(LineOutputTest, ResearchRaisesAllLinesAndIncubtorOnlyTheFirstThree) {
    // Feed, Stockman and QualityCentre at 10 (0.6), Incubtor at 5 (0.1).
    store.SetInt("f0s1", 10);
    store.SetInt("f0s2", 10);
    store.SetInt("f0s4", 10);
    store.SetInt("f0s3", 5);
    for (int i = 0; i < 4; ++i) store.SetInt(UConst::Key(UConst::Key_UnitLevel, 0, i), 1);
    Boot();
    const FactoryData& farm = Farm(FactoryType::Chicken);
    // Research bonuses are added before they multiply: 1 + 3 · 0.2 + 0.1 = 1.7. Multiplying them
    // one by one would give 1.2³ · 1.1, about 1.90.
    EXPECT_TRUE(AmountNear(farm.unitList[0]->outputSpeed, 5.6 * 1.7, 0));
    EXPECT_TRUE(AmountNear(farm.unitList[1]->outputSpeed, 56 * 1.7, 0));
    EXPECT_TRUE(AmountNear(farm.unitList[2]->outputSpeed, 560 * 1.7, 0));
    EXPECT_TRUE(AmountNear(farm.unitList[3]->outputSpeed, 5.6 * 1.6, 1));
    // The farm speed is the sum of its lines after their own factors: 621.6 · 1.7 + 8960 =
    // 10016.72. One common factor for the whole farm could not give this.
    EXPECT_TRUE(AmountNear(farm.factoryOutputSpeed, (5.6 + 56 + 560) * 1.7 + 5600 * 1.6, 0));
}

TEST_F(LineOutputTest, AchievementsAndBothBoostsMultiply) {
    store.SetInt("f0s2", 10);  // Feed: 1.2
    store.SetInt("f0u1", 1);
    // The achievement value is used as a whole factor: 4 means four times the output, not an
    // addition of 4 to the research bonus.
    achievementAddition = 4;  // two achievement rewards taken
    Boot();
    game->AddSpeedx2Time(60);
    game->AddSpeedx3Time(60);
    // No tick runs between the boosts and this check, so adding a boost must itself recompute the
    // lines. The factors multiply to 56 · 1.2 · 4 · 6 = 1612.8.
    EXPECT_TRUE(
        AmountNear(Farm(FactoryType::Chicken).unitList[1]->outputSpeed, 56 * 1.2 * 4 * 6, 0));
}

// Zero stands for no multiplier at all. Used as an ordinary factor it would bring every line to a
// standstill.
TEST_F(LineOutputTest, AchievementMultiplierOfZeroLeavesOutputAlone) {
    store.SetInt("f0u0", 1);
    achievementAddition = 0;
    Boot();
    EXPECT_TRUE(AmountNear(Farm(FactoryType::Chicken).factoryOutputSpeed, 5.6, 0));
}

}  // namespace
}  // namespace zorbel::testing
