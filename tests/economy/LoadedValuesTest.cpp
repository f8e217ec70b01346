// Saved values are checked against their meaning when they are loaded: a value that
// cannot be (a negative wallet, a line above level 25, a farm index of the wrong
// type) is read as the nearest valid one and saved so, with one log line naming the
// key, and nothing overflows near the limits of the integers.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "EconomyFixture.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"

namespace zorbel::testing {
namespace {

using FT = FactoryType;

// One row of the table: the value saved under the key before the game boots, and the number that
// the loaded game must then show. The result is an int64_t so that coins, counts, levels and
// indexes share one type.
struct LoadCase {
    const char* name;
    const char* key;
    // The alternative held decides how the value is saved, as an integer or as text, so a row can
    // also store the wrong kind for its key.
    std::variant<int32_t, std::string> stored;
    std::function<int64_t(GameManager&)> loaded;
    int64_t expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of the bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

// The table's lambdas get only the GameManager, not the fixture. The pointer is dereferenced
// unchecked, so the farm must exist by then.
FactoryData& FarmOf(GameManager& g, FT ft) {
    return *g.GetFactoryData(ft);
}
// The cast cuts toward zero: an amount between -1 and 1 counts as 0, so a row expecting 0 needs a
// stored amount well away from it, as -5.00 is.
int64_t Coins(const BigAmount& a) {
    return static_cast<int64_t>(a.AsDouble());
}

// Farm types repeat every three indexes, so a duck index leaves remainder 1. Stored 5 leaves 2, a
// goose, and is read as 4, the duck index of the same level. Seven slots become 5, since 5 is two
// away and 10 is three.
const LoadCase kLoadCases[] = {
    {"NegativeMoney", "money", std::string("-722.22K"),
     [](GameManager& g) { return Coins(g.playerData->money); }, 0},
    {"NegativeUncollected", "f0um", std::string("-5.00"),
     [](GameManager& g) { return Coins(FarmOf(g, FT::Chicken).unGetMoney); }, 0},
    // A value of the other kind reads as absent, with its line like any other.
    {"DiamondsAsText", "diamondCount", std::string("lots"),
     [](GameManager& g) { return g.playerData->diamond; }, 0},
    {"MoneyAsInteger", "money", 5000, [](GameManager& g) { return Coins(g.playerData->money); }, 0},
    {"NegativeDiamonds", "diamondCount", -5, [](GameManager& g) { return g.playerData->diamond; },
     0},
    {"HighestFarmBelowZero", "maxFactoryIndex", -1,
     [](GameManager& g) { return g.playerData->maxFactoryIndex; }, 0},
    {"HighestFarmAtTheIntegerLimit", "maxFactoryIndex", INT32_MAX,
     [](GameManager& g) { return g.playerData->maxFactoryIndex; }, FactoryData::kMaxIndex},
    {"LockedChickenFarm", "factory0index", -1,
     [](GameManager& g) { return FarmOf(g, FT::Chicken).index; }, 0},
    {"DuckIndexBelowLocked", "factory1index", -9,
     [](GameManager& g) { return FarmOf(g, FT::Duck).index; }, -1},
    {"DuckIndexAtTheIntegerLimit", "factory1index", INT32_MAX,
     [](GameManager& g) { return FarmOf(g, FT::Duck).index; }, FactoryData::kMaxIndex - 1},
    {"DuckIndexOfAGooseFarm", "factory1index", 5,
     [](GameManager& g) { return FarmOf(g, FT::Duck).index; }, 4},
    {"UnbuiltChickenFarm", "f0isOpen", -1,
     [](GameManager& g) { return FarmOf(g, FT::Chicken).isOpen; }, 1},
    {"BuiltFlagOfSeven", "f1isOpen", 7, [](GameManager& g) { return FarmOf(g, FT::Duck).isOpen; },
     1},
    {"SevenSlots", "f0umax", 7, [](GameManager& g) { return FarmOf(g, FT::Chicken).unitMaxCount; },
     5},
    {"HugeSlotCount", "f0umax", 9999,
     [](GameManager& g) { return FarmOf(g, FT::Chicken).unitMaxCount; }, 10},
    {"TimerFlagOfZero", "f0cdIng", 0,
     [](GameManager& g) { return FarmOf(g, FT::Chicken).upgradeIng; }, -1},
    {"LineLevel9999", "f0u3", 9999,
     [](GameManager& g) { return FarmOf(g, FT::Chicken).unitList[3]->level; }, 25},
    {"LineLevelZero", "f0u3", 0,
     [](GameManager& g) { return FarmOf(g, FT::Chicken).unitList[3]->level; }, -1},
    {"LineLevelFarBelow", "f0u3", INT32_MIN,
     [](GameManager& g) { return FarmOf(g, FT::Chicken).unitList[3]->level; }, -1},
    {"NegativeEggs", "f0u3e", -1,
     [](GameManager& g) { return FarmOf(g, FT::Chicken).unitList[3]->eggCount; }, 0},
    {"FarmResearchAboveItsTop", "f0s2", 99,
     [](GameManager& g) {
         // The last digit of f0s2 is the position in normalList, so key and position must change
         // together.
         return g.GetScienceManager()->GetFactoryScience(FT::Chicken)->normalList[2]->level;
     },
     20},
    {"DiamondResearchBelowZero", "ds1", -3,
     [](GameManager& g) {
         return g.GetScienceManager()
             ->GetDiamondScienceData(DiamondScienceType::SpeedUpTime)
             ->level;
     },
     0},
    {"DiamondResearchAboveItsTop", "ds1", 26,
     [](GameManager& g) {
         return g.GetScienceManager()
             ->GetDiamondScienceData(DiamondScienceType::SpeedUpTime)
             ->level;
     },
     25},
};

// The parameter interface serves the TEST_P below. The TEST_F cases share the fixture but have no
// parameter, so they must not call GetParam.
class LoadedValuesTest : public EconomyFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadedValuesTest, ValueThatCannotBeIsReadAsTheNearestValidOneWithALine) {
    const LoadCase& c = GetParam();
    // A valid level, which adds no log line of its own, so the one line counted below belongs to
    // the row's key.
    store.SetInt("f0u0", 1);
    if (const int32_t* i = std::get_if<int32_t>(&c.stored)) {
        store.SetInt(c.key, *i);
    } else {
        store.SetString(c.key, std::get<std::string>(c.stored));
    }
    // Loading happens here, so the store has to be filled first.
    Boot();
    EXPECT_EQ(c.loaded(*game), c.expected);
    // The message is built only on failure, when there are no lines or at least two, so errors[1]
    // exists whenever it is read. The assertion stops the test before errors[0] is used on an
    // empty list.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[1]);
    // The quotes are part of the search: without them a line about f0u3e would also pass for f0u3.
    EXPECT_NE(errors[0].find(std::string("\"") + c.key + "\""), std::string::npos) << errors[0];
    // The valid value was saved in its place: play goes on, and a restart finds it.
    Ticks(60);
    Restart();
    // The lines add up over both boots, so a value still wrong in the store would make this 2.
    EXPECT_EQ(errors.size(), 1u) << errors.back();
}

// Test names must be unique, and several rows share a key such as f0u3, so the row's name is used.
INSTANTIATE_TEST_SUITE_P(Keys, LoadedValuesTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadedValuesTest, SoundValuesAtTheirLimitsLoadWithoutALine) {
    store.SetInt("f0u9", 25);
    store.SetInt("f0u9e", INT32_MAX);
    store.SetInt("f0umax", 10);
    store.SetInt("diamondCount", INT32_MAX);
    // The top index itself belongs to the goose farm, so it is valid here unchanged, while the
    // duck farm's top is one lower.
    store.SetInt("factory2index", FactoryData::kMaxIndex);
    store.SetInt("maxFactoryIndex", FactoryData::kMaxIndex);
    store.SetInt("f0s4", 20);
    store.SetInt("ds3", 25);
    Boot();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Farm(FT::Goose).index, FactoryData::kMaxIndex);
}

TEST_F(LoadedValuesTest, CountsAtTheIntegerLimitStayThere) {
    store.SetInt("f0u0", 1);
    store.SetInt("f0u0e", INT32_MAX);
    // Two below the limit, so adding 5 would pass it by three and the sum has to stop at
    // INT32_MAX.
    store.SetInt("diamondCount", INT32_MAX - 2);
    Boot();
    // The store is read straight after the call, with no tick between, so the count must be saved
    // by AddEgg itself.
    Farm(FT::Chicken).unitList[0]->AddEgg();
    EXPECT_EQ(store.GetInt("f0u0e", 0), INT32_MAX);
    game->AddDiamond(5);
    EXPECT_EQ(store.GetInt("diamondCount", 0), INT32_MAX);
    // Subtracting -5 would add five diamonds to a balance already at the limit, so the call must
    // return false and leave the balance alone.
    EXPECT_FALSE(game->UseDiamond(-5)) << "a negative price pays nothing out";
    EXPECT_EQ(store.GetInt("diamondCount", 0), INT32_MAX);
}

TEST_F(LoadedValuesTest, TheHighestFarmLevelsUpNoFurther) {
    store.SetInt("factory2index", FactoryData::kMaxIndex);
    store.SetInt("f2isOpen", 1);
    Boot();
    // The next goose index would be three higher, beyond kMaxIndex, so finishing a level up must
    // leave both the farm and its saved index as they were.
    Farm(FT::Goose).FactoryLevelUpFinish();
    EXPECT_EQ(Farm(FT::Goose).index, FactoryData::kMaxIndex);
    EXPECT_EQ(store.GetInt("factory2index", 0), FactoryData::kMaxIndex);
}

TEST_F(LoadedValuesTest, TimesOutsideTheClocksSpanAreAbsent) {
    // Both edges are tried from each side: 0 and 315537897599 are kept, -1 and 315537897600 are
    // not. The two extremes of int64_t are refused as well.
    const std::pair<const char*, bool> cases[] = {
        {"-1", false},           {"9223372036854775807", false}, {"-9223372036854775808", false},
        {"315537897600", false}, {"315537897599", true},         {"0", true},
    };
    for (const auto& [text, kept] : cases) {
        // Each text is judged by its own line count, so lines from the previous round must go.
        errors.clear();
        store.SetString("offlineStartTime", text);
        int64_t out = -7;
        EXPECT_EQ(StoredValues::ReadTime("offlineStartTime", out), kept) << text;
        EXPECT_EQ(errors.size(), kept ? 0u : 1u) << text;
    }
}

TEST_F(LoadedValuesTest, ABuildTimerEndingBeyondTheClocksSpanEndsAtItsFirstCheck) {
    store.SetInt("factory1index", 1);
    store.SetInt("f1cdIng", 1);
    store.SetString("f1cdTime", "9223372036854775807");
    Boot();
    // The end time becomes the current second, so the running timer is due at once instead of
    // practically never.
    EXPECT_EQ(Farm(FT::Duck).cdEndTime, clock.Seconds());
    // The index and the timer flag are valid, so the single line comes from the time.
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace zorbel::testing
