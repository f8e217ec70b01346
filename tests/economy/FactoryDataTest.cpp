// Farms: unlocking, building, the build timers across restarts, the level-up reset.
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "ui/UConst.h"
#include "ui/Util.h"

namespace zorbel::testing {
namespace {

using FT = FactoryType;

class FarmTest : public EconomyFixture {
protected:
    // All ten chicken lines bought at `level`, ten slots.
    void StoreFullChickenFarm(int level) {
        // Writes saved values only, so it must run before the farm is loaded. The egg counts
        // differ from line to line and are never 0, which makes a later reset visible.
        for (int i = 0; i < 10; ++i) {
            store.SetInt(UConst::Key(UConst::Key_UnitLevel, 0, i), level);
            store.SetInt(UConst::Key(UConst::Key_UnitEggCount, 0, i), 100 + i);
        }
        store.SetInt("f0umax", 10);
    }
};

TEST_F(FarmTest, BuyingTheTenthChickenLineLetsTheDuckFarmBeUnlockedAndBuilt) {
    Boot();
    game->AddMoney(BigAmount(1, 5));  // 10^15
    for (int line = 0; line < 10; ++line) ASSERT_TRUE(BuyLine(FT::Chicken, line)) << line;
    EXPECT_EQ(Farm(FT::Chicken).maxOpenUnitIndex, 9);

    // The farm screen's unlocking rule gives the duck farm its index.
    Farm(FT::Duck).UpdateFactoryIndex(1);
    const FactoryData& duck = Farm(FT::Duck);
    EXPECT_EQ(store.GetInt("factory1index", -1), 1);
    EXPECT_EQ(game->playerData->maxFactoryIndex, 1);
    EXPECT_EQ(store.GetInt("maxFactoryIndex", 0), 1);
    // Unlocked is not yet built: the farm has its index and its ten lines, but isOpen stays -1
    // until the timer is completed.
    EXPECT_EQ(duck.isOpen, -1);
    ASSERT_EQ(duck.unitList.size(), 10u);
    // The first line of a farm is free, so a newly built farm can start earning even with an empty
    // wallet.
    EXPECT_TRUE(duck.unitList[0]->openUse.IsZero());
    EXPECT_TRUE(AmountNear(duck.unitList[1]->openUse, 80, 4));  // 8 × 10^13
    EXPECT_TRUE(AmountNear(GameManager::FactoryOpenUse(duck.index), 62.1, 4));

    // Building it: pay, run the 1800 s timer, complete.
    ASSERT_TRUE(game->UseMoney(GameManager::FactoryOpenUse(duck.index)));
    Farm(FT::Duck).OpenFactory(1800);
    EXPECT_EQ(store.GetInt("f1cdIng", -1), 1);
    // The end is saved as an absolute time in seconds, not as a remaining duration, so it keeps
    // its meaning while the app is closed.
    EXPECT_EQ(store.GetString("f1cdTime", ""), std::to_string(clock.Seconds() + 1800));
    // Called directly without moving the clock: this checks what completion does, not the waiting.
    Farm(FT::Duck).OpenFactoryFinish();
    EXPECT_EQ(duck.isOpen, 1);
    EXPECT_EQ(store.GetInt("f1isOpen", -1), 1);
    EXPECT_EQ(store.GetInt("f1cdIng", 0), -1);
    // The default "x" tells a stored empty text from a missing key, which would give "x" and fail.
    EXPECT_EQ(store.GetString("f1cdTime", "x"), "");
    // One report for the whole sequence: buying ten lines and unlocking the farm add none, only
    // the building does.
    EXPECT_EQ(missions->factoryMissions, std::vector<MissionType>{MissionType::FactoryCount});

    ASSERT_TRUE(BuyLine(FT::Duck, 0));
    EXPECT_TRUE(AmountNear(Farm(FT::Duck).factoryOutputSpeed, 56, 3));
    EXPECT_EQ(game->GetTotalFactorySpeed(),
              Farm(FT::Chicken).factoryOutputSpeed + Farm(FT::Duck).factoryOutputSpeed);

    // Locked again never: after a restart the duck farm is where it was.
    Restart();
    // The reference taken above belongs to the run before the restart, so the farms are fetched
    // anew.
    EXPECT_EQ(Farm(FT::Duck).index, 1);
    EXPECT_EQ(Farm(FT::Duck).isOpen, 1);
    EXPECT_EQ(Farm(FT::Duck).unitList[0]->level, 1);
    EXPECT_EQ(Farm(FT::Goose).index, -1);
}

TEST_F(FarmTest, ExpandingGivesTenSlots) {
    Boot();
    // Starting sets the end to now plus 300; finishing is called straight after, without waiting
    // for it.
    Farm(FT::Chicken).FactoryGrow(300);
    EXPECT_EQ(Farm(FT::Chicken).cdEndTime, clock.Seconds() + 300);
    Farm(FT::Chicken).FactoryGrowFinish();
    EXPECT_EQ(Farm(FT::Chicken).unitMaxCount, 10);
    EXPECT_EQ(store.GetInt("f0umax", 0), 10);
    EXPECT_EQ(Farm(FT::Chicken).upgradeIng, -1);
    EXPECT_EQ(Farm(FT::Chicken).cdEndTime, 0);
}

TEST_F(FarmTest, LevelUpResetsLinesAndResearchButKeepsUncollectedMoney) {
    // Level 25 is the top level of a line, so the reset starts from a fully developed farm.
    StoreFullChickenFarm(25);
    for (int n = 0; n < 5; ++n) store.SetInt(UConst::Key(UConst::Key_NormalScienceLevel, 0, n), 7);
    store.SetInt("f1s2", 4);  // another farm's research
    store.SetInt("ds1", 6);
    store.SetString("f0um", "5K");
    Boot();
    // Confirms that the saved lines were really loaded; otherwise the -1 expected after the
    // level-up would prove nothing.
    ASSERT_EQ(Farm(FT::Chicken).maxOpenUnitIndex, 9);

    Farm(FT::Chicken).FactoryLevelUp(600);
    Farm(FT::Chicken).FactoryLevelUpFinish();

    const FactoryData& chicken = Farm(FT::Chicken);
    // The index rises by 3, the number of farm types: index 3 is the chicken farm again at level 3
    // / 3 = 1.
    EXPECT_EQ(chicken.index, 3);
    EXPECT_EQ(chicken.factoryLevel, 1);
    EXPECT_EQ(chicken.unitMaxCount, 5);
    EXPECT_EQ(chicken.maxOpenUnitIndex, -1);
    EXPECT_TRUE(chicken.factoryOutputSpeed.IsZero());
    EXPECT_TRUE(chicken.unitList[0]->openUse.IsZero());
    EXPECT_TRUE(AmountNear(chicken.unitList[1]->openUse, 8, 11));  // 8 × 10^33
    EXPECT_EQ(chicken.unGetMoney.ToString(), "5K");
    EXPECT_EQ(store.GetString("f0um", ""), "5K");

    EXPECT_EQ(store.GetInt("factory0index", 0), 3);
    // The highest index jumps to 3 although the duck and goose farms, 1 and 2, were not unlocked
    // here.
    EXPECT_EQ(store.GetInt("maxFactoryIndex", 0), 3);
    EXPECT_EQ(store.GetInt("f0umax", 0), 5);
    for (int i = 0; i < 10; ++i) {
        // Locked lines are stored as -1 and egg counts as 0. The defaults passed here differ from
        // those values, so a missing key fails the check.
        EXPECT_EQ(store.GetInt(UConst::Key(UConst::Key_UnitLevel, 0, i), 0), -1) << i;
        EXPECT_EQ(store.GetInt(UConst::Key(UConst::Key_UnitEggCount, 0, i), -1), 0) << i;
        EXPECT_EQ(chicken.unitList[i]->eggCount, 0);
    }
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(store.GetInt(UConst::Key(UConst::Key_NormalScienceLevel, 0, n), -1), 0) << n;
        EXPECT_EQ(Science().GetFactoryScience(FT::Chicken)->normalList[n]->level, 0);
    }
    EXPECT_EQ(Science().GetFactoryScience(FT::Chicken)->OutPutAddition(), 0.0f);
    EXPECT_EQ(missions->factoryMissions, std::vector<MissionType>{MissionType::FactoryCount});
    // The level prefix comes before the name only from level 1 on; at level 0 the name stands
    // alone.
    EXPECT_EQ(chicken.FactoryName(), "factoryLevel:1factoryChicken");

    // After a restart: normal research of this farm 0, the rest unchanged.
    Restart();
    EXPECT_EQ(Farm(FT::Chicken).index, 3);
    EXPECT_EQ(
        Science().GetFactoryScience(FT::Chicken)->GetScienceData(NormalScienceType::Feed)->level,
        0);
    // "f1s2" was saved for the duck farm and "ds1" for diamond research; neither belongs to the
    // chicken farm, so both survive.
    EXPECT_EQ(Science().GetFactoryScience(FT::Duck)->GetScienceData(NormalScienceType::Feed)->level,
              4);
    EXPECT_EQ(Science().GetDiamondScienceData(DiamondScienceType::SpeedUpTime)->level, 6);
    EXPECT_TRUE(AmountNear(Farm(FT::Chicken).unitList[0]->openUse, 0, 0));
}

// Completes the level-up on a PlayerData created by hand, with no Boot, so the reset has to reach
// the stored research levels without loaded research objects.
TEST_F(FarmTest, LevelUpWithoutResearchLoadedStillResetsTheStoredLevels) {
    StoreFullChickenFarm(3);
    store.SetInt("f0s2", 9);
    PlayerData player;  // no controller, no research
    player.Init();
    player.chickenFactory->FactoryLevelUpFinish();
    EXPECT_EQ(store.GetInt("f0s2", -1), 0);
    EXPECT_EQ(store.GetInt("maxFactoryIndex", 0), 3);
}

TEST_F(FarmTest, LevelUpTimerCompletesAfterARestartPastItsEnd) {
    StoreFullChickenFarm(25);
    Boot();
    const int64_t t = clock.Seconds();
    Farm(FT::Chicken).FactoryLevelUp(600);
    EXPECT_EQ(store.GetString("f0cdTime", ""), std::to_string(t + 600));

    clock.AdvanceSeconds(700);
    Restart();
    FactoryData& chicken = Farm(FT::Chicken);
    // Loading does not complete an expired timer. The flag stays on and the past end time is kept
    // until something calls the finishing method.
    EXPECT_EQ(chicken.upgradeIng, 1);
    EXPECT_EQ(chicken.cdEndTime, t + 600);
    // The farm screen's countdown finds no time left and completes it.
    EXPECT_LE(chicken.cdEndTime - Util::NowSeconds(), 0);
    chicken.FactoryLevelUpFinish();
    EXPECT_EQ(chicken.index, 3);
    EXPECT_EQ(store.GetInt("f0cdIng", 0), -1);
}

struct TimerTextCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* text;  // nullptr: key absent
    // Empty and absent texts count as no end at all and give an info line; text that is not wholly
    // a number gives an error.
    bool logsError;
};

class TimerTextTest : public EconomyFixture, public ::testing::WithParamInterface<TimerTextCase> {};

// A running timer without a readable end ends at its first check.
TEST_P(TimerTextTest, RunningTimerWithoutReadableEndEndsNow) {
    const TimerTextCase& c = GetParam();
    store.SetInt("factory1index", 1);
    store.SetInt("f1cdIng", 1);
    if (c.text) store.SetString("f1cdTime", c.text);
    // Moves the clock off its starting value, so the end time can match only if it was taken from
    // the current time.
    clock.AdvanceSeconds(12345);
    Boot();
    EXPECT_EQ(Farm(FT::Duck).upgradeIng, 1);
    EXPECT_EQ(Farm(FT::Duck).cdEndTime, clock.Seconds());
    // The error names the stored key, the info line the farm; exactly one of the two is expected
    // in each case.
    EXPECT_EQ(Logged(errors, "f1cdTime"), c.logsError);
    EXPECT_EQ(Logged(infos, "farm 1"), !c.logsError);
}

INSTANTIATE_TEST_SUITE_P(Economy, TimerTextTest,
                         ::testing::Values(TimerTextCase{"empty", "", false},
                                           TimerTextCase{"absent", nullptr, false},
                                           TimerTextCase{"unreadable", "12:30", true},
                                           TimerTextCase{"trailing_junk", "638000000000x", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FarmTest, StoredTimerEndIsReadBackWhenNoTimerRuns) {
    store.SetString("f0cdTime", "999");  // stale text, timer flag off
    Boot();
    // With the flag off, the saved "999" is ignored and the end stays 0.
    EXPECT_EQ(Farm(FT::Chicken).upgradeIng, -1);
    EXPECT_EQ(Farm(FT::Chicken).cdEndTime, 0);
}

TEST_F(FarmTest, CollectingEmptiesTheFarmIntoTheWallet) {
    store.SetString("f0um", "1.50K");
    store.SetString("money", "500.00");
    Boot();
    // Moves 1.50K onto the 500 in the wallet, giving 2000, written "2K". Both the farm's amount
    // and the wallet are saved at once, so a restart can neither lose the money nor pay it twice.
    Farm(FT::Chicken).GetFactoryMoney();
    EXPECT_EQ(Farm(FT::Chicken).unGetMoney.ToString(), "0.00");
    EXPECT_EQ(store.GetString("f0um", ""), "0.00");
    EXPECT_EQ(store.GetString("money", ""), "2K");
}

TEST_F(FarmTest, EggsAreCountedStoredAndReported) {
    store.SetInt("f2u7", 1);
    store.SetInt("factory2index", 2);
    Boot();
    UnitData& line = *Farm(FT::Goose).unitList[7];
    line.AddEgg();
    line.AddEgg();
    // The count is saved with each egg under the line's key plus "e", not held back for a later
    // save.
    EXPECT_EQ(store.GetInt("f2u7e", 0), 2);
    // Stops the test when the size is wrong, since the next line reads the second entry.
    ASSERT_EQ(achievements->eggs.size(), 2u);
    EXPECT_EQ(achievements->eggs[1], std::make_pair(FT::Goose, 7));
}

TEST_F(FarmTest, NamesComeFromTheLanguageKeys) {
    Boot();
    EXPECT_EQ(Farm(FT::Chicken).FactoryName(), "factoryChicken");
    EXPECT_EQ(Farm(FT::Chicken).unitList[0]->unitName, "chicken");
    // The controller's farm name uses its own key, "gooseFarm", while FactoryName above builds on
    // "factoryChicken"; the two sets of texts are separate.
    EXPECT_EQ(game->GetFactoryName(FT::Goose), "gooseFarm");
    EXPECT_EQ(game->GetFactoryAnimalName(FT::Duck), "duck");
}

}  // namespace
}  // namespace zorbel::testing
