// Every player action, and every timed event that changes several saved keys, commits them
// together: a kill between any two of its commits leaves the saved state as it was before
// it or as it is after it, never in between (coins paid without the line, an offline offer
// cleared but not paid, diamonds spent in the shop without the coins).
//
// One table on the real main scene. Every action registered with RunAction has a row here:
// a new action without one fails EveryRegisteredActionHasARow.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "RewardSceneFixture.h"
#include "economy/FactoryPanel.h"
#include "economy/PlayerAction.h"
#include "platform/engine/ScrollRect.h"
#include "progression/FlyRewardPanel.h"
#include "progression/LuckWheelPanel.h"
#include "progression/MainPanel.h"
#include "progression/MainPanelButton.h"
#include "support/ActionCommits.h"
#include "support/SavedKeyCheck.h"

namespace zorbel::testing {
namespace {

using FT = FactoryType;

// Declared ahead because the two types need each other: the rows hold functions taking the
// fixture, and the fixture takes a row as its parameter.
class ActionAtomicityTest;

// One row of the table. The test runs its parts in a fixed order: seed fills the store before the
// game boots, open brings the game to the point just before the action, and act is the one part
// whose commits are watched. Anything saved on the way to the action belongs in open, or it would
// count as part of it.
struct ActionCase {
    const char* name;
    const char* action;  // the registered action it runs; empty for a timed event
    // Gets the fixture clock's seconds, so that a saved end time can be set relative to the moment
    // the game boots.
    std::function<void(MemoryStore&, int64_t now)> seed;  // the saved state at the start
    std::function<void(ActionAtomicityTest&)> open;       // what leads to the action
    std::function<void(ActionAtomicityTest&)> act;        // the action itself
    // Each key must exist after the action, with a value that differs from before or with no value
    // before. Other keys may change too without failing the row.
    std::vector<const char*> changedKeys;                 // at least these change
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ActionCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr const char* kFarm = "FactoryPanel/Root/List/Viewport/Content/";
// These are plain character pointers, so a row has to wrap one in std::string before it can append
// a literal to it.
constexpr const char* kShop = "ShopPanel/Root/Bg/";
constexpr const char* kOffline = "OfflinePanel/Root/Bg/";
// Both tabs of the science screen use this path: it means the first row of whichever tab is open.
constexpr const char* kScienceRow0 = "SciencePanel/Root/Bg/List/Viewport/Content/Item0/StudyBtn";

std::string InFarm(const std::string& rest) {
    return kFarm + rest;
}

// The helpers are public because the table's functions are lambdas outside the class and reach the
// fixture through them.
class ActionAtomicityTest : public RewardSceneFixture,
                            public ::testing::WithParamInterface<ActionCase> {
public:
    void Press(const std::string& path) { Tap(path); }
    void Watched() { advert->WatchedToTheEnd(); }
    void Frame(float seconds) { world->Step(seconds); }
    GameManager& Game() { return *game; }
    FactoryData& FarmOf(FT ft) { return *game->GetFactoryData(ft); }
    FactoryPanel& FarmScreen() { return *world->FindObjectOfType<FactoryPanel>(); }
    // The farm's list scrolled to its end, where the build items are.
    void ToEnd() {
        // A zero-length frame on each side of the scroll lets the list settle, first with its rows
        // made and then at its new position, while no game time passes. Position 0 is the bottom
        // of the list.
        world->Step(0.0f);
        Object("FactoryPanel/Root/List")
            ->GetComponent<engine::ScrollRect>()
            ->SetVerticalNormalizedPosition(0.0f);
        world->Step(0.0f);
    }
    // Ten coins a second, then an hour minimised in which the game does not run.
    void AnHourAway() {
        SetOutput(10);
        world->BroadcastPause(true);
        // Only the clock moves here; no frame is stepped, so the farms lay and earn nothing in the
        // ordinary way during the hour.
        clock.AdvanceSeconds(3600);
    }
    void BackInTheForeground() {
        world->BroadcastPause(false);
        world->Step(0.0f);
    }
    // Leads up to the offer and stops there, which leaves taking it, in whichever way, to the
    // row's act.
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
    // The wheel turning with a watched video, its prize (diamonds, so that no output runs
    // into the frames of the turn) not yet paid.
    void WheelTurning() {
        // The draw is queued before the spin so that the prize is known in advance: the row
        // expects diamonds to change.
        random.Push(1);
        auto* wheel = As<LuckWheelPanel>(game->luckWheelPanel);
        ASSERT_NE(wheel, nullptr);
        wheel->Show();
        Press("LuckWheelPanel/Root/Bg/SpinBtn");
        // The wheel starts once the video has ended, and the check below makes sure it is still
        // turning, so that the payment falls inside the watched part.
        Watched();
        ASSERT_TRUE(wheel->isSpining);
    }
    // Runs frames until the wheel itself reports that it has stopped. The act of WheelPrize thus
    // spans many frames, and every commit made in them is watched.
    void WheelStops() {
        auto* wheel = As<LuckWheelPanel>(game->luckWheelPanel);
        while (wheel->isSpining) world->Step(0.1f);
    }
    // The bubble's offer of a lump of coins, its video asked for.
    void FlyRewardCoinsOffered() {
        SetOutput(10);
        auto* offer = world->FindObjectOfType<FlyRewardPanel>(true);
        ASSERT_NE(offer, nullptr);
        // The offer is opened directly instead of waiting for its bubble to appear. Pressing the
        // button asks for the video, and its end, which pays, is left to act.
        offer->Show(FlyRewardType::FreeCoin);
        Press("FlyRewardPanel/Root/Bg/AdBtn");
    }
    // The first side button's free offer, opened.
    void FreeOfferOpen(MainPanelButtonType offer) {
        SetOutput(10);
        // Puts the wanted offer on the button by hand, so the row does not depend on when the game
        // would choose to show it.
        main->buttonList[0]->Show(offer);
        Press("MainPanel/Root/SideButtons/SideBtn0");
        ASSERT_TRUE(Active("FreeCoinDiamondPanel/Root"));
    }
    // The farm screen asks the tutorial for its step a moment after it shows.
    void TutorialShown() {
        for (int i = 0; i < 3; ++i) world->Step(0.1f);
        // Either form will do, since the two tutorial rows start at different steps: guideIndex 0
        // brings up a dialog and 2 the pointing hand.
        ASSERT_TRUE(Active("GuidePanel/DialogRoot") || Active("GuidePanel/HandRoot"));
    }
};

// The duck farm under construction, half an hour to go.
void DuckFarmBuilding(MemoryStore& s, int diamonds, int64_t now) {
    // The first two keys are the ones that buying the tenth line changes, as
    // TenthLineOpensTheNextFarm checks. The timer is put on top of that state.
    s.SetInt("maxFactoryIndex", 1);
    s.SetInt("factory1index", 1);
    s.SetInt("f1cdIng", 1);
    // Seconds are saved as text, since SetInt is not used for these 64-bit times. With now at 1000
    // the key would read "2800".
    s.SetString("f1cdTime", std::to_string(now + 1800));
    s.SetInt("diamondCount", diamonds);
}

// Fills the Chicken farm from its first line: Lines(s, 5) sets f0u0 to f0u4 to level 1 and leaves
// the later lines unbought.
void Lines(MemoryStore& s, int count, int level = 1) {
    for (int i = 0; i < count; ++i) s.SetInt("f0u" + std::to_string(i), level);
}

// For rows whose action can be taken straight from the screen the game boots into.
const auto kNothing = [](ActionAtomicityTest&) {};

// Row names become test names, so they must be unique and made of letters, digits or underscores.
// An empty action merely turns off the check on which registered action ran; Collect leaves it
// empty although it is a press.
const ActionCase kActions[] = {
    // The farm screen.
    {"Collect",
     "",
     [](MemoryStore& s, int64_t) {
         Lines(s, 1);
         // The waiting coins and the money are separate keys that must change together: a kill
         // between two commits could otherwise pay the 50.00 and keep it waiting too, or clear it
         // unpaid.
         s.SetString("f0um", "50.00");
         s.SetString("money", "10.00");
     },
     kNothing,
     [](ActionAtomicityTest& t) { t.Press("FactoryPanel/Root/GetBtn"); },
     {"money", "f0um"}},
    {"BuyLine",
     "BuyLine",
     [](MemoryStore& s, int64_t) {
         // With one line owned, Unit1 is the next to buy. The money has to cover its price, or
         // nothing would change and the row would fail on its keys.
         Lines(s, 1);
         s.SetString("money", "9.00K");
     },
     kNothing,
     [](ActionAtomicityTest& t) { t.Press(InFarm("Unit1/Lock/OpenBtn")); },
     {"money", "f0u1"}},
    {"UpgradeLine",
     "UpgradeLine",
     [](MemoryStore& s, int64_t) {
         Lines(s, 1);
         s.SetString("money", "1.00K");
     },
     kNothing,
     [](ActionAtomicityTest& t) { t.Press(InFarm("Unit0/Open/UpgradeBtn")); },
     {"money", "f0u0"}},
    {"BulkUpgradeLineMax",
     "UpgradeLine",
     [](MemoryStore& s, int64_t) {
         Lines(s, 1);
         s.SetString("money", "1.00M");
         // The same button as in UpgradeLine, but with enough money for more than one level.
         // However many it buys, they and their price must land as one change.
         s.SetInt("bulkBuyMode", 3);
     },
     kNothing,
     [](ActionAtomicityTest& t) { t.Press(InFarm("Unit0/Open/UpgradeBtn")); },
     {"money", "f0u0"}},
    {"TenthLineOpensTheNextFarm",
     "BuyLine",
     [](MemoryStore& s, int64_t) {
         // Nine lines are owned and the farm has room for ten, so this purchase is the one that
         // also opens the next farm. Four keys change at once, the farm's own and those of the
         // farm after it.
         Lines(s, 9);
         s.SetInt("f0umax", 10);
         s.SetString("money", "100.00T");
     },
     [](ActionAtomicityTest& t) { t.ToEnd(); },
     [](ActionAtomicityTest& t) { t.Press(InFarm("Unit9/Lock/OpenBtn")); },
     {"money", "f0u9", "factory1index", "maxFactoryIndex"}},
    {"StartExpansion",
     "StartFarmUpgrade",
     [](MemoryStore& s, int64_t) {
         // No f0umax is seeded, so the farm has its starting room for five lines, as in the (1/5)
         // of its speed label. All five are bought, which is the state the expansion starts from.
         Lines(s, 5);
         s.SetString("money", "1.00B");
     },
     [](ActionAtomicityTest& t) { t.ToEnd(); },
     [](ActionAtomicityTest& t) { t.Press(InFarm("UpgradeItem/Start/UpgradeBtn")); },
     {"money", "f0cdIng", "f0cdTime"}},
    {"StartBuildingTheDuckFarm",
     "StartBuildingFarm",
     [](MemoryStore& s, int64_t) {
         // A full Chicken farm and a Duck farm already reached but not yet built. The build item
         // is on the Duck tab, so open switches to it first.
         Lines(s, 10);
         s.SetInt("f0umax", 10);
         s.SetInt("maxFactoryIndex", 1);
         s.SetInt("factory1index", 1);
         s.SetString("money", "100.00T");
     },
     [](ActionAtomicityTest& t) { t.FarmScreen().OnTab(FT::Duck); },
     [](ActionAtomicityTest& t) { t.Press(InFarm("OpenItem/Start/OpenBtn")); },
     {"money", "f1cdIng", "f1cdTime"}},
    {"SkipByDiamonds",
     "SkipTimerByDiamonds",
     [](MemoryStore& s, int64_t now) { DuckFarmBuilding(s, 25, now); },
     [](ActionAtomicityTest& t) { t.FarmScreen().OnTab(FT::Duck); },
     [](ActionAtomicityTest& t) { t.Press(InFarm("OpenItem/Ing/DiamondBtn")); },
     {"diamondCount", "f1cdTime"}},
    {"FarmBuilt",
     "",
     [](MemoryStore& s, int64_t now) { DuckFarmBuilding(s, 0, now); },
     kNothing,
     [](ActionAtomicityTest& t) { t.FarmOf(FT::Duck).OpenFactoryFinish(); },
     {"f1isOpen", "f1cdIng", "f1cdTime"}},
    {"LevelUpDone",
     "",
     [](MemoryStore& s, int64_t) {
         // Levels, egg counts, research and room for lines are all given values away from a new
         // farm's, so that resetting each of them shows up as a changed key.
         for (int i = 0; i < 10; ++i) {
             s.SetInt("f0u" + std::to_string(i), 3);
             s.SetInt("f0u" + std::to_string(i) + "e", 40);
         }
         s.SetInt("f0s2", 4);
         s.SetInt("f0umax", 10);
         s.SetInt("f0cdIng", 1);
         // An end time far in the future keeps the countdown from finishing by itself during the
         // boot frames; act calls the finish directly.
         s.SetString("f0cdTime", "99999999999");
     },
     kNothing,
     [](ActionAtomicityTest& t) { t.FarmOf(FT::Chicken).FactoryLevelUpFinish(); },
     {"factory0index", "f0u0", "f0u9e", "f0umax", "f0s2", "f0cdIng", "maxFactoryIndex"}},
    {"AutoCollectOfEveryFarm",
     "",
     [](MemoryStore& s, int64_t) {
         // Two farms have coins waiting, since one alone could not show a commit made farm by
         // farm. Both must be emptied in the same commit that pays the money.
         Lines(s, 1);
         s.SetString("f0um", "5.00K");
         s.SetInt("factory1index", 1);
         s.SetInt("f1isOpen", 1);
         s.SetInt("f1u0", 1);
         s.SetString("f1um", "7.00K");
     },
     kNothing,
     [](ActionAtomicityTest& t) { t.Game().AutoCollect(); },
     {"money", "f0um", "f1um"}},
    {"OutputSecondOnEveryFarm",
     "",
     [](MemoryStore& s, int64_t) {
         // Neither farm has waiting coins saved, so the first output tick creates both keys, and a
         // key that was absent before counts as changed. The act watches the game's own countdown
         // to find the frame in which that tick falls.
         Lines(s, 1);
         s.SetInt("factory1index", 1);
         s.SetInt("f1isOpen", 1);
         s.SetInt("f1u0", 1);
     },
     kNothing,
     [](ActionAtomicityTest& t) {
         // Frames up to the next output tick; the eggs take longer than that.
         const int32_t left = t.Game().curFlyRewardTriggerTime;
         while (t.Game().curFlyRewardTriggerTime == left) t.Frame(0.25f);
     },
     {"f0um", "f1um"}},

    // The goal screens.
    {"ClaimAMission",
     "ClaimMission",
     [](MemoryStore&, int64_t) {},
     [](ActionAtomicityTest& t) {
         // Buying the first line is what completes the mission. It happens in open, so the commit
         // of the purchase stays out of the claim being watched.
         t.Press(InFarm("Unit0/Lock/OpenBtn"));
         t.Press("MainPanel/Root/TopBar/Menu/MissionBtn");
     },
     [](ActionAtomicityTest& t) { t.Press("MissionPanel/Root/Bg/Mission2/CollectBtn"); },
     {"diamondCount", "m1f"}},
    {"ClaimAnAchievement",
     "ClaimAchievement",
     [](MemoryStore& s, int64_t) {
         Lines(s, 1);
         // Exactly the target of the first achievement, which makes it claimable without an egg
         // being laid.
         s.SetInt("f0ac0", 5000);
     },
     [](ActionAtomicityTest& t) {
         t.Press("MainPanel/Root/TopBar/Menu/AchievementBtn");
         t.Frame(0.1f);  // rows made at the opening take their places in the list
     },
     [](ActionAtomicityTest& t) { t.Press("AchievementPanel/Root/Bg/List/Item0/GetBtn"); },
     {"f0acget0"}},
    {"BuyFarmResearch",
     "Research",
     [](MemoryStore& s, int64_t) { s.SetString("money", "1K"); },
     [](ActionAtomicityTest& t) { t.Press("MainPanel/Root/TopBar/Menu/ScienceBtn"); },
     [](ActionAtomicityTest& t) { t.Press(kScienceRow0); },
     {"money", "f0s0"}},
    {"BuyDiamondResearch",
     "Research",
     [](MemoryStore& s, int64_t) { s.SetInt("diamondCount", 9); },
     [](ActionAtomicityTest& t) {
         t.Press("MainPanel/Root/TopBar/Menu/ScienceBtn");
         // Switching the tab changes what the first row sells: the same button now takes diamonds
         // and saves ds0 in place of f0s0.
         t.Press("SciencePanel/Root/Bg/DiamondTab");
     },
     [](ActionAtomicityTest& t) { t.Press(kScienceRow0); },
     {"diamondCount", "ds0"}},
    {"WheelPrize",
     "PayWheelPrize",
     [](MemoryStore&, int64_t) {},
     [](ActionAtomicityTest& t) { t.WheelTurning(); },
     [](ActionAtomicityTest& t) { t.WheelStops(); },
     {"diamondCount"}},

    // The reward screens.
    {"OfflineOfferOnComingBack",
     "",
     [](MemoryStore&, int64_t) {},
     [](ActionAtomicityTest& t) { t.AnHourAway(); },
     [](ActionAtomicityTest& t) { t.BackInTheForeground(); },
     {"offlineStartTime", "offlineRewardTime"}},
    {"OfflineEarningsTakenFree",
     "TakeOfflineEarnings",
     [](MemoryStore&, int64_t) {},
     [](ActionAtomicityTest& t) { t.OfflineOffer(); },
     [](ActionAtomicityTest& t) { t.Press(std::string(kOffline) + "FreeBtn"); },
     {"offlineRewardTime", "money"}},
    {"OfflineEarningsDoubledByAVideo",
     "TakeOfflineEarnings",
     [](MemoryStore&, int64_t) {},
     [](ActionAtomicityTest& t) {
         t.OfflineOffer();
         // The press only asks for the video. The earnings are paid when it ends, so the end of
         // the video is the act.
         t.Press(std::string(kOffline) + "AdBtn");
     },
     [](ActionAtomicityTest& t) { t.Watched(); },
     {"offlineRewardTime", "money"}},
    {"OfflineEarningsTripledForDiamonds",
     "TakeOfflineEarnings",
     [](MemoryStore& s, int64_t) { s.SetInt("diamondCount", 60); },
     [](ActionAtomicityTest& t) { t.OfflineOffer(); },
     [](ActionAtomicityTest& t) { t.Press(std::string(kOffline) + "DiamondBtn"); },
     {"offlineRewardTime", "money", "diamondCount"}},
    {"CoinsBoughtWithDiamonds",
     "BuyCoinsWithDiamonds",
     [](MemoryStore& s, int64_t) { s.SetInt("diamondCount", 200); },
     [](ActionAtomicityTest& t) { t.OpenShop(); },
     [](ActionAtomicityTest& t) { t.Press(std::string(kShop) + "MoneyDiamond2/DiamondBtn"); },
     {"money", "diamondCount"}},
    {"DoubleSpeedBoughtWithDiamonds",
     "BuyBoostWithDiamonds",
     [](MemoryStore& s, int64_t) { s.SetInt("diamondCount", 200); },
     [](ActionAtomicityTest& t) { t.OpenShop(); },
     [](ActionAtomicityTest& t) { t.Press(std::string(kShop) + "SpeedDiamond2/DiamondBtn"); },
     {"diamondCount"}},
    {"FlyRewardCoinsByAVideo",
     "TakeFlyReward",
     [](MemoryStore&, int64_t) {},
     [](ActionAtomicityTest& t) { t.FlyRewardCoinsOffered(); },
     [](ActionAtomicityTest& t) { t.Watched(); },
     {"money"}},
    {"FreeDiamondsCollected",
     "TakeFreeOffer",
     [](MemoryStore&, int64_t) {},
     [](ActionAtomicityTest& t) { t.FreeOfferOpen(MainPanelButtonType::FreeDiamond); },
     [](ActionAtomicityTest& t) { t.Press("FreeCoinDiamondPanel/Root/Bg/CollectBtn"); },
     {"diamondCount"}},
    {"FreeCoinsTenTimesByAVideo",
     "TakeFreeOffer",
     [](MemoryStore&, int64_t) {},
     [](ActionAtomicityTest& t) {
         t.FreeOfferOpen(MainPanelButtonType::FreeCoin);
         // As with the offline offer, the tenfold amount is paid at the end of the video and not
         // at this press.
         t.Press("FreeCoinDiamondPanel/Root/Bg/Collect10Btn");
     },
     [](ActionAtomicityTest& t) { t.Watched(); },
     {"money"}},

    // The tutorial.
    {"TutorialDialogTapped",
     "EndGuideDialog",
     [](MemoryStore& s, int64_t) { s.SetInt("guideIndex", 0); },
     [](ActionAtomicityTest& t) { t.TutorialShown(); },
     [](ActionAtomicityTest& t) { t.Press("GuidePanel/DialogRoot/DialogBtn"); },
     {"guideIndex"}},
    {"TutorialHandBuysTheFirstLine",
     "PressGuideButton",
     [](MemoryStore& s, int64_t) { s.SetInt("guideIndex", 2); },
     [](ActionAtomicityTest& t) { t.TutorialShown(); },
     [](ActionAtomicityTest& t) { t.Press("GuidePanel/HandRoot/BtnRoot/GuideBtn"); },
     {"f0u0", "guideIndex"}},
};

// SavedWhole runs the act and judges the states between its commits. The checks after it guard
// against a row that passes because its action did nothing.
TEST_P(ActionAtomicityTest, StateBetweenAnyTwoCommitsIsBeforeOrAfterTheAction) {
    const ActionCase& c = GetParam();
    // The store has to be filled before the boot, because the game loads its saved state from
    // there.
    c.seed(store, clock.Seconds());
    BootWithAdverts();
    // Idle frames first: what the screens themselves save on their first frames is not
    // part of the action.
    world->Step(0.0f);
    world->Step(0.0f);
    c.open(*this);
    const MemoryStore::Values before = store.All();
    // Taken after open, which may run actions of its own: ClaimAMission buys a line there.
    // Comparing with this number keeps such a run from passing for the one under test.
    const int runsBefore = PlayerActions::Runs();
    EXPECT_TRUE(SavedWhole(store, [&] { c.act(*this); }));
    const MemoryStore::Values after = store.All();
    for (const char* key : c.changedKeys) {
        const auto was = before.find(key);
        const auto is = after.find(key);
        // Fatal, because the next line reads through the iterator. An action that removed a listed
        // key would fail here as well.
        ASSERT_NE(is, after.end()) << key;
        EXPECT_TRUE(was == before.end() || was->second != is->second) << key << " unchanged";
    }
    // Everything written has its row among the saved keys.
    EXPECT_EQ(UndeclaredKeys(after), std::vector<std::string>{});
    if (*c.action != '\0') {
        // The row runs the action it stands for.
        EXPECT_GT(PlayerActions::Runs(), runsBefore);
        // The last action to run must be the named one, so a press that hits the wrong button is
        // noticed even if it saves something.
        EXPECT_EQ(PlayerActions::LastRun(), c.action);
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionAtomicityTest, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the way from registry to table. The other way, a row naming an action that is not run, is
// caught by the LastRun check above.
TEST(ActionRegistryTest, EveryRegisteredActionHasARow) {
    const auto& registered = PlayerActions::Registered();
    // An empty registry would let the loop below pass without checking anything.
    EXPECT_FALSE(registered.empty());
    for (std::string_view name : registered) {
        // Comparing with a string_view compares the characters, not the pointers. Rows with an
        // empty action match no named one and so cover nothing.
        const bool covered = std::any_of(std::begin(kActions), std::end(kActions),
                                         [&](const ActionCase& c) { return c.action == name; });
        EXPECT_TRUE(covered) << name << " has no row in the kill-between-writes table";
    }
}

}  // namespace
}  // namespace zorbel::testing
