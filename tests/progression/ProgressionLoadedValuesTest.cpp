// The saved missions and tutorial step are checked against their meaning when the game
// loads them: a value that cannot be is read as the nearest valid one and saved so, with
// one log line naming the key, and nothing overflows near the limits of the integers.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "MainSceneFixture.h"
#include "progression/AchievementManager.h"
#include "progression/GuideManager.h"
#include "progression/MissionManager.h"

namespace zorbel::testing {
namespace {

using MT = MissionType;

// Holds references into the current world, so a Loaded may be used until Restart() destroys that
// world and no later.
struct Loaded {
    MissionManager& missions;
    GuideManager& guide;
    AchievementManager& achievements;
    // Dereferences the manager's pointer unchecked, so the id must be a slot that exists; the
    // cases use 1 to 3.
    const MissionData& Slot(int id) const { return *missions.Slot(id); }
};

struct ProgressionCase {
    const char* name;
    // The alternative held decides how the test writes the key: int32_t goes through SetInt, a
    // string through SetString.
    std::map<std::string, std::variant<int32_t, std::string>> stored;
    const char* key;  // the one the line names
    // Reads the repaired value from the running managers, widened to 64 bits so that enums, counts
    // and coin amounts share one comparison.
    std::function<int64_t(const Loaded&)> loaded;
    int64_t expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const ProgressionCase& c, std::ostream* os) {
    *os << c.name;
}

int64_t KindOf(const Loaded& l, int slot) {
    return static_cast<int64_t>(l.Slot(slot).missionType);
}

// Each case may hold one bad value, because the test expects exactly one log line. The number in a
// progress key is the mission kind, not the slot: mid3t = 4 puts kind 4 into slot 3, so mid4curI
// is then read back through Slot(3). A current level is the collected level plus one: -4 is read
// as 0 and gives level 1, and INT32_MAX is read as kMaxFinishedLevel and gives that plus one.
const ProgressionCase kCases[] = {
    {"SlotOfAnUnknownKind",
     {{"mid2t", 7}},
     "mid2t",
     [](const Loaded& l) { return KindOf(l, 2); },
     static_cast<int64_t>(MT::FactoryUnitCount)},
    {"SlotBelowNone",
     {{"mid2t", -5}},
     "mid2t",
     [](const Loaded& l) { return KindOf(l, 2); },
     static_cast<int64_t>(MT::FactoryUnitCount)},
    // Two slots would share one kind's progress and pay it twice.
    {"KindHeldByTwoSlots",
     {{"mid1t", 4}, {"mid2t", 0}, {"mid3t", 4}},
     "mid3t",
     [](const Loaded& l) { return KindOf(l, 3); },
     static_cast<int64_t>(MT::FactoryUnitCount)},
    {"NegativeCollectedLevel",
     {{"m2f", -4}},
     "m2f",
     [](const Loaded& l) { return l.missions.GetCurMissionLevel(MT::UseCoin); },
     1},
    {"CollectedLevelAtTheIntegerLimit",
     {{"m3f", INT32_MAX}},
     "m3f",
     [](const Loaded& l) { return l.missions.GetCurMissionLevel(MT::GetCoin); },
     int64_t{MissionManager::kMaxFinishedLevel} + 1},
    {"NegativePlayTime",
     {{"mid3t", 4}, {"mid4curI", -30}},
     "mid4curI",
     [](const Loaded& l) { return l.Slot(3).curInt; },
     0},
    {"NegativeCoinProgress",
     {{"mid3t", 2}, {"mid2curB", std::string("-5K")}},
     "mid2curB",
     [](const Loaded& l) { return static_cast<int64_t>(l.Slot(3).curBigNum.AsDouble()); },
     0},
    {"UnreadableCoinProgress",
     {{"mid3curB", std::string("a lot")}},
     "mid3curB",
     [](const Loaded& l) { return static_cast<int64_t>(l.Slot(3).curBigNum.AsDouble()); },
     0},
    {"NegativeAchievementCount",
     {{"f1ac2", -7}},
     "f1ac2",
     [](const Loaded& l) {
         // Index 2 goes with the last digit of the key f1ac2.
         return l.achievements.GetAchievementDataList(FactoryType::Duck)[2]->curCount;
     },
     0},
    {"StepBelowTheFirst",
     {{"guideIndex", -3}},
     "guideIndex",
     [](const Loaded& l) { return l.guide.curGuideIndex; },
     0},
    {"StepPastTheLast",
     {{"guideIndex", 99}},
     "guideIndex",
     [](const Loaded& l) { return l.guide.curGuideIndex; },
     GuideManager::kStepCount},
};

class ProgressionLoadedValuesTest : public MainSceneFixture,
                                    public ::testing::WithParamInterface<ProgressionCase> {
protected:
    // The language is saved after the base set-up and before a test boots, so the scene starts
    // with it in place.
    void SetUp() override {
        MainSceneFixture::SetUp();
        store.SetString("systemLanguage", "English");
    }
    // Values under test must be in the store before this call, since booting is what loads them.
    // The checks are EXPECT_ because ASSERT_ needs a function that returns void.
    Loaded BootAndFind() {
        Boot();
        auto* missions = world->FindObjectOfType<MissionManager>();
        auto* guide = world->FindObjectOfType<GuideManager>();
        auto* achievements = world->FindObjectOfType<AchievementManager>();
        EXPECT_NE(missions, nullptr);
        EXPECT_NE(guide, nullptr);
        EXPECT_NE(achievements, nullptr);
        return {*missions, *guide, *achievements};
    }
    // The old world is reset first because assigning straight away would build the new world while
    // the old one still lived. Neither the store nor the collected errors are cleared here, which
    // lets the test see what was saved and whether a second line appears.
    void Restart() {
        world.reset();
        world = std::make_unique<engine::World>();
        world->RegisterScene("Main", BuildMainScene);
        Boot();
    }
    // The quotes belong to the match, so a key is not found by chance inside a longer one.
    static std::string Named(const std::string& key) { return "\"" + key + "\""; }
};

TEST_P(ProgressionLoadedValuesTest, ValueThatCannotBeIsReadAsTheNearestValidOneWithALine) {
    const ProgressionCase& c = GetParam();
    for (const auto& [key, value] : c.stored) {
        // get_if gives null when the variant holds the string, which sends the value to the other
        // branch.
        if (const int32_t* i = std::get_if<int32_t>(&value)) {
            store.SetInt(key, *i);
        } else {
            store.SetString(key, std::get<std::string>(value));
        }
    }
    const Loaded loaded = BootAndFind();
    EXPECT_EQ(c.loaded(loaded), c.expected);
    // This has to be an ASSERT, since errors[0] is read next and would not exist in an empty list.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? std::string("no line") : errors.back());
    EXPECT_NE(errors[0].find(Named(c.key)), std::string::npos) << errors[0];
    // Play goes on over the valid value, and a restart finds it saved.
    Seconds(3);
    // From here on the references in loaded are dead. A count that is still 1 shows that the
    // second load met the repaired value and had nothing to report.
    Restart();
    EXPECT_EQ(errors.size(), 1u) << (errors.empty() ? std::string("no line") : errors.back());
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, ProgressionLoadedValuesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixture is shared with the parameterised test, but no parameter exists here, so GetParam()
// must not be called. The value -1 for mid2t loads without a line, while -5 in the table above is
// repaired.
TEST_F(ProgressionLoadedValuesTest, SoundValuesAtTheirLimitsLoadWithoutALine) {
    store.SetInt("mid1t", 4);
    store.SetInt("mid2t", -1);
    store.SetInt("mid3t", 3);
    store.SetInt("mid4curI", INT32_MAX);
    store.SetInt("m2f", MissionManager::kMaxFinishedLevel);
    store.SetInt("m4f", 0);
    store.SetInt("guideIndex", GuideManager::kStepCount);
    store.SetInt("f2ac0", INT32_MAX);
    const Loaded loaded = BootAndFind();
    // The message is evaluated only when the check fails, that is when errors has a first element.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(loaded.Slot(1).missionType, MT::PlayTime);
    // A finished play-time mission keeps counting, but never past what its count can hold.
    Seconds(2);
    // The count started at INT32_MAX, so one more second added without a limit would overflow; it
    // has to stay where it is.
    EXPECT_EQ(store.GetInt("mid4curI", 0), INT32_MAX);
    EXPECT_TRUE(loaded.Slot(1).finished);
}

}  // namespace
}  // namespace zorbel::testing
