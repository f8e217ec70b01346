// The reward screens' actions that change several saved keys commit them together: a kill
// between any two commits leaves the saved state as it was before the action or as it is
// after it (an offline offer cleared but not paid, or paid and still on offer; diamonds
// spent in the shop without the coins).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RewardSceneFixture.h"
#include "support/ActionCommits.h"

namespace zorbel::testing {
namespace {

class RewardActionAtomicityTest;

struct RewardAction {
    const char* name;
    int diamonds;                                          // seeded before the start
    std::function<void(RewardActionAtomicityTest&)> open;  // what leads to the action
    std::function<void(RewardActionAtomicityTest&)> act;
    std::vector<const char*> changedKeys;  // at least these change
};

void PrintTo(const RewardAction& c, std::ostream* os) {
    *os << c.name;
}

class RewardActionAtomicityTest : public RewardSceneFixture,
                                  public ::testing::WithParamInterface<RewardAction> {
public:
    void Press(const std::string& path) { Tap(path); }
    void Watched() { advert->WatchedToTheEnd(); }
    // Ten coins a second, then an hour minimised in which the game does not run.
    void AnHourAway() {
        SetOutput(10);
        world->BroadcastPause(true);
        clock.AdvanceSeconds(3600);
    }
    void BackInTheForeground() {
        world->BroadcastPause(false);
        world->Step(0.0f);
    }
    void OfflineOffer() {
        AnHourAway();
        BackInTheForeground();
        ASSERT_TRUE(Active("OfflinePanel/Root"));
    }
    void OpenShop() {
        SetOutput(10);
        Press("MainPanel/Root/TopBar/Menu/ShopBtn");
        ASSERT_TRUE(Active("ShopPanel/Root"));
    }
};

TEST_P(RewardActionAtomicityTest, StateBetweenAnyTwoCommitsIsBeforeOrAfterTheAction) {
    const RewardAction& c = GetParam();
    store.SetInt("guideIndex", 21);
    store.SetInt("diamondCount", c.diamonds);
    BootWithAdverts();
    c.open(*this);
    const MemoryStore::Values before = store.All();
    EXPECT_TRUE(SavedWhole(store, [&] { c.act(*this); }));
    const MemoryStore::Values after = store.All();
    for (const char* key : c.changedKeys) {
        const auto was = before.find(key);
        const auto is = after.find(key);
        ASSERT_NE(is, after.end()) << key;
        EXPECT_TRUE(was == before.end() || was->second != is->second) << key << " unchanged";
    }
}

const RewardAction kActions[] = {
    {"the offline offer on coming back",
     0,
     [](RewardActionAtomicityTest& t) { t.AnHourAway(); },
     [](RewardActionAtomicityTest& t) { t.BackInTheForeground(); },
     {"offlineStartTime", "offlineRewardTime"}},
    {"the offline earnings taken free",
     0,
     [](RewardActionAtomicityTest& t) { t.OfflineOffer(); },
     [](RewardActionAtomicityTest& t) { t.Press("OfflinePanel/Root/Bg/FreeBtn"); },
     {"offlineRewardTime", "money"}},
    {"the offline earnings doubled by a video",
     0,
     [](RewardActionAtomicityTest& t) {
         t.OfflineOffer();
         t.Press("OfflinePanel/Root/Bg/AdBtn");
     },
     [](RewardActionAtomicityTest& t) { t.Watched(); },
     {"offlineRewardTime", "money"}},
    {"the offline earnings tripled for diamonds",
     60,
     [](RewardActionAtomicityTest& t) { t.OfflineOffer(); },
     [](RewardActionAtomicityTest& t) { t.Press("OfflinePanel/Root/Bg/DiamondBtn"); },
     {"offlineRewardTime", "money", "diamondCount"}},
    {"coins bought with diamonds",
     200,
     [](RewardActionAtomicityTest& t) { t.OpenShop(); },
     [](RewardActionAtomicityTest& t) { t.Press("ShopPanel/Root/Bg/MoneyDiamond2/DiamondBtn"); },
     {"money", "diamondCount"}},
    {"double speed bought with diamonds",
     200,
     [](RewardActionAtomicityTest& t) { t.OpenShop(); },
     [](RewardActionAtomicityTest& t) { t.Press("ShopPanel/Root/Bg/SpeedDiamond2/DiamondBtn"); },
     {"diamondCount"}},
};

INSTANTIATE_TEST_SUITE_P(Rewards, RewardActionAtomicityTest, ::testing::ValuesIn(kActions));

}  // namespace
}  // namespace zorbel::testing
