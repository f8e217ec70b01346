// The game controller in a headless scene: start-up, earning over simulated minutes,
// a restart from the same saved state, the wallet, boosts, the flying-reward
// countdown, offline earnings and the absence stamp.
#include <gtest/gtest.h>

#include <algorithm>

#include "EconomyFixture.h"
#include "economy/FactoryNormalScience.h"
#include "ui/UConst.h"
#include "ui/Util.h"

namespace zorbel::testing {
namespace {

using FT = FactoryType;

class GameTest : public EconomyFixture {};

// ----- start-up ----------------------------------------------------------------------

TEST_F(GameTest, FreshStoreStartsWithTheChickenFarmOnly) {
    Boot();
    EXPECT_TRUE(game->playerData->money.IsZero());
    EXPECT_EQ(game->playerData->diamond, 0);
    EXPECT_EQ(game->playerData->maxFactoryIndex, 0);

    // In these fields −1 means absent: no line is open yet and no build timer runs. The farm
    // itself is built from the start, with index 0.
    const FactoryData& chicken = Farm(FT::Chicken);
    EXPECT_EQ(chicken.index, 0);
    EXPECT_EQ(chicken.isOpen, 1);
    EXPECT_EQ(chicken.unitMaxCount, 5);
    EXPECT_EQ(chicken.maxOpenUnitIndex, -1);
    EXPECT_EQ(chicken.upgradeIng, -1);
    // All ten lines exist as objects even though only five slots can be used, so code must check
    // the slot count and not the list size. The check is an ASSERT because the next line indexes
    // the list.
    ASSERT_EQ(chicken.unitList.size(), 10u);
    EXPECT_TRUE(chicken.unitList[0]->openUse.IsZero());
    // A locked farm has index −1 and no line objects at all, so unitList must not be indexed
    // before the farm is unlocked.
    for (FT ft : {FT::Duck, FT::Goose}) {
        EXPECT_EQ(Farm(ft).index, -1);
        EXPECT_EQ(Farm(ft).isOpen, -1);
        EXPECT_TRUE(Farm(ft).unitList.empty());
    }
    EXPECT_TRUE(game->GetTotalFactorySpeed().IsZero());
    // FT::None is a legal argument here: the data pointer is null, the speed zero and the name
    // empty. Callers of GetFactoryData have to allow for the null.
    EXPECT_EQ(game->GetFactoryData(FT::None), nullptr);
    EXPECT_TRUE(game->GetFactorySpeed(FT::None).IsZero());
    EXPECT_EQ(game->GetFactoryName(FT::None), "");
    // Nothing is written merely by starting.
    EXPECT_FALSE(store.HasKey("money"));
    EXPECT_FALSE(store.HasKey("f0um"));
}

TEST_F(GameTest, StartUpRunsItsStepsInOrder) {
    Boot();
    const Journal expected = {
        "achievement.InitData",   "mission.InitMission", "tip.InitGameTipManager",
        "guide.InitGuideManager", "main.Show",           "factory.Show"};
    // The whole journal is compared, so an extra call fails the test just as a wrong order does.
    EXPECT_EQ(journal, expected);
    // The research was built before the farms, so it exists with all its items.
    EXPECT_EQ(Science().normalScienceList.size(), 3u);
    EXPECT_EQ(Science().diamondScienceList.size(), 4u);
    // The advert preload comes two seconds later.
    Ticks(1);  // 1.8 s
    EXPECT_EQ(advert->loads, 0);
    // The second tick brings the time to 3.6 s, past the two-second delay, and the preload runs
    // once.
    Ticks(1);
    EXPECT_EQ(advert->loads, 1);
}

TEST_F(GameTest, RunsAloneWhenNothingAboveTheEconomyExists) {
    Boot(/*withStandIns=*/false);
    EXPECT_TRUE(BuyLine(FT::Chicken, 0));
    Ticks(5);
    game->AutoCollect();
    // Five ticks at 5.6 make 28.00, all of it moved to the wallet by the one collection.
    EXPECT_EQ(game->playerData->money.ToString(), "28.00");
    EXPECT_TRUE(errors.empty());
}

// ----- a session of play, then a restart -----------------------------------------------

TEST_F(GameTest, EarnsBuysAndUpgradesOverSimulatedMinutes) {
    Boot();
    ASSERT_TRUE(BuyLine(FT::Chicken, 0));  // free
    // A purchase saves the new level at once; there is no separate save step to call.
    EXPECT_EQ(store.GetInt("f0u0", 0), 1);
    EXPECT_FALSE(BuyLine(FT::Chicken, 1));  // 8000, nothing held
    EXPECT_FALSE(UpgradeLine(FT::Chicken, 0));
    // A refused purchase must not leave a key behind, or the next start would load a line that was
    // not paid for.
    EXPECT_FALSE(store.HasKey("f0u1"));

    Ticks(60);  // one minute at 5.6/s
    FactoryData& chicken = Farm(FT::Chicken);
    // Each tick pays one second of output however much frame time it took to gather: 60 · 5.6 =
    // 336.
    EXPECT_TRUE(AmountNear(chicken.unGetMoney, 336, 0));
    EXPECT_EQ(store.GetString("f0um", ""), "336.00");
    // Production goes to the farm's uncollected amount and is saved there; the wallet grows only
    // when GetFactoryMoney moves it over.
    EXPECT_TRUE(game->playerData->money.IsZero());

    // Collecting changes two saved values, and both are checked: the wallet gains what the farm
    // loses, so a restart at this point neither doubles nor drops the income.
    chicken.GetFactoryMoney();
    EXPECT_EQ(store.GetString("money", ""), "336.00");
    EXPECT_EQ(store.GetString("f0um", ""), "0.00");
    ASSERT_TRUE(UpgradeLine(FT::Chicken, 0));   // 120
    EXPECT_FALSE(UpgradeLine(FT::Chicken, 0));  // 240 > 216
    EXPECT_EQ(game->playerData->money.ToString(), "216.00");
    EXPECT_EQ(store.GetInt("f0u0", 0), 2);
    // Level 2 yields 9.36 in place of 5.6, and the farm speed follows the upgrade without waiting
    // for a tick.
    EXPECT_TRUE(AmountNear(chicken.factoryOutputSpeed, 9.36, 0));

    // A big income pays for more lines.
    game->AddMoney(BigAmount(1, 3));           // 10^9
    ASSERT_TRUE(UpgradeLine(FT::Chicken, 0));  // 240
    for (int line = 1; line <= 4; ++line) ASSERT_TRUE(BuyLine(FT::Chicken, line)) << line;
    EXPECT_EQ(chicken.unitList[0]->level, 3);
    EXPECT_EQ(chicken.maxOpenUnitIndex, 4);
    EXPECT_EQ(chicken.UnitCount(), 5);
    // 13.5 + 56 + 560 + 5600 + 56000
    EXPECT_TRUE(AmountNear(chicken.factoryOutputSpeed, 62229.5, 0));
    // 10^9 + 216 − 240 − 8000 − 140 000 − 2·10^6 − 2.6·10^7 = 971 851 976, held as
    // (0.97…, 3) since subtraction keeps the larger magnitude, and stored one magnitude
    // lower so that the coins below a million are not lost.
    EXPECT_TRUE(AmountNear(game->playerData->money, 971851976, 0));
    EXPECT_EQ(store.GetString("money", ""), "971.85M");

    Ticks(120);
    // The farm was emptied above and no tick has run since, so the amount is exactly 120 ticks of
    // the new speed, 7 467 540.
    EXPECT_TRUE(AmountNear(chicken.unGetMoney, 62229.5 * 120, 0));
    EXPECT_EQ(store.GetString("f0um", ""), chicken.unGetMoney.ToString());
    // Farms without a bought line produce nothing and write nothing.
    EXPECT_FALSE(store.HasKey("f1um"));
    EXPECT_FALSE(store.HasKey("f2um"));
}

TEST_F(GameTest, RestartFindsEverythingAsItWas) {
    Boot();
    game->AddMoney(BigAmount(1, 3));
    for (int line = 0; line <= 4; ++line) ASSERT_TRUE(BuyLine(FT::Chicken, line));
    ASSERT_TRUE(UpgradeLine(FT::Chicken, 0));
    Farm(FT::Chicken).unitList[1]->AddEgg();
    Farm(FT::Chicken).unitList[1]->AddEgg();
    game->AddDiamond(30);
    ASSERT_TRUE(game->UseDiamond(5));

    // Research: pay the Feed price, raise it, recompute.
    ScienceData& feed =
        *Science().GetFactoryScience(FT::Chicken)->GetScienceData(NormalScienceType::Feed);
    // The price is asked for and paid before the level goes up, because it is taken from the item
    // as it stands.
    ASSERT_TRUE(game->UseMoney(feed.GetLevelUpUseBig()));
    feed.LevelUpNormal();
    // This must follow LevelUpNormal, so that the line speeds are computed with the new Feed
    // level.
    Farm(FT::Chicken).OnScienceAchievementChangeUpdateOptputSpeed();
    Science().GetDiamondScienceData(DiamondScienceType::FreeCoin)->LevelUpDiamond();

    // The expansion to ten slots is paid and under way.
    ASSERT_TRUE(game->UseMoney(GameManager::OpenUse(0, 5)));
    Farm(FT::Chicken).FactoryGrow(300);
    const int64_t growEnd = Farm(FT::Chicken).cdEndTime;

    // The time that passes stays well short of the 300 seconds, so the restart happens while the
    // expansion is still running.
    Ticks(30);
    clock.AdvanceSeconds(30);

    // Amounts are saved as their display text, which keeps only the digits shown. The test
    // therefore compares text before and after the restart, not the full-precision amounts.
    const std::string money = game->playerData->money.ToString();
    const std::string unGet = Farm(FT::Chicken).unGetMoney.ToString();
    const BigAmount speed = Farm(FT::Chicken).factoryOutputSpeed;

    Restart();
    const FactoryData& chicken = Farm(FT::Chicken);
    EXPECT_EQ(game->playerData->money.ToString(), money);
    EXPECT_EQ(game->playerData->diamond, 25);
    EXPECT_EQ(chicken.unGetMoney.ToString(), unGet);
    EXPECT_EQ(chicken.unitList[0]->level, 2);
    for (int line = 1; line <= 4; ++line) EXPECT_EQ(chicken.unitList[line]->level, 1);
    EXPECT_EQ(chicken.unitList[5]->level, -1);
    EXPECT_EQ(chicken.unitList[1]->eggCount, 2);
    EXPECT_EQ(chicken.maxOpenUnitIndex, 4);
    EXPECT_EQ(chicken.upgradeIng, 1);
    EXPECT_EQ(chicken.cdEndTime, growEnd);
    // The expansion is paid but not finished, so the slot count stays at five while upgradeIng is
    // 1 and the end time is kept.
    EXPECT_EQ(chicken.unitMaxCount, 5);
    EXPECT_EQ(
        Science().GetFactoryScience(FT::Chicken)->GetScienceData(NormalScienceType::Feed)->level,
        1);
    EXPECT_EQ(Science().GetDiamondScienceData(DiamondScienceType::FreeCoin)->level, 1);
    // The speed is derived again from levels and research, not stored.
    EXPECT_EQ(chicken.factoryOutputSpeed, speed);
    EXPECT_TRUE(AmountNear(chicken.factoryOutputSpeed, (9.36 + 56 + 560 + 5600 + 56000) * 1.02, 0));
}

// ----- wallet ------------------------------------------------------------------------------

TEST_F(GameTest, AddMoneyStoresRefreshesAndReports) {
    Boot();
    // Start-up has already written to the journal, so it is emptied to leave only the calls of the
    // payment under test.
    journal.clear();
    game->AddMoney(BigAmount(1500));
    EXPECT_EQ(store.GetString("money", ""), "1.50K");
    const Journal expected = {"main.UpdateMoneyText", "mission.GetCoin 1.50K",
                              "factory.UpdateItemList"};
    EXPECT_EQ(journal, expected);
}

TEST_F(GameTest, UseMoneyPaysExactlyTheAmountHeld) {
    Boot();
    game->AddMoney(BigAmount(8000));
    journal.clear();
    // Holding exactly the price is enough: the comparison allows equality, and the wallet goes
    // down to zero.
    EXPECT_TRUE(game->UseMoney(BigAmount(8000)));
    EXPECT_TRUE(game->playerData->money.IsZero());
    EXPECT_EQ(store.GetString("money", ""), "0.00");
    // Spending refreshes the wallet text and reports to the missions but, unlike AddMoney, does
    // not refresh the item list. The amount 8000 prints as 8K, without decimals, while 1500 prints
    // as 1.50K.
    const Journal expected = {"main.UpdateMoneyText", "mission.UseCoin 8K"};
    EXPECT_EQ(journal, expected);
}

TEST_F(GameTest, RefusedPaymentChangesNothing) {
    Boot();
    game->AddMoney(BigAmount(7999));
    journal.clear();
    EXPECT_FALSE(game->UseMoney(BigAmount(8000)));
    // Digits beyond the second decimal are cut, not rounded. Rounding would show 8.00K for 7999,
    // just when a price of 8000 is refused.
    EXPECT_EQ(game->playerData->money.ToString(), "7.99K");
    EXPECT_EQ(store.GetString("money", ""), "7.99K");
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameTest, DiamondsAreStoredAndRefusedWhenShort) {
    Boot();
    game->AddDiamond(24);
    EXPECT_EQ(store.GetInt("diamondCount", 0), 24);
    journal.clear();
    EXPECT_FALSE(game->UseDiamond(25));
    EXPECT_EQ(game->playerData->diamond, 24);
    EXPECT_EQ(store.GetInt("diamondCount", 0), 24);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(game->UseDiamond(24));
    // The fallback of −1 tells a stored zero from a missing key; with 0 as fallback both would
    // look the same.
    EXPECT_EQ(store.GetInt("diamondCount", -1), 0);
    EXPECT_EQ(journal, Journal{"main.UpdateDiamondText"});
}

TEST_F(GameTest, UnreadableSavedAmountsLoadAsZeroWithALogLine) {
    store.SetString("money", "12 3 K");
    store.SetString("f0um", "lots");
    // A readable value beside the two bad ones shows that one unreadable key does not stop the
    // others from loading.
    store.SetInt("diamondCount", 7);
    Boot();
    EXPECT_TRUE(game->playerData->money.IsZero());
    EXPECT_TRUE(Farm(FT::Chicken).unGetMoney.IsZero());
    EXPECT_EQ(game->playerData->diamond, 7);
    EXPECT_TRUE(Logged(errors, "\"money\""));
    EXPECT_TRUE(Logged(errors, "\"f0um\""));
    // The game carries on: income is stored over the bad text.
    game->AddMoney(BigAmount(5));
    EXPECT_EQ(store.GetString("money", ""), "5.00");
}

TEST_F(GameTest, ManagerReplacedAtRunTimeIsFoundAgain) {
    Boot();
    game->AddMoney(BigAmount(1));
    missions->gameObject()->Destroy();
    // A frame of zero length lets the world go on after the destruction without adding time toward
    // an output tick.
    world->Step(0.0f);
    game->AddMoney(BigAmount(2));  // no mission manager: nothing to report to
    auto* replacement = world->CreateObject("MissionManager2")->AddComponent<FakeMissions>();
    Journal second;
    // The replacement writes to its own journal, so the test can tell which manager received a
    // report.
    replacement->journal = &second;
    game->AddMoney(BigAmount(3));
    EXPECT_EQ(JournalCount("mission.GetCoin 1.00"), 1);
    EXPECT_EQ(JournalCount("mission.GetCoin 2.00"), 0);
    // The 2.00 earned while no manager existed is not kept for later; the new manager hears only
    // of what comes after it.
    EXPECT_EQ(second, Journal{"mission.GetCoin 3.00"});
    // The wallet does not depend on the missions: 1 + 2 + 3 = 6, including the amount nobody was
    // told about.
    EXPECT_EQ(store.GetString("money", ""), "6.00");
}

// ----- output tick -------------------------------------------------------------------------

TEST_F(GameTest, TickComesAfterMoreThanOneSecondAndDropsTheRest) {
    Boot();
    ASSERT_TRUE(BuyLine(FT::Chicken, 0));
    // 0.9 s per frame: 0.9, 1.8 → tick (the 0.8 beyond the second is lost).
    world->Step(0.9f);
    world->Step(0.9f);
    // After two frames 1.8 s are gathered but not yet paid, because a frame tests the time that
    // earlier frames left behind.
    EXPECT_TRUE(Farm(FT::Chicken).unGetMoney.IsZero());
    world->Step(0.9f);
    EXPECT_TRUE(AmountNear(Farm(FT::Chicken).unGetMoney, 5.6, 0));
    // The third frame pays the tick and sets the timer to zero, without adding its own 0.9 s.
    EXPECT_EQ(game->outPutTime, 0.0f);
    // Exactly 1 s gathered is not yet a tick.
    world->Step(1.0f);
    // The empty frame only brings the test of the gathered time. The limit must be exceeded, so
    // exactly 1.0 s pays nothing.
    world->Step(0.0f);
    EXPECT_TRUE(AmountNear(Farm(FT::Chicken).unGetMoney, 5.6, 0));
    EXPECT_EQ(JournalCount("factory.UpdateUnGetMoney"), 1);
}

// ----- boosts ------------------------------------------------------------------------------

TEST_F(GameTest, SpeedBoostsStackToSixAndEndOneAtATime) {
    Boot();
    ASSERT_TRUE(BuyLine(FT::Chicken, 0));
    game->AddSpeedx2Time(600);
    EXPECT_TRUE(AmountNear(Farm(FT::Chicken).factoryOutputSpeed, 11.2, 0));
    game->AddSpeedx3Time(300);
    // The two boosts multiply, 5.6 · 2 · 3 = 33.6, and the speed changes as soon as a boost is
    // added.
    EXPECT_TRUE(AmountNear(Farm(FT::Chicken).factoryOutputSpeed, 33.6, 0));
    Ticks(1);
    EXPECT_TRUE(AmountNear(Farm(FT::Chicken).unGetMoney, 33.6, 0));

    journal.clear();
    game->Speedx3End();
    EXPECT_FALSE(game->speedx3);
    EXPECT_EQ(game->speedx3EndTime, 0);
    // Ending one boost computes the speed again with the boosts still running, so the double speed
    // remains: 5.6 · 2 = 11.2.
    EXPECT_TRUE(AmountNear(Farm(FT::Chicken).factoryOutputSpeed, 11.2, 0));
    EXPECT_EQ(JournalCount("main.UpdateCDItem"), 1);
    // The farm on screen is told to redraw; the locked farms have nothing to show.
    EXPECT_EQ(JournalCount("factory.UpdateItemList"), 1);
    game->Speedx2End();
    EXPECT_TRUE(AmountNear(Farm(FT::Chicken).factoryOutputSpeed, 5.6, 0));
}

TEST_F(GameTest, BoostTimeExtendsARunningBoostOrStartsFromNow) {
    Boot();
    const int64_t t0 = Util::NowSeconds();
    game->AddSpeedx2Time(30 * 60);
    // 30 minutes less 20 leave 10, and the next 30 are added to those, which gives the 40 minutes
    // checked below.
    clock.AdvanceSeconds(20 * 60);  // 10 minutes left
    game->AddSpeedx2Time(30 * 60);
    EXPECT_EQ(game->speedx2EndTime - Util::NowSeconds(), 40 * 60);

    clock.AdvanceSeconds(60 * 60);  // expired (nobody ended it)
    // The boost ran out 20 minutes ago, though nothing has called Speedx2End. Adding to the old
    // end time would leave only 10 minutes, so an end time in the past must be replaced by now +
    // 30 minutes.
    game->AddSpeedx2Time(30 * 60);
    EXPECT_EQ(game->speedx2EndTime, Util::NowSeconds() + 30 * 60);
    EXPECT_GT(game->speedx2EndTime, t0);

    journal.clear();
    game->AddAutoCollectTime(300);
    EXPECT_TRUE(game->autoCollect);
    EXPECT_EQ(game->autoCollectEndTime, Util::NowSeconds() + 300);
    EXPECT_EQ(journal, (Journal{"main.UpdateCD", "main.UpdateCDItem"}));
    game->AutoCollectEnd();
    EXPECT_FALSE(game->autoCollect);
    // AutoCollectEnd clears the flag but keeps the end time, unlike Speedx3End, which sets it to
    // zero. Use autoCollect, not the time, to tell whether the boost is on.
    EXPECT_EQ(game->autoCollectEndTime, Util::NowSeconds() + 300);
}

TEST_F(GameTest, AutoCollectFirstCollectsAtTheFirstBoostedTickThenEveryThird) {
    Boot();
    ASSERT_TRUE(BuyLine(FT::Chicken, 0));
    Ticks(5);
    game->AddAutoCollectTime(300);
    Ticks(1);
    EXPECT_TRUE(Farm(FT::Chicken).unGetMoney.IsZero());
    // The tick produces first and collects afterwards, so the sixth tick's own income is included:
    // 6 · 5.6 = 33.6.
    EXPECT_TRUE(AmountNear(game->playerData->money, 33.6, 0));
    Ticks(2);
    EXPECT_TRUE(AmountNear(Farm(FT::Chicken).unGetMoney, 11.2, 0));
    Ticks(1);
    EXPECT_TRUE(Farm(FT::Chicken).unGetMoney.IsZero());
    // The next collection comes three ticks after the first and brings 3 · 5.6 = 16.8, for 50.4 in
    // all.
    EXPECT_TRUE(AmountNear(game->playerData->money, 33.6 + 16.8, 0));

    // Ending and restarting the boost keeps the counter where it was.
    game->AutoCollectEnd();
    Ticks(1);  // counter stays at 3
    game->AddAutoCollectTime(300);
    Ticks(2);
    // Three ticks are waiting, one from the pause and two under the new boost. Had the counter
    // started afresh, the first boosted tick would have collected already.
    EXPECT_TRUE(AmountNear(Farm(FT::Chicken).unGetMoney, 16.8, 0));
    Ticks(1);
    EXPECT_TRUE(Farm(FT::Chicken).unGetMoney.IsZero());
}

TEST_F(GameTest, AutoCollectSkipsFarmsThatAreNotBuilt) {
    store.SetInt("factory1index", 1);
    store.SetString("f1um", "5K");  // a stray amount on an unbuilt farm
    store.SetInt("f1isOpen", -1);
    Boot();
    // AutoCollect is called directly, so the result depends on the state of the farms alone, not
    // on the boost or its tick counter.
    game->AutoCollect();
    EXPECT_EQ(Farm(FT::Duck).unGetMoney.ToString(), "5K");
    EXPECT_TRUE(game->playerData->money.IsZero());
    // Collecting an empty farm still goes through the wallet.
    EXPECT_EQ(JournalCount("mission.GetCoin 0.00"), 1);
}

// ----- flying reward ----------------------------------------------------------------------

TEST_F(GameTest, FlyingRewardComesAt180TicksThenEvery300) {
    Boot();
    // The queued numbers choose the rewards of the two launches in turn: 2 gives Speed3 and 0
    // gives AutoCollect.
    random.Push(2);
    random.Push(0);
    Ticks(179);
    EXPECT_TRUE(fly->launches.empty());
    Ticks(1);
    ASSERT_EQ(fly->launches.size(), 1u);
    EXPECT_EQ(fly->launches[0], FlyRewardType::Speed3);
    Ticks(70);  // 250 ticks
    EXPECT_EQ(fly->launches.size(), 1u);
    // The field counts down: it was set to 300 at the first launch, and 70 ticks later 230 remain.
    EXPECT_EQ(game->curFlyRewardTriggerTime, 230);
    // The remaining 230 ticks bring the total to 180 + 300 = 480.
    Ticks(230);  // tick 480
    ASSERT_EQ(fly->launches.size(), 2u);
    EXPECT_EQ(fly->launches[1], FlyRewardType::AutoCollect);
}

TEST_F(GameTest, BubbleStillFlyingMakesThatTurnPass) {
    Boot();
    fly->flying = true;
    Ticks(180);
    EXPECT_TRUE(fly->launches.empty());
    // A turn that meets a bubble still in the air is given up, not put off: the countdown starts
    // again from 300.
    EXPECT_EQ(game->curFlyRewardTriggerTime, 300);
    fly->flying = false;
    // The bubble is gone, yet nothing is launched early; the full 300 ticks have to pass.
    Ticks(299);
    EXPECT_TRUE(fly->launches.empty());
    Ticks(1);
    EXPECT_EQ(fly->launches.size(), 1u);
}

// ----- offline earnings and the absence stamp ----------------------------------------------

struct OfflineCase {
    const char* name;
    // Offers begin at step 18; a player at step 17 gets none however long the absence.
    int guideStep;
    int64_t secondsAway;    // negative: the clock was set back
    const char* stampText;  // nullptr: written from secondsAway
    int64_t offered;        // −1: nothing offered
};

// The amount offered is the absence less 600 seconds: 3600 gives 3000. Zero and −1 are different
// results: at exactly 600 the screen opens with 0 seconds, at 599 it does not open.
const OfflineCase kOfflineCases[] = {
    {"exactly_600_pays_nothing_but_opens", 18, 600, nullptr, 0},
    {"599_opens_nothing", 18, 599, nullptr, -1},
    {"one_hour_pays_50_minutes", 21, 3600, nullptr, 3000},
    {"tutorial_step_17_never", 17, 100000, nullptr, -1},
    {"clock_set_back", 18, -5000, nullptr, -1},
    {"unreadable_stamp", 18, 0, "yesterday", -1},
    {"empty_stamp", 18, 0, "", -1},
};

// EconomyFixture is already a test class, so only the parameter interface is added to make TEST_P
// possible.
class OfflineTest : public EconomyFixture, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineTest, OffersTheAbsenceBeyondTenMinutes) {
    const OfflineCase& c = GetParam();
    // The step and the stamp must be set before Boot, because the offer is made during start-up.
    guideStep = c.guideStep;
    // Only a null pointer asks for a computed stamp. The empty string is a case of its own and is
    // stored as it is.
    if (c.stampText) {
        store.SetString("offlineStartTime", c.stampText);
    } else {
        // A negative secondsAway puts the stamp in the future, as after the clock was set back.
        store.SetString("offlineStartTime", std::to_string(clock.Seconds() - c.secondsAway));
    }
    Boot();
    if (c.offered < 0) {
        EXPECT_TRUE(offline->shown.empty());
    } else {
        // Comparing the whole list also checks that the screen was opened only once.
        EXPECT_EQ(offline->shown, std::vector<int64_t>{c.offered});
    }
    // Only text that cannot be read is logged. An empty stamp counts as no stamp, and one in the
    // future simply offers nothing.
    EXPECT_EQ(Logged(errors, "offlineStartTime"), std::string(c.name) == "unreadable_stamp");
}

INSTANTIATE_TEST_SUITE_P(Economy, OfflineTest, ::testing::ValuesIn(kOfflineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, AbsenceIsStampedOnPauseFocusLossAndQuitOnly) {
    Boot();
    const std::string key = "offlineStartTime";
    // Resuming and gaining focus must not write: a stamp made on return would wipe out the absence
    // to be paid.
    world->BroadcastPause(false);
    world->BroadcastFocus(true);
    EXPECT_FALSE(store.HasKey(key));

    world->BroadcastPause(true);
    EXPECT_EQ(store.GetString(key, ""), std::to_string(clock.Seconds()));
    // The clock moves on between the events, so each one has to write its own stamp. Otherwise the
    // value left by the event before would pass the check.
    clock.AdvanceSeconds(10);
    world->BroadcastFocus(false);
    EXPECT_EQ(store.GetString(key, ""), std::to_string(clock.Seconds()));
    clock.AdvanceSeconds(10);
    world->BroadcastQuit();
    EXPECT_EQ(store.GetString(key, ""), std::to_string(clock.Seconds()));
    EXPECT_EQ(game->offlineStartTime, clock.Seconds());
}

TEST_F(GameTest, StampSurvivesARestartAndPaysTheNextStart) {
    guideStep = 18;
    Boot();
    ASSERT_TRUE(BuyLine(FT::Chicken, 0));
    world->BroadcastQuit();
    clock.AdvanceSeconds(1600);
    Restart();
    // Of the 1600 seconds away the first 600 are not paid, which leaves 1000.
    EXPECT_EQ(offline->shown, std::vector<int64_t>{1000});
    // The screen would pay the speed computed at start-up, without boosts.
    EXPECT_TRUE(AmountNear(game->GetTotalFactorySpeed(), 5.6, 0));
}

}  // namespace
}  // namespace zorbel::testing
