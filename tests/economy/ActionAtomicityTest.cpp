// Every player action that changes several saved keys commits them together: a kill
// between any two of its commits would leave the saved state as it was before the
// action or as it is after it, never in between (coins paid without the line, or
// collected coins both in the wallet and still on the farm).
#include "FactoryPanelFixture.h"
#include "support/ActionCommits.h"

namespace zorbel::testing {
namespace {

// Declared ahead because the case and the fixture name each other: a case's functions take the
// fixture by reference, and the fixture takes the case as its parameter type.
class ActionAtomicityTest;

// prepare fills the store before Boot reads it, so it must not reach for the game or the panel;
// act runs on the booted scene. changedKeys catches an action that did nothing, which would
// otherwise leave nothing to find between its commits.
struct ActionCase {
    const char* name;
    std::function<void(ActionAtomicityTest&, MemoryStore&)> prepare;  // saved state before boot
    std::function<void(ActionAtomicityTest&)> act;
    std::vector<const char*> changedKeys;  // at least these change
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << c.name;
}

class ActionAtomicityTest : public FactoryPanelTest,
                            public ::testing::WithParamInterface<ActionCase> {
public:
    // The table's lambdas are not members of the fixture, so they act through these public
    // forwards.
    void Press(const std::string& path) { Click(path); }
    void ToEnd() { ScrollToEnd(); }
    void BuyChickenLines(int count) { BuyLines(0, count); }
    GameManager* Game() { return game; }
    FactoryPanel* Panel() { return panel; }
    FactoryData& FarmOf(FT ft) { return Farm(ft); }
    void Frame(float seconds) { world->Step(seconds); }
    // The duck farm under construction, half an hour to go.
    void DuckFarmBuilding(int diamonds) {
        store.SetInt("maxFactoryIndex", 1);
        store.SetInt("factory1index", 1);
        store.SetInt("f1cdIng", 1);
        // The end is saved as an absolute time in seconds, as text, and is counted from the
        // fixture's clock so that the remaining time does not depend on when the test runs.
        store.SetString("f1cdTime", std::to_string(clock.Seconds() + 1800));
        store.SetInt("diamondCount", diamonds);
    }
};

// The order of steps matters: prepare, boot, idle frames, and only then the first snapshot, so the
// two snapshots differ by the action alone.
TEST_P(ActionAtomicityTest, StateBetweenAnyTwoCommitsIsBeforeOrAfterTheAction) {
    const ActionCase& c = GetParam();
    c.prepare(*this, store);
    Boot();
    // Two idle frames first: what the screen itself saves on its first frames is not
    // part of the action.
    world->Step(0.0f);
    world->Step(0.0f);
    const MemoryStore::Values before = store.All();
    EXPECT_TRUE(SavedWhole(store, [&] { c.act(*this); }));
    const MemoryStore::Values after = store.All();
    for (const char* key : c.changedKeys) {
        const auto was = before.find(key);
        const auto is = after.find(key);
        // A key the action removed fails here, and the assertion ends the test before the next
        // line would read through an end iterator.
        ASSERT_NE(is, after.end()) << key;
        // A key that was absent before counts as changed; testing for absence first also keeps
        // was->second from being read at the end iterator.
        EXPECT_TRUE(was == before.end() || was->second != is->second) << key << " unchanged";
    }
}

constexpr const char* kUpgrade = "Root/List/Viewport/Content/UpgradeItem";
constexpr const char* kOpen = "Root/List/Viewport/Content/OpenItem";

const ActionCase kActions[] = {
    {"Collect",
     [](ActionAtomicityTest&, MemoryStore& s) {
         // An owned line and 50.00 waiting on the farm give the press something to move, so both
         // the wallet and the farm's amount have to change.
         s.SetInt("f0u0", 1);
         s.SetString("f0um", "50.00");
         s.SetString("money", "10.00");
     },
     [](ActionAtomicityTest& t) { t.Press("Root/GetBtn"); },
     {"money", "f0um"}},
    {"BuyLine",
     [](ActionAtomicityTest&, MemoryStore& s) {
         s.SetInt("f0u0", 1);
         s.SetString("money", "9.00K");
     },
     [](ActionAtomicityTest& t) { t.Press("Root/List/Viewport/Content/Unit1/Lock/OpenBtn"); },
     {"money", "f0u1"}},
    {"UpgradeLine",
     [](ActionAtomicityTest&, MemoryStore& s) {
         s.SetInt("f0u0", 1);
         s.SetString("money", "1.00K");
     },
     [](ActionAtomicityTest& t) { t.Press("Root/List/Viewport/Content/Unit0/Open/UpgradeBtn"); },
     {"money", "f0u0"}},
    {"BulkUpgradeLine",
     [](ActionAtomicityTest&, MemoryStore& s) {
         s.SetInt("f0u0", 1);
         s.SetString("money", "1.00M");
         s.SetInt("bulkBuyMode", 3);
     },
     [](ActionAtomicityTest& t) { t.Press("Root/List/Viewport/Content/Unit0/Open/UpgradeBtn"); },
     {"money", "f0u0"}},
    {"TenthLineOpensTheNextFarm",
     [](ActionAtomicityTest&, MemoryStore& s) {
         for (int i = 0; i < 9; ++i) s.SetInt("f0u" + std::to_string(i), 1);
         s.SetInt("f0umax", 10);
         s.SetString("money", "100.00T");
     },
     [](ActionAtomicityTest& t) {
         auto& a = t;
         // Unit9 is at the far end of the list, so the list is scrolled there before the press.
         a.ToEnd();
         a.Press("Root/List/Viewport/Content/Unit9/Lock/OpenBtn");
     },
     {"money", "f0u9", "factory1index", "maxFactoryIndex"}},
    {"StartExpansion",
     [](ActionAtomicityTest&, MemoryStore& s) {
         for (int i = 0; i < 5; ++i) s.SetInt("f0u" + std::to_string(i), 1);
         s.SetString("money", "1.00B");
     },
     [](ActionAtomicityTest& t) {
         auto& a = t;
         a.ToEnd();
         a.Press(std::string(kUpgrade) + "/Start/UpgradeBtn");
     },
     {"money", "f0cdIng", "f0cdTime"}},
    {"StartBuildingTheDuckFarm",
     [](ActionAtomicityTest&, MemoryStore& s) {
         for (int i = 0; i < 10; ++i) s.SetInt("f0u" + std::to_string(i), 1);
         s.SetInt("f0umax", 10);
         s.SetInt("maxFactoryIndex", 1);
         s.SetInt("factory1index", 1);
         s.SetString("money", "100.00T");
     },
     [](ActionAtomicityTest& t) {
         auto& a = t;
         // The open item pressed next belongs to the duck farm, so the panel has to switch to that
         // farm first.
         a.Panel()->OnTab(FT::Duck);
         a.Press(std::string(kOpen) + "/Start/OpenBtn");
     },
     {"money", "f1cdIng", "f1cdTime"}},
    {"SkipByDiamonds",
     [](ActionAtomicityTest& t, MemoryStore&) { t.DuckFarmBuilding(25); },
     [](ActionAtomicityTest& t) { t.Press(std::string(kOpen) + "/Ing/DiamondBtn"); },
     {"diamondCount", "f1cdTime"}},
    {"FarmBuilt",
     [](ActionAtomicityTest& t, MemoryStore&) { t.DuckFarmBuilding(0); },
     [](ActionAtomicityTest& t) { t.FarmOf(FT::Duck).OpenFactoryFinish(); },
     {"f1isOpen", "f1cdIng", "f1cdTime"}},
    {"LevelUpDone",
     [](ActionAtomicityTest&, MemoryStore& s) {
         // Twenty keys are filled here, two for each line; changedKeys samples the first line's
         // level and the last line's e key.
         for (int i = 0; i < 10; ++i) {
             s.SetInt("f0u" + std::to_string(i), 3);
             s.SetInt("f0u" + std::to_string(i) + "e", 40);
         }
         s.SetInt("f0s2", 4);
         s.SetInt("f0umax", 10);
         s.SetInt("f0cdIng", 1);
         // An end this far ahead keeps the countdown from running out during the idle frames, so
         // the finish happens inside act.
         s.SetString("f0cdTime", "99999999999");
     },
     [](ActionAtomicityTest& t) { t.FarmOf(FT::Chicken).FactoryLevelUpFinish(); },
     {"factory0index", "f0u0", "f0u9e", "f0umax", "f0s2", "f0cdIng", "maxFactoryIndex"}},
    {"AutoCollectOfEveryFarm",
     [](ActionAtomicityTest&, MemoryStore& s) {
         // Both farms have coins waiting, so the wallet and two farms must change in one commit; a
         // commit per farm would leave one collected and the other not.
         s.SetInt("f0u0", 1);
         s.SetString("f0um", "5.00K");
         s.SetInt("factory1index", 1);
         s.SetInt("f1isOpen", 1);
         s.SetInt("f1u0", 1);
         s.SetString("f1um", "7.00K");
     },
     [](ActionAtomicityTest& t) { t.Game()->AutoCollect(); },
     {"money", "f0um", "f1um"}},
    {"OutputSecondOnEveryFarm",
     [](ActionAtomicityTest&, MemoryStore& s) {
         s.SetInt("f0u0", 1);
         s.SetInt("factory1index", 1);
         s.SetInt("f1isOpen", 1);
         s.SetInt("f1u0", 1);
     },
     [](ActionAtomicityTest& t) {
         // Frames up to the first output tick; the eggs take longer than that.
         auto& a = t;
         // A change of this counter marks the tick. Stopping at the first change keeps the action
         // to a single tick's saves.
         const int32_t left = a.Game()->curFlyRewardTriggerTime;
         while (a.Game()->curFlyRewardTriggerTime == left) a.Frame(0.25f);
     },
     {"f0um", "f1um"}},
};

// The case's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Actions, ActionAtomicityTest, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorbel::testing
