// The tutorial in the real main scene: when each step shows, what its dialog and its
// button copy do, the menu buttons it reveals, and restarts in the middle of a step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "economy/BigAmount.h"
#include "economy/FactoryData.h"
#include "economy/UnitItem.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "progression/GuideHint.h"
#include "progression/GuideManager.h"
#include "progression/GuidePanel.h"
#include "progression/LuckWheelPanel.h"
#include "scenes/UiBuilder.h"
#include "ui/Localization.h"

namespace zorbel::testing {
namespace {

const std::string kDialog = "GuidePanel/DialogRoot";
const std::string kDialogBtn = "GuidePanel/DialogRoot/DialogBtn";
const std::string kDialogText = "GuidePanel/DialogRoot/Box/Text";
const std::string kHand = "GuidePanel/HandRoot";
// The copy of the real button that a hand step puts under the hand. It is there only for the
// length of such a step.
const std::string kCopy = "GuidePanel/HandRoot/BtnRoot/GuideBtn";
const std::string kRows = "FactoryPanel/Root/List/Viewport/Content/";
const std::string kMenu = "MainPanel/Root/TopBar/Menu/";
const std::string kHint = "GuidePanel/HintRoot";
const std::string kHintLabel = "GuidePanel/HintRoot/Box/Text";
const std::string kHintProgress = "GuidePanel/HintRoot/Box/Progress";
const std::string kHintHand = "GuidePanel/HintRoot/Hand";

std::string Row(int i) {
    return kRows + "Unit" + std::to_string(i);
}

// Each test writes a saved state, boots the scene on it and then plays by pressing paths. The
// saved "guideIndex" is the number of the last finished step, so the step that shows next has that
// number plus one: 0 leads to guide1, and 20 to guide21, the last.
class GuideManagerTest : public MainSceneFixture {
protected:
    // Starts the game at tutorial step `step` with the saved state `seed` left by play.
    void Start(int step, const std::function<void()>& seed = {}) {
        // Language and step are written before the seed runs, so a seed can replace them, as the
        // test of the hints' languages does.
        store.SetString("systemLanguage", "English");
        store.SetInt("guideIndex", step);
        if (seed) seed();
        Boot();
        guide = world->FindObjectOfType<GuideManager>();
        ASSERT_NE(guide, nullptr);
        panel = guide->guidePanel.Get();
        ASSERT_NE(panel, nullptr);
        Frames(0.3f);  // the farm screen asks the tutorial 0.2 s after it shows
    }
    // The game closed and started again on the same saved state.
    void Restart() {
        // The old world is destroyed before the new one is built, while the store stays and
        // carries the saved state over. The guide and panel pointers die with the old world and
        // have to be looked up again after Boot.
        world.reset();
        world = std::make_unique<engine::World>();
        world->RegisterScene("Main", BuildMainScene);
        Boot();
        guide = world->FindObjectOfType<GuideManager>();
        panel = guide->guidePanel.Get();
        Frames(0.3f);
    }
    // Plays in steps of a tenth of a second. The small margin keeps rounding in the running sum
    // from adding a step, so 0.3 gives three; a started tenth counts in full, so 0.35 gives four.
    void Frames(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) world->Step(0.1f);
    }
    // Needs both the active root and the right text, since a hidden dialog can still hold the text
    // of an earlier step.
    bool DialogShows(const std::string& key) const {
        return Active(kDialog) && TextAt(kDialogText) == Localization::Text(key);
    }
    // The real button that the hand step on screen points at.
    engine::Button* Target() const { return guide->HandTarget(panel->curGuideData.handType); }
    // Writes the levels of the first farm's lines by position. A level of 0 writes no key, which
    // leaves that line unbought: {3, 2} saves f0u0 as 3 and f0u1 as 2.
    void SeedLines(std::vector<int> levels) {
        for (size_t i = 0; i < levels.size(); ++i) {
            if (levels[i] > 0) store.SetInt("f0u" + std::to_string(i), levels[i]);
        }
    }
    // The order of the names here is the order of the flags in the expected lists: mission, wheel,
    // science, shop, achievement.
    std::vector<bool> MenuShown() const {
        std::vector<bool> shown;
        for (const char* b :
             {"MissionBtn", "LuckWheelBtn", "ScienceBtn", "ShopBtn", "AchievementBtn"}) {
            shown.push_back(Active(kMenu + b));
        }
        return shown;
    }

    GuideManager* guide = nullptr;
    GuidePanel* panel = nullptr;
};

TEST_F(GuideManagerTest, ANewGameGreetsThenPointsAtTheFreeFirstLine) {
    store.SetString("systemLanguage", "English");
    store.SetInt("guideIndex", 0);
    // Boots without Start, which would play 0.3 s first: the greeting has to be up before the test
    // plays a single frame.
    Boot();
    guide = world->FindObjectOfType<GuideManager>();
    panel = guide->guidePanel.Get();
    // Shown with the farm screen.
    ASSERT_TRUE(DialogShows("guide1"));
    EXPECT_FALSE(Active(kHand));
    // The dim takes the presses meant for the farm.
    EXPECT_FALSE(Press(Row(0) + "/Lock/OpenBtn"));
    errors.clear();  // the refused press is logged

    ASSERT_TRUE(Press(kDialogBtn));
    EXPECT_EQ(store.GetInt("guideIndex", -1), 1);
    EXPECT_TRUE(DialogShows("guide2"));
    ASSERT_TRUE(Press(kDialogBtn));
    EXPECT_EQ(store.GetInt("guideIndex", -1), 2);

    // The hand step: a copy of the buy button exactly where the real one was.
    ASSERT_TRUE(Active(kHand));
    EXPECT_FALSE(Active(kDialog));
    engine::GameObject* real = Object(Row(0) + "/Lock/OpenBtn");
    // The real button is hidden while its copy stands in for it, so the player sees only one.
    EXPECT_FALSE(real->activeSelf());
    const engine::Rect copyRect = Object(kCopy)->rectTransform()->WorldRect();
    // Switched on just for the measurement and off again at once, so the step goes on in the state
    // the tutorial left.
    real->SetActive(true);
    const engine::Rect realRect = real->rectTransform()->WorldRect();
    real->SetActive(false);
    EXPECT_NEAR(copyRect.x, realRect.x, 0.5f);
    EXPECT_NEAR(copyRect.y, realRect.y, 0.5f);
    EXPECT_NEAR(copyRect.width, realRect.width, 0.5f);
    EXPECT_NEAR(copyRect.height, realRect.height, 0.5f);
    // The hand needs a moment to travel, so its fingertip is compared only after it has arrived.
    Frames(0.4f);
    const engine::Vector3 fingertip = panel->handGuideRoot->position();
    EXPECT_NEAR(fingertip.x, Object(kCopy)->position().x, 0.5f);
    EXPECT_NEAR(fingertip.y, Object(kCopy)->position().y, 0.5f);
    // During a hand step the copy is the only way on: another farm button is refused, and that
    // refusal is logged, so the log is emptied for the check at the end.
    EXPECT_FALSE(Press("FactoryPanel/Root/GetBtn"));
    errors.clear();

    ASSERT_TRUE(Press(kCopy));
    // One press of the copy both buys the line and finishes the step.
    EXPECT_EQ(store.GetInt("f0u0", -1), 1);
    EXPECT_EQ(store.GetInt("guideIndex", -1), 3);
    EXPECT_FALSE(panel->inGuide);
    EXPECT_FALSE(Active(kHand));
    // A step of zero seconds runs a frame in which the copy can be removed, without moving the
    // game's time.
    world->Step(0.0f);
    EXPECT_EQ(world->Find("UIRootCanvas")->FindChild(kCopy), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A step that waits: the saved state it starts from, and what the player does to make
// its rule hold (pressing by path; empty when time alone does it).
struct WaitCase {
    int step;
    const char* what;
    std::function<void(MemoryStore&)> seed;
    std::vector<std::string> presses;
    // Zero means that the presses or the bought row meet the rule; the test then first plays three
    // seconds to prove that the step waits. A case met by time alone skips that wait, which would
    // itself meet the rule.
    float seconds;  // of play after the presses
    // A line bought through its row's buy button, which may be scrolled out of view.
    int buyRow = -1;
};

std::vector<WaitCase> WaitCases() {
    // Builds a seed from line levels and a wallet. The inner function keeps its own copy of the
    // levels, because it runs long after this call has returned.
    auto lines = [](std::vector<int> levels, const char* money) {
        return [levels, money](MemoryStore& s) {
            for (size_t i = 0; i < levels.size(); ++i) {
                if (levels[i] > 0) s.SetInt("f0u" + std::to_string(i), levels[i]);
            }
            s.SetString("money", money);
        };
    };
    // Each state is one action short of its rule. With 110 coins in the wallet, the farm's output
    // during the wait is collected to pass 120; a line at level 2 needs a single upgrade to reach
    // 3.
    return {
        {3, "the first coins on the farm", lines({1}, "0"), {}, 1.2f},
        {5, "120 coins in the wallet", lines({1}, "110"), {"FactoryPanel/Root/GetBtn"}, 0},
        {10, "line 1 at level 3", lines({2}, "1M"), {Row(0) + "/Open/UpgradeBtn"}, 0},
        {13, "a second line", lines({3}, "1M"), {Row(1) + "/Lock/OpenBtn"}, 0},
        {15, "line 2 at level 3", lines({3, 2}, "1M"), {Row(1) + "/Open/UpgradeBtn"}, 0},
        {17, "a third line", lines({3, 3}, "1M"), {Row(2) + "/Lock/OpenBtn"}, 0},
        {19,
         "all ten lines",
         [](MemoryStore& s) {
             // Nine lines are owned and the limit is ten, so row 9 is the one left to buy.
             s.SetInt("f0umax", 10);
             for (int i = 0; i < 9; ++i) s.SetInt("f0u" + std::to_string(i), 3);
             s.SetString("money", "1.00z");
         },
         {},
         0,
         9},
    };
}

TEST_F(GuideManagerTest, WaitingStepsShowOnlyOnceTheirConditionHolds) {
    for (const WaitCase& c : WaitCases()) {
        SCOPED_TRACE(std::to_string(c.step) + ": " + c.what);
        // The test framework sets up the fixture once per test, so each case tears it down and
        // builds it anew to start from an empty store. The last SetUp is matched by the
        // framework's own TearDown.
        TearDown();
        SetUp();
        Start(c.step, [&] { c.seed(store); });
        // Several production ticks (each asks the tutorial) without the condition.
        if (c.seconds == 0) Seconds(3);
        EXPECT_FALSE(panel->inGuide) << panel->curGuideData.id;
        EXPECT_FALSE(Active(kHand));
        EXPECT_FALSE(Active(kDialog));
        for (const std::string& path : c.presses) ASSERT_TRUE(Press(path)) << path;
        // Calls the row's handler directly, because a press by path could miss a row that is
        // scrolled out of view.
        if (c.buyRow >= 0) Object(Row(c.buyRow))->GetComponent<UnitItem>()->OnOpenBtnClick();
        // Within the next production tick (they come every other frame of a second).
        if (c.seconds > 0) {
            Frames(c.seconds);
        } else {
            Seconds(2);
        }
        EXPECT_TRUE(panel->inGuide);
        EXPECT_EQ(panel->curGuideData.id, c.step + 1);
        // Showing a step does not finish it: the saved number stays where it was until the player
        // acts.
        EXPECT_EQ(store.GetInt("guideIndex", -1), c.step);
    }
}

TEST_F(GuideManagerTest, TheMissionStepWaitsForAFinishedMissionOnTheMissionScreen) {
    // One line bought: the mission for a first line (slot 2) is finished.
    Start(9, [&] { SeedLines({1}); });
    Seconds(2);
    // A finished mission alone is not enough. The step also needs the mission screen open, as the
    // button it points at is there.
    EXPECT_FALSE(panel->inGuide);
    ASSERT_TRUE(Press(kMenu + "MissionBtn"));
    ASSERT_TRUE(Active(kHand));
    EXPECT_EQ(Target(),
              Object("MissionPanel/Root/Bg/Mission2/CollectBtn")->GetComponent<engine::Button>());
    // The copy claims the reward like the real button: five diamonds arrive, the mission is
    // recorded and the step is finished.
    ASSERT_TRUE(Press(kCopy));
    EXPECT_EQ(game->playerData->diamond, 5);
    EXPECT_EQ(store.GetInt("guideIndex", -1), 10);
    EXPECT_EQ(store.GetInt("m1f", -1), 1);
}

TEST_F(GuideManagerTest, TheMissionStepWaitsWhileNoMissionIsFinished) {
    // No line is bought, so no mission is finished, and opening the screen alone must not bring up
    // the step.
    Start(9);
    ASSERT_TRUE(Press(kMenu + "MissionBtn"));
    Seconds(2);
    EXPECT_FALSE(panel->inGuide);
    EXPECT_FALSE(Active(kHand));
}

TEST_F(GuideManagerTest, ACopyDoesWhatTheRealButtonDoes) {
    // Collect: the farm's coins move into the wallet.
    Start(4, [&] {
        SeedLines({1});
        store.SetString("f0um", "50");
    });
    ASSERT_TRUE(Active(kHand));
    EXPECT_EQ(Target(), Object("FactoryPanel/Root/GetBtn")->GetComponent<engine::Button>());
    ASSERT_TRUE(Press(kCopy));
    // Amounts are saved as text with two decimals, so the seeded "50" comes back as "50.00" in the
    // wallet.
    EXPECT_EQ(store.GetString("money", ""), "50.00");
    EXPECT_EQ(store.GetString("f0um", ""), "0.00");
    // The wallet holds less than 120: the next dialog waits.
    EXPECT_FALSE(panel->inGuide);

    // Upgrade: paid and raised exactly once.
    TearDown();
    SetUp();
    Start(6, [&] {
        SeedLines({1});
        store.SetString("money", "200");
    });
    ASSERT_TRUE(Press(kCopy));
    EXPECT_EQ(store.GetInt("f0u0", -1), 2);
    // The upgrade costs 120, so 200 leaves 80.00 while the level goes from 1 to 2.
    EXPECT_EQ(store.GetString("money", ""), "80.00");
}

TEST_F(GuideManagerTest, TheWheelStepsOpenTheWheelAndGiveTheFreeSpinOfSegmentFour) {
    Start(10, [&] { SeedLines({3}); });
    ASSERT_TRUE(Active(kHand));
    EXPECT_FALSE(Active(kMenu + "LuckWheelBtn"));  // revealed by its own step
    ASSERT_TRUE(Press(kCopy));
    auto* wheel = As<LuckWheelPanel>(game->luckWheelPanel);
    ASSERT_TRUE(wheel->IsShow());
    EXPECT_TRUE(wheel->isFree);
    EXPECT_TRUE(Active(kMenu + "LuckWheelBtn"));
    ASSERT_TRUE(DialogShows("guide12"));
    ASSERT_TRUE(Press(kDialogBtn));

    ASSERT_TRUE(Active(kHand));
    EXPECT_EQ(Target(), wheel->btnSpin.Get());
    // Queued before the press, because the spin draws its result from the next random number.
    random.Push(1);
    ASSERT_TRUE(Press(kCopy));
    EXPECT_EQ(store.GetInt("guideIndex", -1), 13);
    EXPECT_TRUE(wheel->isSpining);
    // Read before the spin pays out, as the prize is worked out from the farms' speed.
    const double rate = game->GetTotalFactorySpeed().AsDouble();
    // Long enough for the wheel to come to rest, which is when the prize is paid.
    Frames(3.1f);
    EXPECT_FALSE(wheel->isSpining);
    // The wallet started empty and farm output stays on the farm until it is collected, so the
    // balance is the prize alone: 5400 times the total speed.
    EXPECT_NEAR(game->playerData->money.AsDouble(), rate * 5400, 0.01);
    // From now on the wheel costs a video.
    EXPECT_FALSE(wheel->isFree);
    EXPECT_TRUE(Active("LuckWheelPanel/Root/Bg/SpinBtn/Video"));
}

TEST_F(GuideManagerTest, MenuButtonsAppearAsTheProgressPassesEachThreshold) {
    struct Case {
        int step;
        std::vector<bool> shown;  // mission, wheel, science, shop, achievement
    };
    // The steps come in pairs on either side of a threshold: 6 and 7 for missions, 10 and 11 for
    // the wheel, 13 and 14 for science, 15 and 16 for the shop, 17 and 18 for achievements. Step
    // 21 is the finished tutorial.
    const Case cases[] = {
        {0, {false, false, false, false, false}}, {6, {false, false, false, false, false}},
        {7, {true, false, false, false, false}},  {10, {true, false, false, false, false}},
        {11, {true, true, false, false, false}},  {13, {true, true, false, false, false}},
        {14, {true, true, true, false, false}},   {15, {true, true, true, false, false}},
        {16, {true, true, true, true, false}},    {17, {true, true, true, true, false}},
        {18, {true, true, true, true, true}},     {21, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        TearDown();
        SetUp();
        // No lines are seeded, so what the menu shows can come only from the saved step.
        Start(c.step);
        EXPECT_EQ(MenuShown(), c.shown);
    }
}

TEST_F(GuideManagerTest, AGameClosedDuringAStepShowsThatStepAgain) {
    // A dialog that was never tapped.
    Start(0);
    ASSERT_TRUE(DialogShows("guide1"));
    // The dialog was never tapped, so nothing was saved for it and the same one has to return.
    Restart();
    EXPECT_TRUE(DialogShows("guide1"));
    EXPECT_EQ(store.GetInt("guideIndex", -1), 0);

    // The shop's step: its button stays hidden until the step is done.
    TearDown();
    SetUp();
    // Two lines at level 3 already meet the rule of step 15, so the shop's hand step shows without
    // further play.
    Start(15, [&] { SeedLines({3, 3}); });
    ASSERT_TRUE(Active(kHand));
    EXPECT_FALSE(Active(kMenu + "ShopBtn"));
    Restart();
    ASSERT_TRUE(Active(kHand));
    // The target is still the real button although it is hidden; the copy is what the player can
    // press.
    EXPECT_EQ(Target(), main->shopBtn.Get());
    EXPECT_FALSE(Active(kMenu + "ShopBtn"));
    ASSERT_TRUE(Press(kCopy));
    EXPECT_EQ(store.GetInt("guideIndex", -1), 16);
    // The press moves the saved step to 16, which reveals the real button and brings up the next
    // dialog.
    EXPECT_TRUE(DialogShows("guide17"));
    EXPECT_TRUE(Active(kMenu + "ShopBtn"));
}

TEST_F(GuideManagerTest, TheWheelsFreeSpinStepAfterARestartOpensTheWheelFirst) {
    // The spin button belongs to the wheel's screen, which a fresh start does not have open. The
    // tutorial has to open it before the hand has anything to point at.
    Start(12, [&] { SeedLines({3}); });
    auto* wheel = As<LuckWheelPanel>(game->luckWheelPanel);
    EXPECT_TRUE(wheel->IsShow());
    ASSERT_TRUE(Active(kHand));
    EXPECT_EQ(Target(), wheel->btnSpin.Get());
}

TEST_F(GuideManagerTest, TheLastStepsEndTheTutorialForGood) {
    Start(19, [&] {
        // All ten lines are owned, so the rule of step 19 holds from the start and the hand goes
        // to the duck tab.
        store.SetInt("f0umax", 10);
        // The tenth line unlocked the duck farm, on the chicken farm's screen.
        for (int i = 0; i < 10; ++i) store.SetInt("f0u" + std::to_string(i), 1);
    });
    ASSERT_TRUE(Active(kHand));
    EXPECT_EQ(Target(), Object("FactoryPanel/Root/Tabs/DuckTab")->GetComponent<engine::Button>());
    ASSERT_TRUE(Press(kCopy));
    auto* farm = As<IFactoryPanel>(game->factoryPanel);
    EXPECT_EQ(farm->CurFactoryType(), FactoryType::Duck);
    ASSERT_TRUE(DialogShows("guide21"));
    ASSERT_TRUE(Press(kDialogBtn));
    EXPECT_EQ(store.GetInt("guideIndex", -1), 21);
    EXPECT_FALSE(panel->inGuide);

    // Over: every further trigger shows nothing and keeps all five buttons.
    Seconds(3);
    // Asks once more directly, on top of the requests that production makes during the three
    // seconds before.
    guide->TriggerGuide();
    EXPECT_FALSE(panel->inGuide);
    EXPECT_FALSE(Active(kDialog));
    EXPECT_FALSE(Active(kHand));
    EXPECT_EQ(MenuShown(), std::vector<bool>(5, true));
    EXPECT_EQ(store.GetInt("guideIndex", -1), 21);
}

TEST_F(GuideManagerTest, ProgressNeverGoesBack) {
    Start(21);
    // A number below the current one is ignored, both in memory and in the store, so a late call
    // for an earlier step cannot replay the tutorial.
    guide->UpdateCurGuide(5);
    EXPECT_EQ(guide->curGuideIndex, 21);
    EXPECT_EQ(store.GetInt("guideIndex", -1), 21);
}

TEST_F(GuideManagerTest, ASavedStepBelowTheFirstStartsTheTutorialOver) {
    Start(-3);
    EXPECT_EQ(guide->curGuideIndex, 0);
    EXPECT_TRUE(DialogShows("guide1"));
    // The bad value is reported exactly once, with both the number found and the one used in its
    // place.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"guideIndex\" is -3"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("read as 0"), std::string::npos) << errors[0];
}

TEST_F(GuideManagerTest, DialogsReadInTheLanguageOfTheStart) {
    store.SetString("systemLanguage", "Chinese");
    store.SetInt("guideIndex", 0);
    Boot();
    Frames(0.3f);
    // Position 0 means that the dialog begins with this greeting; the rest of its text is left
    // open.
    EXPECT_EQ(TextAt(kDialogText).find("欢迎来到你的农场"), 0u);
    EXPECT_EQ(TextAt("GuidePanel/DialogRoot/Box/Hint"), "点击任意处继续");
}

// ----- hints between the steps

struct HintCase {
    int step;
    std::vector<int> lines;  // levels of the chicken farm's lines
    const char* money;
    std::string label;
    // What the player has against what the step needs, in coins, levels or lines. Empty when there
    // is nothing to count, as for the missions.
    std::string progress;
    std::string pointsAt;  // the button under the hand; empty for no hand
};

TEST_F(GuideManagerTest, AWaitingStepHintsAtWhatItNeedsOnceThePlayerIsIdle) {
    const std::string collect = "FactoryPanel/Root/GetBtn";
    const std::vector<HintCase> cases = {
        {5, {1}, "11.20", "Collect again", "11.20 / 120", collect},
        {10, {2}, "0", "Upgrade line 1 to level 3", "2 / 3", collect},
        {10, {2}, "300", "Upgrade line 1 to level 3", "2 / 3", Row(0) + "/Open/UpgradeBtn"},
        {13, {3}, "72.92K", "Buy line 2", "72.92K / 8K", Row(1) + "/Lock/OpenBtn"},
        {15, {3, 2}, "10", "Upgrade line 2 to level 3", "2 / 3", collect},
        {17, {3, 3}, "57.72K", "Buy line 3", "57.72K / 140K", collect},
        {19, {3, 3, 1}, "1T", "Buy all ten lines", "3 / 10", Row(3) + "/Lock/OpenBtn"},
    };
    // After a restart at the mission step the mission screen is closed: open it.
    const HintCase missions{
        9, {1}, "0", "Open Missions and claim the finished one", "", kMenu + "MissionBtn"};
    std::vector<HintCase> all = cases;
    all.push_back(missions);
    for (const HintCase& c : all) {
        SCOPED_TRACE(std::to_string(c.step) + " with " + c.money);
        TearDown();
        SetUp();
        Start(c.step, [&] {
            SeedLines(c.lines);
            store.SetString("money", c.money);
        });
        // Start has already played 0.3 s, so this stops about 0.7 s before the idle time is up.
        Frames(GuideHint::kIdleSeconds - 1);
        EXPECT_FALSE(Active(kHint)) << "not while the player may still act";
        // The hint is brought up to date only at intervals, so it may appear up to one refresh
        // after the idle time ends. The extra tenth covers rounding.
        Frames(1 + GuideHint::kRefreshSeconds + 0.1f);
        ASSERT_TRUE(Active(kHint));
        EXPECT_EQ(TextAt(kHintLabel), c.label);
        EXPECT_EQ(TextAt(kHintProgress), c.progress);
        // The position checks that follow need a button to compare with, and each case here names
        // one.
        ASSERT_EQ(Active(kHintHand), !c.pointsAt.empty());
        const engine::Vector3 tip = Object(kHintHand)->position();
        const engine::Vector3 button = Object(c.pointsAt)->position();
        EXPECT_NEAR(tip.x, button.x, 0.5f);
        EXPECT_NEAR(tip.y, button.y, 0.5f);
        // Nothing of it takes a press: the button under the hand is pressed as ever.
        EXPECT_EQ(world->pointerDispatcher().Raycast({tip.x, tip.y})->IsChildOf(Object(c.pointsAt)),
                  true);
        // Clear of the coin and diamond counters at the top.
        const engine::Rect box = Object(kHint + "/Box")->rectTransform()->WorldRect();
        const engine::Rect counters = Object("MainPanel/Root/TopBar")->rectTransform()->WorldRect();
        // Heights grow upwards, so the top edge of the hint's box lying under the bar's lower edge
        // means that the two do not overlap.
        EXPECT_LT(box.y + box.height, counters.y);
    }
}

TEST_F(GuideManagerTest, TheHandOnAMenuButtonLeavesTheCountersInSight) {
    // The comparisons are strict, so rectangles that merely share an edge do not count as
    // overlapping.
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    // Each step comes with line levels that already meet its rule, so that its hand shows without
    // any presses.
    const std::vector<std::pair<int, std::vector<int>>> steps = {
        {7, {1}}, {10, {3}}, {13, {3, 1}}, {15, {3, 3}}, {17, {3, 3, 1}}};
    for (const auto& [step, lines] : steps) {
        SCOPED_TRACE(step);
        TearDown();
        SetUp();
        // The levels are captured under a new name because a name from a structured binding cannot
        // be captured directly before C++20. The reference is enough, as Start runs the seed
        // before it returns.
        Start(step, [&, &l = lines] { SeedLines(l); });
        Seconds(2);
        ASSERT_TRUE(Active(kHand));
        Frames(0.5f);  // the hand has moved to its button
        // Measures the picture of the hand, since that is what would cover a counter; the
        // fingertip is only a point.
        const engine::Rect hand =
            Object("GuidePanel/HandRoot/Hand/Picture")->rectTransform()->WorldRect();
        for (const char* counter : {"MoneyBtn", "DiamondBtn"}) {
            const engine::Rect r = Object(std::string("MainPanel/Root/TopBar/") + counter)
                                       ->rectTransform()
                                       ->WorldRect();
            EXPECT_FALSE(overlap(hand, r)) << counter;
        }
    }
}

TEST_F(GuideManagerTest, AHintGoesAtATouchAndWhenItsStepShows) {
    // With 100 of the 120 coins the step is still waiting, which is when a hint may show.
    Start(5, [&] {
        SeedLines({1});
        store.SetString("money", "100");
    });
    Frames(GuideHint::kIdleSeconds + 1);
    ASSERT_TRUE(Active(kHint));
    // Clicks a corner and not the hinted button: the touch itself restarts the idle time, whatever
    // the player does with it.
    world->pointerDispatcher().Click({10, 10});
    Frames(0.1f);
    EXPECT_FALSE(Active(kHint)) << "a touch ends the idle time";
    // The hint is not used up by the touch and returns after another full idle time.
    Frames(GuideHint::kIdleSeconds + 1);
    ASSERT_TRUE(Active(kHint));

    // The farm has produced all through both idle times, so collecting lifts the 100 coins past
    // 120 and the waiting dialog shows.
    ASSERT_TRUE(Press("FactoryPanel/Root/GetBtn"));
    Seconds(2);
    EXPECT_TRUE(DialogShows("guide6"));
    Frames(GuideHint::kIdleSeconds + 1);
    EXPECT_FALSE(Active(kHint)) << "never beside a step on screen";
}

TEST_F(GuideManagerTest, NoHintOverAScreenNorAfterTheTutorial) {
    // The same state brings up a hint in the cases above, so here only the open mission screen can
    // hold it back.
    Start(10, [&] { SeedLines({2}); });
    ASSERT_TRUE(Press(kMenu + "MissionBtn"));
    Frames(GuideHint::kIdleSeconds + 1);
    EXPECT_FALSE(Active(kHint)) << "the mission screen has the player's attention";

    TearDown();
    SetUp();
    // The line is still at level 2, but with step 21 saved there is no step left to hint at.
    Start(21, [&] { SeedLines({2}); });
    Frames(GuideHint::kIdleSeconds + 1);
    EXPECT_FALSE(Active(kHint));
}

TEST_F(GuideManagerTest, HintsSpeakThePlayersLanguage) {
    struct Case {
        const char* language;
        std::string label;
    };
    for (const Case& c : {Case{"Chinese", "把第1条生产线升到3级"},
                          Case{"ChineseTraditional", "把第1條生產線升到3級"}}) {
        // The scene is started afresh for each language, as the language is taken from the saved
        // setting at the start.
        TearDown();
        SetUp();
        Start(10, [&] {
            SeedLines({2});
            store.SetString("systemLanguage", c.language);
        });
        Frames(GuideHint::kIdleSeconds + 1);
        ASSERT_TRUE(Active(kHint)) << c.language;
        // The line number and the level are put into each language's own sentence, so both 1 and 3
        // have to land in the right place.
        EXPECT_EQ(TextAt(kHintLabel), c.label);
    }
}

}  // namespace
}  // namespace zorbel::testing
