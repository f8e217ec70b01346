// Bulk buying: a press of ×10, ×100 or Max leaves the game exactly where that many
// presses of ×1 would (levels, coins left, outputs, the coin missions' reports), and a
// press it cannot pay changes nothing.
#include "FactoryPanelFixture.h"
#include "economy/BulkBuy.h"
#include "ui/UConst.h"

namespace zorbel::testing {
namespace {

using M = BulkBuyMode;

// ----- the plan ---------------------------------------------------------------------------

TEST(BulkBuyPlan, LevelsAndPricesOfEachMode) {
    // Line 0 of a level-0 chicken farm costs 120 × L from level L.
    const BigAmount lots(1, 10);
    // price is the sum over levels, also when it cannot be paid. Lines stop at level 25: from
    // level 1 that leaves 24 levels, and 1 + 2 + … + 24 = 300 gives 120 × 300 = 36000, while ten
    // levels from 1 sum to 55 and cost 6600.
    struct Case {
        int level;
        BigAmount money;
        M mode;
        int levels;
        double price;
        bool affordable;
    };
    const Case cases[] = {
        {1, lots, M::One, 1, 120, true},
        {1, lots, M::Ten, 10, 120 * 55, true},
        {20, lots, M::Ten, 5, 120 * (20 + 21 + 22 + 23 + 24), true},
        {1, lots, M::Hundred, 24, 120 * 300, true},
        {1, lots, M::Max, 24, 120 * 300, true},
        // 120 + 240 + 360 = 720 pays three levels, not the fourth (480).
        {1, BigAmount(1000.0), M::Max, 3, 720, true},
        {1, BigAmount(720.0), M::Max, 3, 720, true},
        {1, BigAmount(719.0), M::Max, 2, 360, true},
        // Nothing paid for: Max shows the next level, greyed; ×10 its whole price.
        {1, BigAmount(100.0), M::Max, 1, 120, false},
        {1, BigAmount(6599.0), M::Ten, 10, 6600, false},
        // Exactly the sum is not always enough: the wallet is paid level by level, as
        // presses of ×1 pay it, and 6.6K less ten prices ends a hair below the last one.
        {1, BigAmount(6601.0), M::Ten, 10, 6600, true},
        {24, lots, M::Max, 1, 2880, true},
        {25, lots, M::Max, 0, 0, false},
        {-1, lots, M::Ten, 0, 0, false},
    };
    for (const Case& c : cases) {
        const BulkPurchase plan = BulkBuy::Plan(0, 0, c.level, c.money, c.mode);
        const std::string what = "level " + std::to_string(c.level) + " mode " +
                                 std::to_string(static_cast<int>(c.mode)) + " money " +
                                 c.money.ToString();
        EXPECT_EQ(plan.levels, c.levels) << what;
        EXPECT_EQ(plan.price, BigAmount(c.price)) << what;
        EXPECT_EQ(plan.affordable, c.affordable) << what;
    }
}

TEST(BulkBuyPlan, PricesPast1e300StayFiniteAndOrdered) {
    // A farm ten levels up: every price is beyond 1e300 coins.
    const int32_t f = 30;
    const BulkPurchase all = BulkBuy::Plan(f, 9, 1, BigAmount(1, 200), M::Max);
    EXPECT_EQ(all.levels, 24);
    EXPECT_TRUE(all.affordable);
    // Level L costs L times the first level's price, so levels 1 to 24 together cost 300 times it,
    // the same sum as on a small farm.
    EXPECT_EQ(all.price, GameManager::UpgradeUse(f, 9, 1) * 300.0);
    // Each step of magnitude is a factor of a thousand, so above 100 means more than 1e300 coins.
    EXPECT_GT(all.price.magnitude, 100);
    // The wallet holds exactly the first price, so Max must find one level, neither zero nor two.
    const BulkPurchase one = BulkBuy::Plan(f, 9, 1, GameManager::UpgradeUse(f, 9, 1), M::Max);
    EXPECT_EQ(one.levels, 1);
    EXPECT_TRUE(one.affordable);
}

// ----- a press against presses of ×1 --------------------------------------------------------

struct BulkCase {
    const char* name;
    int line;
    int level;
    int farmIndex;  // of the chicken farm: 3 × its level
    BigAmount money;
    M mode;
    int researchLevel;  // of each of the farm's four researches
};

void PrintTo(const BulkCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case plays the same start twice, once with a single bulk press and once level by level, and
// compares what was saved, reported and shown.
class BulkBuyTest : public FactoryPanelTest, public ::testing::WithParamInterface<BulkCase> {
protected:
    void Prepare(const BulkCase& c) {
        // The old world goes before the store is cleared, so anything it saves while being
        // destroyed is wiped too.
        world.reset();
        world = std::make_unique<engine::World>();
        // This also drops the saved mode, so each run boots in ×1; the second run relies on that
        // when it presses level by level.
        store.Clear();
        journal.clear();
        store.SetInt("factory0index", c.farmIndex);
        store.SetInt("f0isOpen", 1);
        // Lines before the tested one are owned at level 1, and those after it stay unbought.
        for (int i = 0; i < c.line; ++i) store.SetInt("f0u" + std::to_string(i), 1);
        store.SetInt("f0u" + std::to_string(c.line), c.level);
        for (int s = 0; s < 4; ++s) store.SetInt("f0s" + std::to_string(s), c.researchLevel);
        // The wallet goes in as text, which cuts the digits after the second decimal: 6599 is
        // saved as 6.59K, still short of the 6.60K that ten levels cost.
        store.SetString("money", c.money.ToString());
        Boot();
    }
    void PressUpgrade(int line) { Click(Row(line) + "/Open/UpgradeBtn"); }
    int Level(int line) const { return Farm(FT::Chicken).unitList[line]->level; }
    BigAmount Output(int line) const { return Farm(FT::Chicken).unitList[line]->outputSpeed; }
    FactoryData& Farm(FT ft) const { return *game->GetFactoryData(ft); }
    // Keeps only the lines that begin with "mission.", because one press and many presses need not
    // redraw the screen equally often but must report the same coins in the same order.
    Journal Missions() const {
        Journal lines;
        for (const std::string& line : journal) {
            if (line.rfind("mission.", 0) == 0) lines.push_back(line);
        }
        return lines;
    }
    // The mode key is left out because the bulk run saves its chosen mode and the ×1 run does not.
    MemoryStore::Values SavedWithoutMode() const {
        MemoryStore::Values values = store.All();
        values.erase(std::string(UConst::Key_BulkBuyMode));
        return values;
    }
};

// Indexed by the value of BulkBuyMode, so the names must stay in the order of the enum.
const char* const kModeButton[] = {"One", "Ten", "Hundred", "Max"};

TEST_P(BulkBuyTest, OnePressEqualsPressesOfTimesOne) {
    const BulkCase& c = GetParam();

    Prepare(c);
    Click(std::string("Root/BulkBar/") + kModeButton[static_cast<int>(c.mode)]);
    EXPECT_EQ(store.GetInt(UConst::Key_BulkBuyMode, -1), static_cast<int>(c.mode));
    // Taken after the mode click, so that a refused press is measured against the state just
    // before it.
    const MemoryStore::Values before = SavedWithoutMode();
    // Planned from the wallet as it was loaded, not from c.money, since the text form may have cut
    // digits.
    const BulkPurchase plan =
        BulkBuy::Plan(c.farmIndex, c.line, c.level, game->playerData->money, c.mode);
    // Read before the press, because afterwards the row is priced from its new level.
    const std::string shownPrice = TextOf(Row(c.line) + "/Open/UpgradeBtn/Text");
    journal.clear();
    PressUpgrade(c.line);
    const int bought = Level(c.line) - c.level;
    const MemoryStore::Values bulk = SavedWithoutMode();
    const Journal bulkMissions = Missions();
    const BigAmount bulkOutput = Output(c.line);
    const std::string bulkFarmText = TextOf("Root/Info/Speed");
    EXPECT_EQ(shownPrice, plan.price.ToString());
    // A bulk press is all or nothing: with 6.59K a ×10 press buys no level although single presses
    // could buy some, so there is no run of ×1 to compare with.
    if (!plan.affordable) {
        EXPECT_EQ(bought, 0);
        EXPECT_EQ(bulk, before) << "a press it cannot pay changed the saved state";
        return;
    }
    EXPECT_EQ(bought, plan.levels);
    // Without this a press that bought nothing would compare two untouched starts and pass.
    EXPECT_GE(bought, 1);

    // The same start, pressed level by level in ×1.
    Prepare(c);
    for (int k = 0; k < bought; ++k) PressUpgrade(c.line);
    EXPECT_EQ(Level(c.line), c.level + bought);
    EXPECT_EQ(SavedWithoutMode(), bulk);
    EXPECT_EQ(Missions(), bulkMissions);
    EXPECT_EQ(Output(c.line), bulkOutput);
    EXPECT_EQ(TextOf("Root/Info/Speed"), bulkFarmText);
    // At the top level there is no next level to buy, so the check is made only below it.
    if (c.mode == M::Max && Level(c.line) < UConst::Value_LevelMax) {
        // Max left nothing that one more press could have bought.
        const MemoryStore::Values now = store.All();
        PressUpgrade(c.line);
        EXPECT_EQ(store.All(), now);
    }
}

// The cases cover a paid, a refused and a capped press: TenNearTheTopStopsThere can gain only 6
// levels from 19, and MaxSomeLevels spends 720 of 1000 on three. The last two work with amounts
// beyond a double's range.
const BulkCase kCases[] = {
    {"TenFromLevelOne", 0, 1, 0, BigAmount(1.0e5), M::Ten, 0},
    {"TenNearTheTopStopsThere", 1, 19, 0, BigAmount(1.0e7), M::Ten, 0},
    {"TenUnaffordable", 0, 1, 0, BigAmount(6599.0), M::Ten, 0},
    {"HundredToTheTop", 2, 3, 0, BigAmount(1.0e9), M::Hundred, 3},
    {"HundredUnaffordable", 1, 1, 0, BigAmount(1.0e4), M::Hundred, 0},
    {"MaxSomeLevels", 0, 1, 0, BigAmount(1000.0), M::Max, 0},
    {"MaxExactlyPaid", 0, 1, 0, BigAmount(720.0), M::Max, 5},
    {"MaxNothingPaid", 0, 1, 0, BigAmount(100.0), M::Max, 0},
    {"MaxWithResearch", 1, 6, 0, BigAmount(3.3e5), M::Max, 10},
    {"MaxAllTheWay", 2, 1, 0, BigAmount(1.0e12), M::Max, 2},
    {"MaxOnALevelledFarm", 1, 4, 3, BigAmount(7.7, 12), M::Max, 1},
    {"MaxPast1e300", 2, 1, 30, BigAmount(2.5, 104), M::Max, 0},
    {"TenPast1e300", 0, 12, 30, BigAmount(9.0, 103), M::Ten, 4},
};

INSTANTIATE_TEST_SUITE_P(Cases, BulkBuyTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- the toggle ---------------------------------------------------------------------------

TEST_F(FactoryPanelTest, BulkModeIsSavedShownOnEveryRowAndKeptAcrossStarts) {
    BuyLines(0, 2);
    store.SetString("money", "1.00M");
    Boot();
    EXPECT_EQ(panel->bulkBuyMode, M::One);
    EXPECT_FALSE(Active(Row(0) + "/Open/UpgradeBtn/Count"));
    EXPECT_EQ(TextOf("Root/BulkBar/Max/Label"), "Max");
    // The × is written as its two UTF-8 bytes. The literal is split because a hex escape takes
    // every hex digit that follows, so "10" right after \x97 would become part of it.
    EXPECT_EQ(TextOf("Root/BulkBar/Ten/Label"),
              "\xC3\x97"
              "10");

    Click("Root/BulkBar/Ten");
    EXPECT_EQ(store.GetInt(std::string(UConst::Key_BulkBuyMode), -1), 1);
    EXPECT_TRUE(Active(Row(0) + "/Open/UpgradeBtn/Count"));
    EXPECT_EQ(TextOf(Row(0) + "/Open/UpgradeBtn/Count"), "+10");
    // Ten levels from level 1 cost 55 times the first price: 120 × 55 = 6.60K here, and 2.40K × 55
    // = 132K on the next line.
    EXPECT_EQ(TextOf(Row(0) + "/Open/UpgradeBtn/Text"), "6.60K");
    EXPECT_EQ(TextOf(Row(1) + "/Open/UpgradeBtn/Text"), "132K");
    EXPECT_EQ(TintOf("Root/BulkBar/Ten"), panel->bulkCurColor);
    EXPECT_EQ(TintOf("Root/BulkBar/One"), panel->bulkNoCurColor);

    // The new scene shares only the store with the old one, so the mode can come back only from
    // its saved key.
    Restart();
    EXPECT_EQ(panel->bulkBuyMode, M::Ten);
    EXPECT_EQ(TextOf(Row(0) + "/Open/UpgradeBtn/Count"), "+10");

    // Back to ×1: the price sits where it always did.
    Click("Root/BulkBar/One");
    EXPECT_FALSE(Active(Row(0) + "/Open/UpgradeBtn/Count"));
    EXPECT_EQ(TextOf(Row(0) + "/Open/UpgradeBtn/Text"), "120.00");
}

TEST_F(FactoryPanelTest, BulkModeOutOfRangeIsReadAsTheNearestMode) {
    BuyLines(0, 1);
    // 9 lies past Max, which is 3; the boot must take Max, write 3 back and log an error naming
    // the key.
    store.SetInt(std::string(UConst::Key_BulkBuyMode), 9);
    Boot();
    EXPECT_EQ(panel->bulkBuyMode, M::Max);
    EXPECT_EQ(store.GetInt(std::string(UConst::Key_BulkBuyMode), -1), 3);
    // Asserted, not just expected, because back() on an empty list is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("bulkBuyMode"), std::string::npos);
}

}  // namespace
}  // namespace zorbel::testing
