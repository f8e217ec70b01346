// Achievements in the real main scene: counted from the eggs the farm screen's lines lay,
// the badge of the farm on screen, claiming on the achievement screen and the farm's
// output multiplied by every claim, kept across restarts.
#include <gtest/gtest.h>

#include <string>

#include "MainSceneFixture.h"
#include "economy/FactoryData.h"
#include "economy/UnitData.h"
#include "platform/engine/Image.h"
#include "progression/AchievementData.h"
#include "progression/AchievementItem.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementPanel.h"
#include "support/ActionCommits.h"
#include "ui/Celebration.h"

namespace zorbel::testing {
namespace {

using AT = AchievementType;
using FT = FactoryType;

// These paths follow the object names in the scene, so renaming an object along the way breaks the
// lookups here. The badge is a child of the button, and its number a child of the badge.
const char* const kOpen = "MainPanel/Root/TopBar/Menu/AchievementBtn";
const char* const kBadge = "MainPanel/Root/TopBar/Menu/AchievementBtn/RedPoint";
const char* const kBadgeCount = "MainPanel/Root/TopBar/Menu/AchievementBtn/RedPoint/Count";
const char* const kFarmSpeed = "FactoryPanel/Root/Info/Speed";

// An empty rest gives the row itself without a trailing slash: Row(2) ends in Item2, Row(0,
// "GetBtn") in Item0/GetBtn. Rows follow the order of AchievementType, so Row(3) shows
// Line10_1000.
std::string Row(int i, const std::string& rest = "") {
    return "AchievementPanel/Root/Bg/List/Item" + std::to_string(i) +
           (rest.empty() ? "" : "/" + rest);
}

class AchievementTest : public MainSceneFixture {
protected:
    // The texts below are compared word for word, so the language is fixed before the game starts.
    // A test that wants another one overwrites the key before BootGame.
    void SetUp() override {
        MainSceneFixture::SetUp();
        store.SetString("systemLanguage", "English");
    }
    // Kept apart from SetUp so that each test can first put its saved state into the store. It
    // returns void because the ASSERT macros need that.
    void BootGame() {
        Boot();
        achievements = world->FindObjectOfType<AchievementManager>();
        ASSERT_NE(achievements, nullptr);
    }
    void Restart() {
        // The old world is destroyed before the new one is made, while the store stays as it is.
        // Whatever a test still finds after this must therefore have come from saved keys.
        world.reset();
        world = std::make_unique<engine::World>();
        world->RegisterScene("Main", BuildMainScene);
        BootGame();
    }
    // The enum value doubles as the index into the farm's list; the first test checks that order.
    // Going through at() makes a short list throw instead of reading past its end.
    const AchievementData& Of(FT ft, AT type) {
        return *achievements->GetAchievementDataList(ft).at(static_cast<size_t>(type));
    }
    void Open() {
        ASSERT_TRUE(Press(kOpen));
        screen = world->FindObjectOfType<AchievementPanel>(true);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->IsShow());
        world->Step(0.1f);  // rows made at the opening take their places in the list
    }
    // Steps frame time in tenths, as the game would, so the egg countdowns run.
    void Run(float seconds) {
        // The small margin absorbs rounding in the summed tenths: Run(1.2f) takes 12 steps, where
        // a sum landing just under 1.2 would otherwise add a thirteenth.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) world->Step(0.1f);
    }

    // Both point into the current world, so Restart leaves them dangling until they are looked up
    // again: achievements in BootGame, screen in the next Open.
    AchievementManager* achievements = nullptr;
    AchievementPanel* screen = nullptr;
};

TEST_F(AchievementTest, EveryFarmHasFourAchievementsInTheCurrentLanguage) {
    BootGame();
    for (FT ft : {FT::Chicken, FT::Duck, FT::Goose}) {
        const auto& list = achievements->GetAchievementDataList(ft);
        ASSERT_EQ(list.size(), 4u);
        for (int a = 0; a < 4; ++a) EXPECT_EQ(list[a]->achievementType, static_cast<AT>(a));
    }
    EXPECT_EQ(Of(FT::Duck, AT::Egg50000).targetCount, 50000);
    EXPECT_EQ(Of(FT::Duck, AT::Egg50000).desc, "Lay 50000 eggs on the Duck Farm");
    EXPECT_EQ(Of(FT::Goose, AT::Line10_1000).desc, "Line 10 of the Goose Farm lays 1000 eggs");
    EXPECT_EQ(Of(FT::Chicken, AT::Line5_1000).targetCount, 1000);
    // Just the farm's name is looked for, so the rest of the tip can be reworded without touching
    // this test.
    EXPECT_NE(Of(FT::Chicken, AT::Egg5000).rewardTip.find("Chicken"), std::string::npos);
    EXPECT_FALSE(Active(kBadge));
}

TEST_F(AchievementTest, EachEggCountsForTheAchievementsOfItsLine) {
    BootGame();
    const struct {
        int line;
        int egg5000, line5, line10;
    } cases[] = {{0, 1, 0, 0}, {4, 2, 1, 0}, {9, 3, 1, 1}, {5, 4, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        achievements->AddEgg(FT::Duck, c.line);
        EXPECT_EQ(Of(FT::Duck, AT::Egg5000).curCount, c.egg5000);
        EXPECT_EQ(Of(FT::Duck, AT::Egg50000).curCount, c.egg5000);
        EXPECT_EQ(Of(FT::Duck, AT::Line5_1000).curCount, c.line5);
        EXPECT_EQ(Of(FT::Duck, AT::Line10_1000).curCount, c.line10);
    }
    // The keys are built from the farm's index and the achievement's: f1ac0 is the Duck farm's
    // Egg5000. Counts are saved with each egg, long before a target is reached.
    EXPECT_EQ(store.GetInt("f1ac0", 0), 4);
    EXPECT_EQ(store.GetInt("f1ac2", 0), 1);
    EXPECT_EQ(store.GetInt("f1ac3", 0), 1);
    EXPECT_EQ(Of(FT::Chicken, AT::Egg5000).curCount, 0);  // other farms untouched
}

TEST_F(AchievementTest, AnEggLaidIsSavedInOneCommitWithTheAchievementsItCounts) {
    store.SetInt("f0u9", 1);
    store.SetInt("f0umax", 10);
    BootGame();
    // A frame of zero length lets the scene start without moving any egg countdown, so the egg
    // added below is the one counted.
    world->Step(0.0f);
    UnitData& line10 = *game->GetFactoryData(FT::Chicken)->unitList[9];
    // The line's count and three achievements' counts: a kill between their writes would
    // leave the line and its achievements at odds.
    EXPECT_TRUE(SavedWhole(store, [&] { line10.AddEgg(); }));
    EXPECT_EQ(store.GetInt("f0u9e", 0), 1);
    EXPECT_EQ(store.GetInt("f0ac0", 0), 1);
    EXPECT_EQ(store.GetInt("f0ac1", 0), 1);
    EXPECT_EQ(store.GetInt("f0ac3", 0), 1);
}

TEST_F(AchievementTest, The5000thEggOfTheFarmOnScreenFinishesItsAchievementAndLightsTheBadge) {
    store.SetInt("f0u0", 25);  // an egg a second
    // Both farm totals start one egg short of 5000, so the same egg completes the smaller target
    // and leaves the larger one at 5000 of 50000. That is why the badge shows 1 and not 2.
    store.SetInt("f0ac0", 4999);
    store.SetInt("f0ac1", 4999);
    store.SetInt("maxFactoryIndex", 1);
    store.SetInt("factory1index", 1);
    BootGame();
    EXPECT_FALSE(Active(kBadge));
    ASSERT_TRUE(Press("FactoryPanel/Root/Tabs/ChickenTab"));  // the duck farm came up first
    Run(1.2f);
    EXPECT_TRUE(Of(FT::Chicken, AT::Egg5000).isFinished);
    EXPECT_EQ(store.GetInt("f0ac0", 0), 5000);
    EXPECT_FALSE(Of(FT::Chicken, AT::Egg50000).isFinished);
    EXPECT_TRUE(Active(kBadge));
    EXPECT_EQ(TextAt(kBadgeCount), "1");

    // Counting stops at the target.
    Run(2.0f);
    EXPECT_EQ(Of(FT::Chicken, AT::Egg5000).curCount, 5000);
    EXPECT_EQ(store.GetInt("f0ac0", 0), 5000);
    // Eggs fall at about 1, 2 and 3 seconds of the 3.2 run so far: 4999 + 3 = 5002 here, while the
    // finished count above stays at 5000.
    EXPECT_EQ(Of(FT::Chicken, AT::Egg50000).curCount, 5002);

    // The badge follows the farm on screen.
    ASSERT_TRUE(Press("FactoryPanel/Root/Tabs/DuckTab"));
    EXPECT_FALSE(Active(kBadge));
    ASSERT_TRUE(Press("FactoryPanel/Root/Tabs/ChickenTab"));
    EXPECT_EQ(TextAt(kBadgeCount), "1");
}

TEST_F(AchievementTest, ClaimingDoublesTheFarmsOutputForGood) {
    store.SetInt("f0u0", 1);
    // Only the count is seeded, with no flag beside it: that the achievement is finished follows
    // from 5000 reaching its target when the game loads.
    store.SetInt("f0ac0", 5000);
    BootGame();
    EXPECT_EQ(TextAt(kBadgeCount), "1");  // refreshed at the start
    EXPECT_EQ(TextAt(kFarmSpeed), "Chicken Farm(1/5)\n<size=30>5.60/s</size>");
    Open();
    EXPECT_EQ(TextAt("AchievementPanel/Root/Bg/Title"), "Achievements");
    EXPECT_EQ(screen->itemList.size(), 4u);
    EXPECT_EQ(TextAt(Row(0, "Text")), "Lay 5000 eggs on the Chicken Farm");
    EXPECT_EQ(TextAt(Row(0, "Bar/Count")), "5000/5000");
    EXPECT_EQ(TextAt(Row(1, "Bar/Count")), "0/50000");
    EXPECT_EQ(TextAt(Row(0, "GetBtn/Text")), "Claim");
    // The tint is compared with the row's own colours rather than fixed values, so a change of
    // palette leaves the test valid.
    const auto tint = [&](int i) {
        return Object(Row(i, "GetBtn"))->GetComponent<engine::Image>()->color;
    };
    EXPECT_EQ(tint(0), screen->itemList[0]->colorNormal);
    EXPECT_EQ(tint(1), screen->itemList[1]->colorDis);

    // An unfinished one cannot be claimed.
    ASSERT_TRUE(Press(Row(1, "GetBtn")));
    EXPECT_FALSE(Of(FT::Chicken, AT::Egg50000).isGet);
    EXPECT_EQ(store.GetInt("f0acget1", -1), -1);

    ASSERT_TRUE(Press(Row(0, "GetBtn")));
    EXPECT_TRUE(Of(FT::Chicken, AT::Egg5000).isGet);
    EXPECT_EQ(store.GetInt("f0acget0", -1), 1);
    EXPECT_FALSE(Active(Row(0, "GetBtn")));
    EXPECT_TRUE(Active(Row(0, "Got")));
    // One claim doubles the output, 5.60 × 2 = 11.20, and the farm's label changes at once behind
    // the open screen.
    EXPECT_EQ(TextAt(kFarmSpeed), "Chicken Farm(1/5)\n<size=30>11.20/s</size>");
    // Claiming alone leaves the badge; closing the screen refreshes it.
    EXPECT_EQ(TextAt(kBadgeCount), "1");
    ASSERT_TRUE(Press("AchievementPanel/Root/Bg/CloseBtn"));
    EXPECT_FALSE(Active(kBadge));

    Restart();
    EXPECT_TRUE(Of(FT::Chicken, AT::Egg5000).isGet);
    EXPECT_EQ(TextAt(kFarmSpeed), "Chicken Farm(1/5)\n<size=30>11.20/s</size>");
    Open();
    EXPECT_TRUE(Active(Row(0, "Got")));
    EXPECT_FALSE(Active(Row(0, "GetBtn")));
}

TEST_F(AchievementTest, EveryClaimAddsTwoToTheFarmsMultiplier) {
    store.SetInt("maxFactoryIndex", 1);
    store.SetInt("factory1index", 1);
    store.SetInt("f1isOpen", 1);
    store.SetInt("f1u0", 1);
    store.SetInt("f1acget0", 1);
    store.SetInt("f1acget2", 1);
    BootGame();
    // Two claims give 2 + 2 = 4, which the farm's output is multiplied by. A farm without claims
    // reports 0, yet its output stays as it is: 0 stands for no multiplier.
    EXPECT_EQ(achievements->GetAchievementAddition(FT::Duck), 4);
    EXPECT_EQ(achievements->GetAchievementAddition(FT::Chicken), 0);
    // The expected speed comes from the game's own formula, so rebalancing the output does not
    // break this test.
    const BigAmount plain = GameManager::OutPut(1, 0, 1);
    EXPECT_EQ(game->GetFactoryData(FT::Duck)->unitList[0]->outputSpeed.ToString(),
              (plain * 4.0).ToString());
    // Claimed but unfinished counts as nothing to collect.
    EXPECT_EQ(achievements->RedPointCount(FT::Duck), 0);
}

TEST_F(AchievementTest, TheScreenShowsTheFarmOnScreenAndReusesItsRows) {
    store.SetInt("maxFactoryIndex", 2);
    store.SetInt("f2ac3", 1000);
    BootGame();
    ASSERT_TRUE(Press("FactoryPanel/Root/Tabs/GooseTab"));
    Open();
    EXPECT_EQ(screen->curFactoryType, FT::Goose);
    EXPECT_EQ(TextAt(Row(3, "Text")), "Line 10 of the Goose Farm lays 1000 eggs");
    EXPECT_EQ(TextAt(Row(3, "Bar/Count")), "1000/1000");
    ASSERT_TRUE(Press("AchievementPanel/Root/Bg/CloseBtn"));
    ASSERT_TRUE(Press("FactoryPanel/Root/Tabs/ChickenTab"));
    Open();
    EXPECT_EQ(screen->curFactoryType, FT::Chicken);
    EXPECT_EQ(TextAt(Row(3, "Text")), "Line 10 of the Chicken Farm lays 1000 eggs");
    EXPECT_EQ(TextAt(Row(3, "Bar/Count")), "0/1000");
    // Opening the screen for a second farm must refill the four rows it has; making new ones would
    // leave eight in the list.
    EXPECT_EQ(screen->itemList.size(), 4u);
    EXPECT_TRUE(errors.empty());
}

// The first card is left to run out by itself and the second is tapped away, so both ways of
// ending it are covered, each followed by a press on the screen beneath.
TEST_F(AchievementTest, AClaimIsCelebratedWithTheNewMultiplierAndTheScreenKeepsItsPresses) {
    const std::string card = "Celebration/Card";
    store.SetInt("f0u0", 1);
    store.SetInt("f0ac0", 5000);
    store.SetInt("f0ac1", 50000);
    BootGame();
    Open();
    EXPECT_FALSE(Active(card));
    ASSERT_TRUE(Press(Row(0, "GetBtn")));
    ASSERT_TRUE(Active(card));
    EXPECT_EQ(TextAt(card + "/Title"), "Achievement claimed!");
    EXPECT_EQ(TextAt(card + "/Line"), "Chicken Farm output ×2");
    EXPECT_TRUE(Active(card + "/Icon"));
    Run(Celebration::kSeconds + 0.2f);
    EXPECT_FALSE(Active(card)) << "gone on its own";

    // The second claim, pressed while the first card still shows: it names the new total,
    // and a tap anywhere sends it away.
    ASSERT_TRUE(Press(Row(1, "GetBtn")));
    // The card names the farm's total multiplier after the claim, 2 + 2, and not the share this
    // claim added.
    EXPECT_EQ(TextAt(card + "/Line"), "Chicken Farm output ×4");
    world->pointerDispatcher().Click({5, 5});
    world->Step(0.1f);
    EXPECT_FALSE(Active(card)) << "a tap skips it";
    // Nothing of it is left in the way.
    ASSERT_TRUE(Press("AchievementPanel/Root/Bg/CloseBtn"));
    EXPECT_FALSE(screen->IsShow());
}

TEST_F(AchievementTest, TheCelebrationSpeaksThePlayersLanguage) {
    // Replaces the English set in SetUp, and has to come before BootGame so that the game starts
    // in this language.
    store.SetString("systemLanguage", "ChineseTraditional");
    store.SetInt("f0u0", 1);
    store.SetInt("f0ac0", 5000);
    BootGame();
    Open();
    ASSERT_TRUE(Press(Row(0, "GetBtn")));
    EXPECT_EQ(TextAt("Celebration/Card/Title"), "成就達成！");
    EXPECT_EQ(TextAt("Celebration/Card/Line"), "養雞場產量 ×2");
}

}  // namespace
}  // namespace zorbel::testing
