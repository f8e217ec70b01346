// The goal screens' player actions that change several saved keys commit them together:
// a kill between any two commits leaves the saved state as it was before the action or
// as it is after it (diamonds paid without the research level, a mission's reward without
// its level recorded).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MainSceneFixture.h"

namespace zorbel::testing {
namespace {

struct GoalAction {
    const char* name;
    std::function<void(MemoryStore&)> seed;
    std::vector<const char*> setUp;  // presses before the action
    const char* press;               // the action
    std::vector<const char*> changedKeys;
};

void PrintTo(const GoalAction& c, std::ostream* os) {
    *os << c.name;
}

const char* const kScienceRow0 = "SciencePanel/Root/Bg/List/Viewport/Content/Item0/StudyBtn";

const GoalAction kActions[] = {
    {"collect a mission",
     [](MemoryStore&) {},
     {"FactoryPanel/Root/List/Viewport/Content/Unit0/Lock/OpenBtn",
      "MainPanel/Root/TopBar/Menu/MissionBtn"},
     "MissionPanel/Root/Bg/Mission2/CollectBtn",
     {"diamondCount", "m1f"}},
    {"buy farm research",
     [](MemoryStore& s) { s.SetString("money", "1K"); },
     {"MainPanel/Root/TopBar/Menu/ScienceBtn"},
     kScienceRow0,
     {"money", "f0s0"}},
    {"buy diamond research",
     [](MemoryStore& s) { s.SetInt("diamondCount", 9); },
     {"MainPanel/Root/TopBar/Menu/ScienceBtn", "SciencePanel/Root/Bg/DiamondTab"},
     kScienceRow0,
     {"diamondCount", "ds0"}},
};

class GoalActionAtomicityTest : public MainSceneFixture,
                                public ::testing::WithParamInterface<GoalAction> {};

TEST_P(GoalActionAtomicityTest, StateBetweenAnyTwoCommitsIsBeforeOrAfterTheAction) {
    const GoalAction& c = GetParam();
    c.seed(store);
    Boot();
    for (const char* path : c.setUp) {
        ASSERT_TRUE(Press(path)) << path;
        world->Step(0.1f);
    }
    const MemoryStore::Values before = store.All();
    store.RecordCommits();
    ASSERT_TRUE(Press(c.press));
    const MemoryStore::Values after = store.All();
    EXPECT_FALSE(store.InBatch());
    for (const char* key : c.changedKeys) {
        const auto was = before.find(key);
        const auto is = after.find(key);
        ASSERT_NE(is, after.end()) << key;
        EXPECT_TRUE(was == before.end() || was->second != is->second) << key << " unchanged";
    }
    ASSERT_FALSE(store.Commits().empty());
    for (size_t i = 0; i < store.Commits().size(); ++i) {
        EXPECT_TRUE(store.Commits()[i] == before || store.Commits()[i] == after)
            << "commit " << i << " of " << store.Commits().size() << " is half the action";
    }
}

INSTANTIATE_TEST_SUITE_P(Goals, GoalActionAtomicityTest, ::testing::ValuesIn(kActions));

}  // namespace
}  // namespace zorbel::testing
