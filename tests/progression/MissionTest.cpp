// Missions in the real main scene: the three slots and their rotation, targets and
// rewards by kind and level, progress fed by the game's own events (lines bought, coins
// earned and spent, farm stages, play time) and the mission screen that collects them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MainSceneFixture.h"
#include "economy/BigAmount.h"
#include "economy/FactoryData.h"
#include "platform/engine/Image.h"
#include "progression/FlyCoin.h"
#include "progression/MissionData.h"
#include "progression/MissionItem.h"
#include "progression/MissionManager.h"
#include "progression/MissionPanel.h"
#include "support/ActionCommits.h"
#include "ui/Util.h"

namespace zorbel::testing {
namespace {

using MT = MissionType;

// Object() looks these paths up under UIRootCanvas, so they start at the panel and not at the
// scene root. The count is a child of the red point, and tests read it only while the badge is
// lit.
const char* const kBadge = "MainPanel/Root/TopBar/Menu/MissionBtn/RedPoint";
const char* const kBadgeCount = "MainPanel/Root/TopBar/Menu/MissionBtn/RedPoint/Count";
// The buy button sits in the Lock part of the line's row. A test that starts with the line already
// owned must press a button under Unit0/Open instead, as the wallet test does for its upgrade.
const char* const kFirstLineBuy = "FactoryPanel/Root/List/Viewport/Content/Unit0/Lock/OpenBtn";

// Slots are numbered from 1, as in the scene's object names. Row(2, "Bar/Fill") gives
// "MissionPanel/Root/Bg/Mission2/Bar/Fill", and Row(2) alone gives the row object with no trailing
// slash.
std::string Row(int slot, const std::string& rest = "") {
    return "MissionPanel/Root/Bg/Mission" + std::to_string(slot) + (rest.empty() ? "" : "/" + rest);
}

// Each scene test works in the same order: put the saved state into the store, call BootGame(),
// act through real button presses or the clock, then check the mission slots, the store and the
// screen. Values stored after the boot would come too late to shape the missions the scene starts
// with.
class MissionTest : public MainSceneFixture {
protected:
    // The language is fixed before any boot because the tests compare whole English sentences.
    void SetUp() override {
        MainSceneFixture::SetUp();
        store.SetString("systemLanguage", "English");
    }
    // Boot() runs one frame of zero length, so the managers have started but no play time has been
    // counted when a test takes its first reading.
    void BootGame() {
        Boot();
        missions = world->FindObjectOfType<MissionManager>();
        ASSERT_NE(missions, nullptr);
    }
    // Starts the game again on the same store and clock, so only what was saved survives. The old
    // world is destroyed before the new one is built; assigning the new one directly would leave
    // both alive for a moment. BootGame() renews game, main and missions, but screen still points
    // into the old world until OpenScreen() is called again.
    void Restart() {
        world.reset();
        world = std::make_unique<engine::World>();
        world->RegisterScene("Main", BuildMainScene);
        BootGame();
    }
    // Takes a slot number from 1 to 3 and needs BootGame() first, as missions is null until then.
    // Tests fetch the slot anew for each check, since collecting puts another mission in it.
    const MissionData& Slot(int id) { return *missions->Slot(id); }
    // Goes through the menu button like a player, so it needs the main screen uncovered. It also
    // sets screen, which tests must not use before this call.
    void OpenScreen() {
        ASSERT_TRUE(Press("MainPanel/Root/TopBar/Menu/MissionBtn"));
        screen = world->FindObjectOfType<MissionPanel>(true);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->IsShow());
    }
    engine::Color CollectTint(int slot) {
        return Object(Row(slot, "CollectBtn"))->GetComponent<engine::Image>()->color;
    }
    float Bar(int slot) {
        return Object(Row(slot, "Bar/Fill"))->GetComponent<engine::Image>()->fillAmount();
    }
    // Counts the direct children of the coin layer that are named "FlyCoin"; each match adds 1. A
    // successful collection is expected to add one, a refused one none.
    int Bursts() {
        engine::GameObject* layer = Object("FlyCoinPanel");
        int n = 0;
        for (size_t i = 0; i < layer->childCount(); ++i) n += layer->child(i)->name() == "FlyCoin";
        return n;
    }

    // Both pointers are borrowed from the world, which owns the objects, and are valid only as
    // long as that world lives.
    MissionManager* missions = nullptr;
    MissionPanel* screen = nullptr;
};

// ----- targets and rewards -----------------------------------------------------------

TEST(MissionKinds, TargetsAndRewardsFollowTheKindAndLevel) {
    // Coin targets are a base times a power of ten, with six bases taken in turn. Level 1 spends
    // 256 x 10 = 2.56K and level 7 uses the same base again, 256 x 10^7 = 2.56B. Earning targets
    // have two more zeros: 678 x 10^3 = 678K at level 1. Play time and its reward repeat every
    // four levels, so level 5 matches level 1.
    const struct {
        int level;
        int factoryUnits;
        const char* useCoin;
        const char* getCoin;
        int playTime, playReward, getReward;
    } cases[] = {
        {1, 1, "2.56K", "678K", 300, 8, 7},   {2, 5, "72K", "120K", 420, 7, 7},
        {3, 8, "22K", "32.10M", 360, 6, 6},   {4, 10, "3.30M", "869M", 480, 5, 5},
        {5, 5, "68.80M", "6.88B", 300, 8, 7}, {6, 8, "128M", "99.90B", 420, 7, 7},
        {7, 10, "2.56B", "678B", 360, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(MissionManager::GetFactoryCount(c.level), c.level + 1);
        EXPECT_EQ(MissionManager::GetFactoryCountReward(c.level), 8);
        EXPECT_EQ(MissionManager::GetFactoryUnitCount(c.level), c.factoryUnits);
        EXPECT_EQ(MissionManager::GetUseCoinCount(c.level).ToString(), c.useCoin);
        EXPECT_EQ(MissionManager::GetUseCoinReward(c.level), 6);
        EXPECT_EQ(MissionManager::GetGetCoinCount(c.level).ToString(), c.getCoin);
        EXPECT_EQ(MissionManager::GetGetCoinReward(c.level), c.getReward);
        EXPECT_EQ(MissionManager::GetPlayTime(c.level), c.playTime);
        EXPECT_EQ(MissionManager::GetPlayTimeReward(c.level), c.playReward);
    }
    // Coin targets do not grow steadily: level 3 asks less than level 2.
    EXPECT_LT(MissionManager::GetUseCoinCount(3), MissionManager::GetUseCoinCount(2));
}

TEST(MissionKinds, LineMissionsMoveFromFarmToFarmAsTheStagesAreReached) {
    // The rows sit on the borders between stages: 4 to 5, 7 to 8 and 10 to 11. The first stage
    // spans four levels and the next two span three each. Stages run through the three farms in
    // turn, so stage 3 is the chicken farm again, one farm level higher.
    const struct {
        int level;
        FactoryType farm;
        int stage;
    } cases[] = {
        {1, FactoryType::Chicken, 0},  {4, FactoryType::Chicken, 0}, {5, FactoryType::Duck, 1},
        {7, FactoryType::Duck, 1},     {8, FactoryType::Goose, 2},   {10, FactoryType::Goose, 2},
        {11, FactoryType::Chicken, 3}, {14, FactoryType::Duck, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(MissionManager::GetFactoryUnitCountFactoryType(c.level), c.farm);
        EXPECT_EQ(MissionManager::GetFactoryUnitCountFactoryIndex(c.level), c.stage);
    }
}

TEST(MissionKinds, CoinTargetsBeyondSinglePrecisionStayFiniteAndGrow) {
    // 10^39 no longer fits a float; the target must neither vanish nor saturate: it stays
    // base x 10^level (UseCoin) and base x 10^(level + 2) (GetCoin).
    auto log10Of = [](const BigAmount& a) { return 3.0 * a.magnitude + std::log10(a.coefficient); };
    // Indexed by level % 6, so the first entry serves levels 6, 12, 60 and so on. For level 39 the
    // index is 3, and the spending target is 22 x 10^39, whose logarithm is about 40.34.
    const double useBase[] = {128, 256, 720, 22, 330, 688};
    const double getBase[] = {999, 678, 12, 321, 869, 688};
    for (int level : {38, 39, 40, 60, 200}) {
        SCOPED_TRACE(level);
        // Comparing logarithms makes the tolerance relative: 1e-3 here allows about 0.23% at any
        // size, where a fixed difference would mean nothing across 160 powers of ten.
        EXPECT_NEAR(log10Of(MissionManager::GetUseCoinCount(level)),
                    std::log10(useBase[level % 6]) + level, 1e-3);
        EXPECT_NEAR(log10Of(MissionManager::GetGetCoinCount(level)),
                    std::log10(getBase[level % 6]) + level + 2, 1e-3);
    }
}

// ----- slots and rotation ------------------------------------------------------------

TEST_F(MissionTest, AFirstStartOffersAFarmALineAndCoins) {
    BootGame();
    EXPECT_EQ(Slot(1).missionType, MT::FactoryCount);
    EXPECT_EQ(Slot(1).targetInt, 2);
    EXPECT_EQ(Slot(1).displayStr, "Build the Duck Farm, your second farm");
    EXPECT_EQ(Slot(2).missionType, MT::FactoryUnitCount);
    EXPECT_EQ(Slot(2).targetInt, 1);
    EXPECT_EQ(Slot(2).displayStr, "Own 1 line on the Chicken Farm");
    EXPECT_EQ(Slot(3).missionType, MT::GetCoin);
    EXPECT_EQ(Slot(3).targetBigNum.ToString(), "678K");
    EXPECT_EQ(Slot(3).rewardCount, 7);
    EXPECT_EQ(Slot(3).displayStr, "Earn 678K coins");
    // The keys mid1t to mid3t hold the kind of mission in each slot as a number. The default of -1
    // keeps a key that was never written from passing as kind 0, the farm mission.
    EXPECT_EQ(store.GetInt("mid1t", -1), 0);
    EXPECT_EQ(store.GetInt("mid2t", -1), 1);
    EXPECT_EQ(store.GetInt("mid3t", -1), 3);
    EXPECT_FALSE(Active(kBadge));
}

TEST_F(MissionTest, ALineMissionOfAFarmNotYetReachedIsSkipped) {
    // m1f counts the collected missions of kind 1, and the next level is one more than that count.
    store.SetInt("m1f", 4);  // the next line mission is level 5: the duck farm's
    BootGame();
    EXPECT_EQ(Slot(1).missionType, MT::FactoryCount);
    // With the line mission passed over, the coin missions move up: earning takes slot 2 and
    // spending fills slot 3.
    EXPECT_EQ(Slot(2).missionType, MT::GetCoin);
    EXPECT_EQ(Slot(3).missionType, MT::UseCoin);
    EXPECT_EQ(Slot(3).targetBigNum.ToString(), "2.56K");
    EXPECT_EQ(Slot(3).rewardCount, 6);
}

TEST_F(MissionTest, ASlotWithAnUnknownKindGetsANewMission) {
    // 9 matches no mission kind. The slot must be refilled and saved, with a single error that
    // names the key and the value, so that the other two slots raise none.
    store.SetInt("mid1t", 9);
    BootGame();
    EXPECT_EQ(Slot(1).missionType, MT::FactoryCount);
    EXPECT_EQ(store.GetInt("mid1t", -1), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"mid1t\" is 9"), std::string::npos) << errors[0];
}

// ----- progress from the game's events -----------------------------------------------

TEST_F(MissionTest, BuyingTheFirstLineFinishesTheLineMissionAndLightsTheBadge) {
    BootGame();
    EXPECT_EQ(Slot(2).curInt, 0);
    ASSERT_TRUE(Press(kFirstLineBuy));
    EXPECT_EQ(Slot(2).curInt, 1);
    EXPECT_TRUE(Slot(2).finished);
    EXPECT_TRUE(Active(kBadge));
    EXPECT_EQ(TextAt(kBadgeCount), "1");
}

TEST_F(MissionTest, CoinsEarnedAndSpentCountFromTheRealWallet) {
    store.SetInt("mid1t", 0);
    store.SetInt("mid2t", 2);  // UseCoin in slot 2 beside GetCoin in slot 3
    store.SetInt("mid3t", 3);
    // One line is owned, with 3K waiting to be collected. The wallet goes from 100 to 3,100 by
    // collecting and to 2,980 after the upgrade, so the later payment of 10^9 has to be refused.
    store.SetInt("f0u0", 1);
    store.SetString("f0um", "3K");
    store.SetString("money", "100");
    BootGame();
    ASSERT_EQ(Slot(2).missionType, MT::UseCoin);
    ASSERT_TRUE(Press("FactoryPanel/Root/GetBtn"));  // 3K collected
    // Only the 3K collected counts; the 100 already in the wallet at the start is not treated as
    // earned.
    EXPECT_EQ(Slot(3).curBigNum.ToString(), "3K");
    EXPECT_EQ(store.GetString("mid3curB", ""), "3K");
    EXPECT_TRUE(Slot(2).curBigNum.IsZero());

    // Line 1 costs 8K... too much; the upgrade of line 0 to level 2 costs 120.
    ASSERT_TRUE(Press("FactoryPanel/Root/List/Viewport/Content/Unit0/Open/UpgradeBtn"));
    EXPECT_EQ(Slot(2).curBigNum.ToString(), "120.00");
    EXPECT_EQ(store.GetString("mid2curB", ""), "120.00");
    // A refused payment is no spending.
    EXPECT_FALSE(game->UseMoney(BigAmount(1e9)));
    EXPECT_EQ(Slot(2).curBigNum.ToString(), "120.00");

    // Progress is kept across a restart and finishes the mission past its target.
    Restart();
    EXPECT_EQ(Slot(2).curBigNum.ToString(), "120.00");
    // The wallet needs topping up before 2,500 can be spent. Spending then totals 120 + 2,500 =
    // 2,620 against a target of 2,560, so the progress fraction is about 1.02 and is not cut off
    // at 1.
    game->AddMoney(BigAmount(5000));
    EXPECT_TRUE(game->UseMoney(BigAmount(2500)));
    EXPECT_TRUE(Slot(2).finished);
    EXPECT_GT(Slot(2).BarProgress(), 1.0f);
}

TEST_F(MissionTest, AFinishedLevelUpFinishesTheFarmStageMission) {
    // Three farms open; the chicken farm's level-up timer ran out while the game was closed.
    store.SetInt("m0f", 2);  // the farm mission of level 3: the chicken farm's second level
    // The index counts from 0, so 2 means three farms reached. That is the 3 expected as progress
    // below, against a target of 3 + 1 = 4 for level 3.
    store.SetInt("maxFactoryIndex", 2);
    for (int t = 1; t <= 2; ++t) {
        const std::string farm = std::to_string(t);
        store.SetInt("factory" + farm + "index", t);
        store.SetInt("f" + farm + "isOpen", 1);
    }
    store.SetInt("f0umax", 10);
    for (int i = 0; i < 10; ++i) store.SetInt("f0u" + std::to_string(i), 1);
    store.SetInt("f0cdIng", 1);
    // The stored time is the moment the level-up ends, here five seconds ago, and f0cdIng marks it
    // as still running. Loading the scene does not complete it, which is why the mission is still
    // unfinished after the boot.
    store.SetString("f0cdTime", std::to_string(Util::NowSeconds() - 5));
    BootGame();
    ASSERT_EQ(Slot(1).missionType, MT::FactoryCount);
    EXPECT_EQ(Slot(1).targetInt, 4);
    EXPECT_EQ(Slot(1).curInt, 3);
    EXPECT_EQ(Slot(1).displayStr, "Raise the Chicken Farm to level 2");
    EXPECT_FALSE(Slot(1).finished);

    // The chicken farm shown: its level-up completes and reports the new stage.
    ASSERT_TRUE(Press("FactoryPanel/Root/Tabs/ChickenTab"));
    // The chicken farm goes from stage 0 to stage 3, because stages 1 and 2 belong to the other
    // two farms. Stage 3 counts as 4 in the mission's progress, which meets the target.
    EXPECT_EQ(store.GetInt("factory0index", 0), 3);
    EXPECT_EQ(Slot(1).curInt, 4);
    EXPECT_TRUE(Slot(1).finished);
    EXPECT_EQ(TextAt(kBadgeCount), "2");  // with the line mission finished from the start
}

TEST_F(MissionTest, PlayTimeCountsEverySecondAndSurvivesARestart) {
    store.SetInt("mid3t", 4);
    BootGame();
    ASSERT_EQ(Slot(3).missionType, MT::PlayTime);
    EXPECT_EQ(Slot(3).targetInt, 300);
    EXPECT_EQ(Slot(3).displayStr, "Play for 5 minutes");
    Seconds(120);
    // Progress is saved by mission kind, not by slot: this mission is in slot 3, but play time is
    // kind 4, so its key is mid4curI. The mid1t to mid3t keys, in contrast, go by slot.
    EXPECT_EQ(store.GetInt("mid4curI", 0), 120);
    Restart();
    EXPECT_EQ(Slot(3).curInt, 120);
    // 120 s from before the restart and 179 s now make 299, one short of the target, so the next
    // second must be the one that finishes it.
    Seconds(179);
    EXPECT_FALSE(Slot(3).finished);
    Seconds(1);
    EXPECT_TRUE(Slot(3).finished);
    EXPECT_TRUE(Active(kBadge));
}

// ----- the mission screen ------------------------------------------------------------

TEST_F(MissionTest, CollectingPaysDiamondsAndShowsTheNextMissionInTheSameRow) {
    BootGame();
    ASSERT_TRUE(Press(kFirstLineBuy));
    OpenScreen();
    EXPECT_EQ(TextAt("MissionPanel/Root/Bg/Title"), "Missions");
    EXPECT_EQ(TextAt(Row(2, "Text")), "Own 1 line on the Chicken Farm");
    EXPECT_EQ(TextAt(Row(2, "Reward/Count")), "5");
    EXPECT_EQ(TextAt(Row(2, "CollectBtn/Text")), "Collect");
    EXPECT_EQ(CollectTint(2), screen->missionItem2->colorFinished);
    EXPECT_EQ(CollectTint(1), screen->missionItem1->colorNormal);
    EXPECT_FLOAT_EQ(Bar(2), 1.0f);
    EXPECT_EQ(screen->canGetBtn.Get(), screen->missionItem2->collectBtn.Get());

    ASSERT_TRUE(Press(Row(2, "CollectBtn")));
    EXPECT_EQ(game->playerData->diamond, 5);
    EXPECT_EQ(store.GetInt("diamondCount", 0), 5);
    EXPECT_EQ(store.GetInt("m1f", 0), 1);
    EXPECT_EQ(store.GetInt("mid2t", -1), 1);  // the next line mission, level 2
    EXPECT_EQ(Slot(2).missionLevel, 2);
    EXPECT_EQ(TextAt(Row(2, "Text")), "Own 5 lines on the Chicken Farm");
    // Line missions measure what the farm owns now, so the line bought for level 1 counts again
    // towards level 2: 1 of 5.
    EXPECT_FLOAT_EQ(Bar(2), 1.0f / 5);
    EXPECT_EQ(CollectTint(2), screen->missionItem2->colorNormal);
    EXPECT_EQ(Bursts(), 1);
    // Collecting alone leaves the badge; closing the screen refreshes it.
    EXPECT_TRUE(Active(kBadge));
    ASSERT_TRUE(Press("MissionPanel/Root/Bg/CloseBtn"));
    EXPECT_FALSE(screen->IsShow());
    EXPECT_FALSE(Active(kBadge));
}

TEST_F(MissionTest, CollectingSavesTheRewardAndTheNextMissionTogether) {
    BootGame();
    ASSERT_TRUE(Press(kFirstLineBuy));
    OpenScreen();
    // The check of m1f afterwards shows that the press really collected. A failed assertion inside
    // the lambda would leave only the lambda, not the test.
    EXPECT_TRUE(SavedWhole(store, [&] { ASSERT_TRUE(Press(Row(2, "CollectBtn"))); }));
    EXPECT_EQ(store.GetInt("m1f", 0), 1);
}

TEST_F(MissionTest, AnUnfinishedMissionCannotBeCollected) {
    BootGame();
    OpenScreen();
    // The press itself succeeds because the button is hit even for an unfinished mission. The
    // unchanged diamonds, mission and counter therefore show that the click was refused, not that
    // it missed.
    ASSERT_TRUE(Press(Row(1, "CollectBtn")));
    EXPECT_EQ(game->playerData->diamond, 0);
    EXPECT_EQ(Slot(1).missionType, MT::FactoryCount);
    EXPECT_EQ(store.GetInt("m0f", 0), 0);
    EXPECT_EQ(Bursts(), 0);
    EXPECT_EQ(screen->canGetBtn.Get(), nullptr);
}

TEST_F(MissionTest, AReplacementAlreadyReachedIsFinishedAtOnceAndBecomesTheGuidesButton) {
    // Three farms already satisfy both the level 1 target of 2 and the level 2 target of 3, so the
    // mission that replaces the collected one is complete the moment it appears.
    store.SetInt("maxFactoryIndex", 2);  // the goose farm is open
    BootGame();
    ASSERT_TRUE(Slot(1).finished);
    OpenScreen();
    ASSERT_TRUE(Press(Row(1, "CollectBtn")));
    EXPECT_EQ(game->playerData->diamond, 8);
    EXPECT_EQ(Slot(1).missionType, MT::FactoryCount);
    EXPECT_EQ(Slot(1).targetInt, 3);
    EXPECT_EQ(TextAt(Row(1, "Text")), "Build the Goose Farm, your third farm");
    EXPECT_TRUE(Slot(1).finished);
    EXPECT_EQ(CollectTint(1), screen->missionItem1->colorFinished);
    EXPECT_EQ(screen->canGetBtn.Get(), screen->missionItem1->collectBtn.Get());
}

TEST_F(MissionTest, WithTwoMissionsFinishedTheGuidePointsAtTheLastOne) {
    // Two farms meet the farm mission in slot 1, and the stored 1T meets the coin mission in slot
    // 3. No line is owned, so slot 2 stays open between them.
    store.SetInt("maxFactoryIndex", 1);
    store.SetString("mid3curB", "1T");  // more than 678K already earned
    BootGame();
    ASSERT_TRUE(Slot(1).finished && Slot(3).finished && !Slot(2).finished);
    EXPECT_EQ(TextAt(kBadgeCount), "2");
    OpenScreen();
    EXPECT_EQ(screen->canGetBtn.Get(), screen->missionItem3->collectBtn.Get());
    EXPECT_GT(Bar(3), 1.0f - 1e-6f);  // the bar is full (the fraction is above 1)
}

TEST_F(MissionTest, CollectingACoinMissionStartsTheNextOneFromZero) {
    // 22K above the level 1 target of 678K. The surplus must not be carried over: the level 2
    // mission asks for 120K and starts from zero, also after a restart.
    store.SetString("mid3curB", "700K");
    BootGame();
    ASSERT_TRUE(Slot(3).finished);
    OpenScreen();
    ASSERT_TRUE(Press(Row(3, "CollectBtn")));
    EXPECT_EQ(game->playerData->diamond, 7);
    EXPECT_EQ(store.GetString("mid3curB", "x"), "");
    EXPECT_EQ(Slot(3).missionType, MT::GetCoin);
    EXPECT_EQ(Slot(3).missionLevel, 2);
    EXPECT_TRUE(Slot(3).curBigNum.IsZero());
    EXPECT_EQ(TextAt(Row(3, "Text")), "Earn 120K coins");
    Restart();
    EXPECT_EQ(Slot(3).missionLevel, 2);
    EXPECT_TRUE(Slot(3).curBigNum.IsZero());
}

TEST_F(MissionTest, APlayTimeRowMovesEverySecondWhileTheScreenIsShown) {
    store.SetInt("mid3t", 4);
    // Three seconds short of the 300 needed, so the row can be watched moving, hidden and finished
    // within a few steps.
    store.SetInt("mid4curI", 297);
    BootGame();
    OpenScreen();
    EXPECT_FLOAT_EQ(Bar(3), 297.0f / 300);
    Seconds(1);
    EXPECT_FLOAT_EQ(Bar(3), 298.0f / 300);
    // The same row is checked before, during and after the screen is closed; closing hides the
    // screen and does not destroy its rows.
    auto* row = screen->missionItem3.Get();
    EXPECT_TRUE(row->IsInvoking("UpdateItem"));

    // Hidden: the row stops refreshing, the mission goes on counting.
    ASSERT_TRUE(Press("MissionPanel/Root/Bg/CloseBtn"));
    EXPECT_FALSE(row->IsInvoking("UpdateItem"));
    Seconds(1);
    // The bar keeps the last value drawn while the mission itself has gone on to 299.
    EXPECT_FLOAT_EQ(Bar(3), 298.0f / 300);
    EXPECT_EQ(Slot(3).curInt, 299);

    OpenScreen();
    // The first second takes the mission from 299 to 300. After the second one the row must have
    // stopped its own repeating refresh, though the screen is still shown.
    Seconds(2);
    EXPECT_TRUE(Slot(3).finished);
    EXPECT_FALSE(row->IsInvoking("UpdateItem"));
    EXPECT_EQ(CollectTint(3), row->colorFinished);
}

TEST_F(MissionTest, EveryKindOfGoalFollowsALanguageSwitch) {
    // Two farm missions collected puts slot 1 at level 3, whose target of 4 is reached by raising
    // a farm, not by building one. This brings up the other wording of that kind.
    store.SetInt("m0f", 2);  // the farm-stage mission at level 3: raise a farm
    store.SetInt("mid3t", 4);
    BootGame();
    const struct {
        int slot;
        const char* english;
        const char* chinese;
    } rows[] = {
        {1, "Raise the Chicken Farm to level 2", "将养鸡场升到2级"},
        {2, "Own 1 line on the Chicken Farm", "养鸡场拥有1条生产线"},
        {3, "Play for 5 minutes", "累计游戏5分钟"},
    };
    OpenScreen();
    // Reading the English first proves that the Chinese found later comes from the switch.
    for (const auto& row : rows) EXPECT_EQ(TextAt(Row(row.slot, "Text")), row.english);
    // Presses are hit-tested, so the mission screen is closed before the settings button behind it
    // is used.
    ASSERT_TRUE(Press("MissionPanel/Root/Bg/CloseBtn"));

    world->Step(1.0f / 30);
    ASSERT_TRUE(Press("MainPanel/Root/TopBar/SettingBtn"));
    world->Step(1.0f / 30);
    ASSERT_TRUE(Press("SettingPanel/Root/Bg/Languages/Chinese"));
    // A label on the main screen confirms that the switch took effect, so a wrong mission text
    // further down is the mission screen's own.
    ASSERT_EQ(TextAt("MainPanel/Root/TopBar/Menu/ShopBtn/Label/Text"), "商店");
    ASSERT_TRUE(Press("SettingPanel/Root/Bg/CloseBtn"));
    world->Step(1.0f / 30);
    OpenScreen();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.slot);
        EXPECT_EQ(TextAt(Row(row.slot, "Text")), row.chinese);
    }
}

}  // namespace
}  // namespace zorbel::testing
