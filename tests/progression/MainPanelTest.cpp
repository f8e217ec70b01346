// The main screen in the real main scene: balances, boost countdowns, menu buttons, side
// buttons with their countdown and pool, the two badges, floating tips and the news screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "economy/BigAmount.h"
#include "platform/engine/Image.h"
#include "progression/AchievementManager.h"
#include "progression/MissionManager.h"
#include "ui/Localization.h"
#include "ui/Util.h"

namespace zorbel::testing {
namespace {

using MBT = MainPanelButtonType;

// Builds a full scene path from one relative to the main panel's root.
std::string P(const std::string& rest) {
    return "MainPanel/Root/" + rest;
}

const char* const kMoneyText = "MainPanel/Root/TopBar/MoneyBtn/Text";
const char* const kDiamondText = "MainPanel/Root/TopBar/DiamondBtn/Text";

class MainPanelTest : public MainSceneFixture {
protected:
    // Every later screen as a stand-in, wired into the controller.
    void AddScreens() {
        shop = Add<FakeShop>("ShopPanel");
        shop->label = "shop";
        game->shopPanel = shop;
        auto* settings = Add<FakeScreen>("SettingPanel");
        settings->label = "settings";
        game->settingPanel = settings;
        auto* missionsScreen = Add<FakeScreen>("MissionPanel");
        missionsScreen->label = "mission";
        game->missionPanel = missionsScreen;
        auto* wheel = Add<FakeScreen>("LuckWheelPanel");
        wheel->label = "wheel";
        game->luckWheelPanel = wheel;
        game->sciencePanel = Add<FakeScience>("SciencePanel");
        game->achievementPanel = Add<FakeAchievementScreen>("AchievementPanel");
        game->freeCoinDiamondPanel = Add<FakeFreeOffer>("FreeCoinDiamondPanel");
        game->gameTipPanel = Add<FakeGameTipScreen>("GameTipPanel");
        // Kept in a member because tests change which farm it reports as being on screen.
        farm = Add<FakeFarmScreen>("FactoryPanel");
        game->factoryPanel = farm;
    }

    // The side-button countdown has run out: the next money update makes an attempt.
    // The attempt passes and draws pool entry `poolIndex`.
    void PassingAttempt(int poolIndex) {
        // The order of the two draws matters. The first decides whether the attempt passes, and 9
        // does; the second picks the pool entry. One added coin then serves as the money update
        // that sets it off.
        main->curTriggerMainPanelBtnCount = 0;
        random.Push(9);
        random.Push(poolIndex);
        game->AddMoney(BigAmount(1));
    }

    MainPanelButton* SideButton(int i) {
        return Object(P("SideButtons/SideBtn" + std::to_string(i)))
            ->GetComponent<MainPanelButton>();
    }
    // Returns all three slots in order, so a comparison also catches a button that appeared in the
    // wrong slot.
    std::vector<bool> SideShown() {
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i)
            shown.push_back(Active(P("SideButtons/SideBtn" + std::to_string(i))));
        return shown;
    }

    FakeShop* shop = nullptr;
    FakeFarmScreen* farm = nullptr;
};

// ----- balances ------------------------------------------------------------------------

TEST_F(MainPanelTest, BalancesShowTheSavedWalletAndFollowEveryChange) {
    // Saved before Boot, so the first texts come from the stored wallet and not from a later
    // change.
    store.SetString("money", "1.50K");
    store.SetInt("diamondCount", 12);
    Boot([&] { AddScreens(); });
    EXPECT_EQ(TextAt(kMoneyText), "1.50K");
    EXPECT_EQ(TextAt(kDiamondText), "12");

    // 1500 + 500 = 2000 is written as "2K", without trailing zeros, while an empty purse reads
    // "0.00".
    game->AddMoney(BigAmount(500));
    EXPECT_EQ(TextAt(kMoneyText), "2K");
    // Spending the exact balance is allowed. The next payment, of a single coin, is refused and
    // must leave the text alone.
    EXPECT_TRUE(game->UseMoney(BigAmount(2000)));
    EXPECT_EQ(TextAt(kMoneyText), "0.00");
    EXPECT_FALSE(game->UseMoney(BigAmount(1)));
    EXPECT_EQ(TextAt(kMoneyText), "0.00");

    game->AddDiamond(5);
    EXPECT_EQ(TextAt(kDiamondText), "17");
    EXPECT_FALSE(game->UseDiamond(20));
    EXPECT_EQ(TextAt(kDiamondText), "17");
    EXPECT_TRUE(game->UseDiamond(17));
    EXPECT_EQ(TextAt(kDiamondText), "0");

    // The shop's own counters follow: once at the start, then once per change.
    EXPECT_EQ(JournalCount("shop.UpdateMoneyText"), 3);
    // The start, +5 and -17 make three. The refused payment of 20 changes nothing and so sends no
    // update.
    EXPECT_EQ(JournalCount("shop.UpdateDiamondText"), 3);
}

TEST_F(MainPanelTest, TheCoinCounterCountsUpToARiseAndJumpsToADrop) {
    store.SetString("money", "100.00");
    Boot();
    engine::Text* text = Object(kMoneyText)->GetComponent<engine::Text>();
    // Joins the runs that are really drawn. While the counter rolls they differ from the text the
    // component holds, which is what TextAt reads.
    auto drawn = [&] {
        std::string out;
        for (const auto& run : text->drawnRuns()) out += run.text;
        return out;
    };
    // Start-up draws the balance at once.
    EXPECT_FALSE(text->HasDrawnText());

    game->AddMoney(BigAmount(900));
    // The stored value and the text change at once; only the drawing rolls.
    EXPECT_EQ(store.GetString("money", ""), "1K");
    EXPECT_EQ(TextAt(kMoneyText), "1K");
    // No frame has passed since the coins were added, so the drawing still stands at the old
    // balance.
    EXPECT_EQ(drawn(), "100.00");
    world->Step(0.1f);
    // Only the bounds are checked, strictly between 100 and 1000, so the test doesn't depend on
    // the exact curve of the roll.
    const BigAmount early = main->moneyRoll->Drawn();
    EXPECT_GT(early, BigAmount(100));
    EXPECT_LT(early, BigAmount(1000));
    // The rolling number is drawn in the same short form as a resting balance.
    EXPECT_EQ(drawn(), early.ToString());
    world->Step(0.2f);
    EXPECT_GT(main->moneyRoll->Drawn(), early);

    // A second collect on the way goes on from what is drawn.
    game->AddMoney(BigAmount(1000));
    // The target is now 1000 + 1000 = 2000, although the first roll has not finished.
    EXPECT_EQ(TextAt(kMoneyText), "2K");
    // 0.7 seconds are enough to end the roll. The separate drawing is then dropped and the
    // component draws its own text again.
    world->Step(0.7f);
    EXPECT_FALSE(text->HasDrawnText());
    EXPECT_EQ(drawn(), "2K");

    // A payment shows its result at once.
    EXPECT_TRUE(game->UseMoney(BigAmount(1500)));
    // 2000 - 1500 = 500, with no frame stepped in between: a drop must not roll.
    EXPECT_FALSE(text->HasDrawnText());
    EXPECT_EQ(drawn(), "500.00");
}

TEST_F(MainPanelTest, HugeAmountsUseTheirShortForm) {
    // The suffix letter has to survive both reading from the store and writing to the screen,
    // without an error being logged.
    store.SetString("money", "6.21g");
    Boot();
    EXPECT_EQ(TextAt(kMoneyText), "6.21g");
    EXPECT_TRUE(errors.empty());
}

// ----- boost countdowns ----------------------------------------------------------------

struct BoostCase {
    // One row for each boost, so a single test body covers all three. The lambdas capture nothing,
    // which is what lets them convert to plain function pointers; `chip` is a path for P().
    const char* name;
    void (*add)(GameManager&, int64_t);
    bool (*running)(const GameManager&);
    const char* chip;
};
const BoostCase kBoosts[] = {
    {"auto-collect", [](GameManager& g, int64_t s) { g.AddAutoCollectTime(s); },
     [](const GameManager& g) { return g.autoCollect; }, "Boosts/AutoCollect"},
    {"speed x2", [](GameManager& g, int64_t s) { g.AddSpeedx2Time(s); },
     [](const GameManager& g) { return g.speedx2; }, "Boosts/Speed2"},
    {"speed x3", [](GameManager& g, int64_t s) { g.AddSpeedx3Time(s); },
     [](const GameManager& g) { return g.speedx3; }, "Boosts/Speed3"},
};

TEST_F(MainPanelTest, EachBoostShowsItsChipCountsDownAndEndsThroughTheController) {
    Boot();
    for (const BoostCase& b : kBoosts) {
        SCOPED_TRACE(b.name);
        EXPECT_FALSE(Active(P(b.chip)));
        // The chip and its time appear within this call, before any time passes, so adding a boost
        // also refreshes the display.
        b.add(*game, 2);
        EXPECT_TRUE(Active(P(b.chip)));
        EXPECT_EQ(TextAt(P(std::string(b.chip) + "/Time")), "00:02");
        Seconds(1);
        EXPECT_EQ(TextAt(P(std::string(b.chip) + "/Time")), "00:01");
        // At zero seconds left the boost ends. Both the controller's flag and the chip are
        // checked, since the countdown has to switch off the two together.
        Seconds(1);
        EXPECT_FALSE(b.running(*game));
        EXPECT_FALSE(Active(P(b.chip)));
        // One more run finds nothing and the loop ends.
        Seconds(1);
        // The next boost in the table therefore starts with no loop running and has to start its
        // own.
        EXPECT_FALSE(main->IsInvoking("UpdateCD"));
    }
    // The speed boosts' ends clear their end times; auto-collect keeps its past end.
    EXPECT_EQ(game->speedx2EndTime, 0);
    EXPECT_EQ(game->speedx3EndTime, 0);
    // An end time that remains set doesn't mean auto-collect is on; the `autoCollect` flag,
    // already checked above, says that.
    EXPECT_GT(game->autoCollectEndTime, 0);
}

TEST_F(MainPanelTest, CountdownTextsUseMinutesBelowAnHourAndHoursFromThere) {
    Boot();
    // The pairs sit on both sides of the hour: 3599 still reads 59:59 and 3600 switches to the
    // longer form. 3725 is 3600 + 2 x 60 + 5, so it reads 01:02:05.
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {59, "00:59"}, {600, "10:00"}, {3599, "59:59"}, {3600, "01:00:00"}, {3725, "01:02:05"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        game->AddSpeedx2Time(c.seconds);
        EXPECT_EQ(TextAt(P("Boosts/Speed2/Time")), c.text);
        // Ends the boost before the next case, because added time extends a running one and the
        // texts would then show sums.
        game->Speedx2End();
    }
}

TEST_F(MainPanelTest, TwoSpeedBoostsTickInOneLoopAndEndApart) {
    Boot();
    game->AddSpeedx3Time(10);
    // Two of the ten seconds pass first, so the boosts have different end times and a shared
    // countdown value would show up as 00:08 against 00:03.
    Seconds(2);
    game->AddSpeedx2Time(3);  // bought while x3 runs
    EXPECT_EQ(TextAt(P("Boosts/Speed3/Time")), "00:08");
    EXPECT_EQ(TextAt(P("Boosts/Speed2/Time")), "00:03");

    Seconds(2);
    EXPECT_EQ(TextAt(P("Boosts/Speed3/Time")), "00:06");
    EXPECT_EQ(TextAt(P("Boosts/Speed2/Time")), "00:01");
    // This is the third second of x2 and the fifth of x3. Ending one boost must neither hide the
    // other's chip nor stop the loop it still needs.
    Seconds(1);
    EXPECT_FALSE(game->speedx2);
    EXPECT_FALSE(Active(P("Boosts/Speed2")));
    EXPECT_TRUE(Active(P("Boosts/Speed3")));
    EXPECT_EQ(TextAt(P("Boosts/Speed3/Time")), "00:05");
    // The loop has kept running for x3 alone, and its last five seconds end it in turn.
    Seconds(5);
    EXPECT_FALSE(game->speedx3);
    EXPECT_FALSE(Active(P("Boosts/Speed3")));
}

TEST_F(MainPanelTest, ExtendingABoostKeepsOneLoopRunning) {
    Boot();
    game->AddSpeedx2Time(5);
    game->AddSpeedx2Time(5);  // restarts the loop: no second loop may run beside it
    Seconds(1);
    // The two purchases add up to ten seconds, and one has passed.
    EXPECT_EQ(TextAt(P("Boosts/Speed2/Time")), "00:09");
    Seconds(1);
    EXPECT_EQ(TextAt(P("Boosts/Speed2/Time")), "00:08");
}

TEST_F(MainPanelTest, ABoostWhoseEndIsAlreadyPastEndsAtTheFirstRun) {
    Boot();
    // Flag and end time are set directly, because AddSpeedx3Time would not produce an end that
    // lies in the past.
    game->speedx3 = true;
    game->speedx3EndTime = Util::NowSeconds() - 5;  // e.g. the clock was set forward
    // Called by hand in place of the timer. Five seconds too late must count as ended, not as a
    // negative time to show.
    main->UpdateCD();
    EXPECT_FALSE(game->speedx3);
    EXPECT_FALSE(Active(P("Boosts/Speed3")));
}

// ----- menu buttons --------------------------------------------------------------------

TEST_F(MainPanelTest, MenuButtonsOpenTheirScreens) {
    Boot([&] { AddScreens(); });
    // The achievement screen opens for the farm on display, so this choice decides the number
    // expected in its journal entry.
    farm->shown = FactoryType::Duck;
    world->Step(0.1f);
    const struct {
        const char* path;
        const char* opened;
    } cases[] = {
        {"TopBar/SettingBtn", "settings.Show"},
        {"TopBar/MoneyBtn", "shop.Show"},
        {"TopBar/DiamondBtn", "shop.Show"},
        {"TopBar/Menu/ShopBtn", "shop.Show"},
        {"TopBar/Menu/ScienceBtn", "science.Show Normal"},
        {"TopBar/Menu/AchievementBtn", "achievement.Show 1"},  // the farm on screen
        {"TopBar/Menu/MissionBtn", "mission.Show"},
        {"TopBar/Menu/LuckWheelBtn", "wheel.Show"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Start-up and the previous press leave entries of their own, and the comparison below
        // covers the whole journal. It therefore also fails if a button opens a second screen.
        journal.clear();
        ASSERT_TRUE(Press(P(c.path)));
        EXPECT_EQ(journal, Journal{c.opened});
    }
}

TEST_F(MainPanelTest, MenuButtonsWithoutTheirScreenOnlyLogIt) {
    Boot();
    world->Step(0.1f);
    // Every menu button has its screen in the scene now: take the shop away.
    game->shopPanel = nullptr;
    for (const char* path : {"TopBar/MoneyBtn"}) {
        SCOPED_TRACE(path);
        // Cleared before the press so that a message from start-up cannot satisfy the search.
        infos.clear();
        ASSERT_TRUE(Press(P(path)));
        bool told = false;
        for (const auto& line : infos)
            told |= line.find("screen in this scene yet") != std::string::npos;
        EXPECT_TRUE(told);
    }
    // The lucky wheel is in the scene: its button opens it.
    ASSERT_TRUE(Press(P("TopBar/Menu/LuckWheelBtn")));
    EXPECT_TRUE(Active("LuckWheelPanel/Root"));
    EXPECT_TRUE(errors.empty());
}

// ----- side buttons --------------------------------------------------------------------

TEST_F(MainPanelTest, SideButtonsAreHeldBackBeforeTutorialStep18) {
    // -1: no tutorial in the scene, where the saved step decides (0 here).
    for (int step : {-1, 17}) {
        SCOPED_TRACE(step);
        // Each step needs a fresh scene and store, so the fixture is taken down and set up again
        // by hand within the one test.
        TearDown();
        SetUp();
        // With the tutorial object removed, this saved step takes the place of the one AddGuide
        // would give.
        if (step < 0) store.SetInt("guideIndex", 0);
        Boot([&] {
            if (step >= 0) {
                AddGuide(step);
            } else {
                RemoveGuide();
            }
        });
        // More draws than 60 updates can use, even at two each. Nothing but the tutorial step is
        // then left to hold the buttons back.
        for (int i = 0; i < 200; ++i) random.Push(9);  // every draw would pass
        for (int i = 0; i < 60; ++i) game->AddMoney(BigAmount(1));
        EXPECT_EQ(SideShown(), (std::vector<bool>{false, false, false}));
        // After the twentieth update every update attempts again: the counter stays at 0.
        EXPECT_EQ(main->curTriggerMainPanelBtnCount, 0);
    }
}

TEST_F(MainPanelTest, FromStep18EveryTwentiethUpdateAttemptsUntilADrawPasses) {
    Boot([&] { AddGuide(18); });
    // Show() at the start was the first update.
    EXPECT_EQ(main->curTriggerMainPanelBtnCount, 19);
    // These updates only count down from 19 to 0. Reaching 0 is not yet an attempt; the update
    // after it makes one, so no draw is queued here.
    for (int i = 0; i < 19; ++i) game->AddMoney(BigAmount(1));
    EXPECT_EQ(main->curTriggerMainPanelBtnCount, 0);
    EXPECT_EQ(SideShown(), (std::vector<bool>{false, false, false}));

    random.Push(4);  // 0..4 fails: nothing shown, the counter is not refilled
    game->AddMoney(BigAmount(1));
    EXPECT_EQ(main->curTriggerMainPanelBtnCount, 0);
    EXPECT_EQ(SideShown(), (std::vector<bool>{false, false, false}));

    // 5 is the lowest draw that passes, right next to the failing 4 above. The second number is
    // then used for the pool.
    random.Push(5);  // passes
    random.Push(3);  // pool entry 3: free coins
    game->AddMoney(BigAmount(1));
    // Only a passed attempt sets the counter back to 20. After the failed one it stayed at 0, so
    // the very next update could try again.
    EXPECT_EQ(main->curTriggerMainPanelBtnCount, 20);
    EXPECT_EQ(SideShown(), (std::vector<bool>{true, false, false}));
    MainPanelButton* b = SideButton(0);
    EXPECT_TRUE(b->isShow);
    EXPECT_EQ(b->buttonType, MBT::FreeCoin);
    // The sprite is optional, so its presence is asserted before the path is read.
    ASSERT_TRUE(b->icon->sprite.has_value());
    EXPECT_EQ(b->icon->sprite->path, "UI/Art/Side/freecoin");
}

TEST_F(MainPanelTest, ThePoolOffersTipsThreeTimesAsOftenAsEachFreeOffer) {
    Boot([&] { AddGuide(18); });
    // The pool has five entries and three of them are tips, so equally likely draws favour tips
    // three to one over either free offer.
    const MBT expected[] = {MBT::GameTip, MBT::GameTip, MBT::GameTip, MBT::FreeCoin,
                            MBT::FreeDiamond};
    for (int i = 0; i < 5; ++i) {
        random.Push(i);
        EXPECT_EQ(main->GetRandomButtonType(), expected[i]) << i;
    }
    // Goes beyond the pool: news and egg buttons have pictures too, although a random draw never
    // yields them. The egg types listed share one picture.
    const struct {
        MBT type;
        const char* icon;
    } icons[] = {{MBT::GameTip, "UI/Art/Side/tip"},
                 {MBT::FreeCoin, "UI/Art/Side/freecoin"},
                 {MBT::FreeDiamond, "UI/Art/Side/freediamond"},
                 {MBT::News, "UI/Art/Side/news"},
                 {MBT::ChickenEgg, "UI/Art/Side/eggs"},
                 {MBT::GooseEgg, "UI/Art/Side/eggs"}};
    for (const auto& c : icons) {
        auto picture = main->GetButtonIcon(c.type);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->path, c.icon);
    }
    // A value outside the enum must give an empty result and not some default picture.
    EXPECT_FALSE(main->GetButtonIcon(static_cast<MBT>(42)).has_value());
}

TEST_F(MainPanelTest, NewSideButtonsTakeTheFirstHiddenSlotAndFullSlotsStillRefill) {
    Boot([&] {
        AddScreens();
        AddGuide(18);
    });
    // Entries 0, 3 and 4 stand for a tip, free coins and free diamonds, and they fill slots 0, 1
    // and 2 in that order.
    PassingAttempt(0);
    PassingAttempt(3);
    PassingAttempt(4);
    EXPECT_EQ(SideShown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(SideButton(0)->buttonType, MBT::GameTip);
    EXPECT_EQ(SideButton(1)->buttonType, MBT::FreeCoin);
    EXPECT_EQ(SideButton(2)->buttonType, MBT::FreeDiamond);

    // Every slot taken: the attempt passes, refills the counter and shows nothing.
    PassingAttempt(0);
    // Even with no slot free, the attempt uses up both queued draws. A leftover 0 would be the
    // first draw of the next attempt and make it fail.
    EXPECT_EQ(main->curTriggerMainPanelBtnCount, 20);
    EXPECT_EQ(SideButton(2)->buttonType, MBT::FreeDiamond);

    world->Step(0.1f);
    ASSERT_TRUE(Press(P("SideButtons/SideBtn0")));
    ASSERT_TRUE(Press(P("SideButtons/SideBtn1")));
    // Pressing a button frees its slot, so two of the three can now be filled again.
    EXPECT_EQ(SideShown(), (std::vector<bool>{false, false, true}));
    // Slot 0 is the first hidden one even though slot 1 is hidden too.
    PassingAttempt(4);
    EXPECT_EQ(SideShown(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(SideButton(0)->buttonType, MBT::FreeDiamond);
    // It is drawn above its siblings.
    EXPECT_EQ(SideButton(0)->gameObject()->GetSiblingIndex(), 2);
}

TEST_F(MainPanelTest, PressingASideButtonOpensItsOfferAndHidesIt) {
    Boot([&] { AddScreens(); });
    const struct {
        MBT type;
        Journal opened;
    } cases[] = {
        {MBT::GameTip, {"gametip.Show"}},
        {MBT::FreeCoin, {"free.Show 1"}},
        {MBT::FreeDiamond, {"free.Show 2"}},
        {MBT::News, {}},
        {MBT::ChickenEgg, {}},
        {MBT::DuckEgg, {}},
        {MBT::GooseEgg, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        journal.clear();
        // Shows the button directly, without counter or draws, because several of these types are
        // not in the pool.
        SideButton(0)->Show(c.type);
        world->Step(0.1f);
        ASSERT_TRUE(Press(P("SideButtons/SideBtn0")));
        EXPECT_EQ(journal, c.opened);
        EXPECT_FALSE(SideButton(0)->isShow);
        EXPECT_FALSE(Active(P("SideButtons/SideBtn0")));
        // The news screen is the scene's own and writes nothing to the journal, so its root object
        // shows whether it opened. It must stay closed for all other types.
        const bool news = Active("NewsPanel/Root");
        EXPECT_EQ(news, c.type == MBT::News);
        // Left open, it would still be active in the next case and fail the check above.
        if (news) game->newsPanel.Get()->GetComponent<NewsPanel>()->Hide();
    }
}

TEST_F(MainPanelTest, ASideButtonWithoutItsScreenStillHides) {
    Boot();
    SideButton(0)->Show(MBT::FreeCoin);
    world->Step(0.1f);
    ASSERT_TRUE(Press(P("SideButtons/SideBtn0")));
    EXPECT_FALSE(SideButton(0)->isShow);
    EXPECT_TRUE(errors.empty());
}

// ----- badges --------------------------------------------------------------------------

TEST_F(MainPanelTest, MissionBadgeCountsFinishedSlots) {
    FakeMissionSlots* missions = nullptr;
    Boot([&] {
        // A stand-in whose slots the test sets, in place of the scene's own manager.
        world->FindObjectOfType<MissionManager>()->gameObject()->SetActive(false);
        // Added and filled during Boot, so the refresh that Show() makes at the start already
        // finds one finished slot.
        missions = Add<FakeMissionSlots>("MissionManager");
        missions->finished[0] = true;
    });
    // Show() at the start refreshed it.
    EXPECT_TRUE(Active(P("TopBar/Menu/MissionBtn/RedPoint")));
    EXPECT_EQ(TextAt(P("TopBar/Menu/MissionBtn/RedPoint/Count")), "1");

    missions->finished[2] = true;
    main->UpdateMissionRedPoint();
    EXPECT_EQ(TextAt(P("TopBar/Menu/MissionBtn/RedPoint/Count")), "2");

    // At a count of zero the whole badge disappears; it doesn't stay to show a 0.
    missions->finished[0] = missions->finished[2] = false;  // both collected
    main->UpdateMissionRedPoint();
    EXPECT_FALSE(Active(P("TopBar/Menu/MissionBtn/RedPoint")));
}

TEST_F(MainPanelTest, AchievementBadgeCountsTheFarmOnScreen) {
    FakeAchievementCounts* achievements = nullptr;
    Boot([&] {
        AddScreens();
        // A stand-in whose counts the test sets, in place of the scene's own manager.
        world->FindObjectOfType<AchievementManager>()->gameObject()->SetActive(false);
        achievements = Add<FakeAchievementCounts>("AchievementManager");
        // The counts differ between the farms, so the badge can reveal which one it reads: a sum
        // would show 3 for either.
        achievements->counts = {{FactoryType::Chicken, 0}, {FactoryType::Duck, 3}};
    });
    // Not refreshed by Show(): the achievements refresh it themselves.
    EXPECT_FALSE(Active(P("TopBar/Menu/AchievementBtn/RedPoint")));
    // The farm screen is still on its starting farm. The three for Duck must not show yet.
    main->UpdateAchievementRedPoint();
    EXPECT_FALSE(Active(P("TopBar/Menu/AchievementBtn/RedPoint")));
    farm->shown = FactoryType::Duck;
    // Switching the farm doesn't refresh the badge by itself in this test; the second call picks
    // up the new farm.
    main->UpdateAchievementRedPoint();
    EXPECT_TRUE(Active(P("TopBar/Menu/AchievementBtn/RedPoint")));
    EXPECT_EQ(TextAt(P("TopBar/Menu/AchievementBtn/RedPoint/Count")), "3");
}

TEST_F(MainPanelTest, BadgesStayHiddenWithoutTheirManagers) {
    Boot();
    main->UpdateMissionRedPoint();
    main->UpdateAchievementRedPoint();
    EXPECT_FALSE(Active(P("TopBar/Menu/MissionBtn/RedPoint")));
    EXPECT_FALSE(Active(P("TopBar/Menu/AchievementBtn/RedPoint")));
}

// ----- floating tips -------------------------------------------------------------------

TEST_F(MainPanelTest, TipsGrowRiseAndGoEachOnItsOwn) {
    Boot();
    auto* tips = As<TipPanel>(game->tipPanel);
    ASSERT_NE(tips, nullptr);
    engine::GameObject* layer = tips->gameObject();
    // Lists the visible tips only. The inactive template is a child of the same layer, and so may
    // be a tip that is already being destroyed, so both are filtered out.
    auto liveTips = [&] {
        std::vector<engine::GameObject*> out;
        for (size_t i = 0; i < layer->childCount(); ++i) {
            engine::GameObject* c = layer->child(i);
            if (c->activeSelf() && !c->IsDestroying()) out.push_back(c);
        }
        return out;
    };
    tips->ShowTip("+1.50K");
    tips->ShowTip("+30 min");  // same frame: same place, overlapping
    // The pointers are taken once and used through the growth and the rise. They are not touched
    // after the last step, by which time the tips are gone.
    auto shown = liveTips();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->FindChild("Text")->GetComponent<engine::Text>()->text(), "+1.50K");
    EXPECT_EQ(shown[1]->FindChild("Text")->GetComponent<engine::Text>()->text(), "+30 min");
    EXPECT_EQ(shown[0]->localPosition(), shown[1]->localPosition());
    // A tip starts at scale zero and is full size 0.3 seconds later, so it is invisible in the
    // frame that makes it.
    EXPECT_EQ(shown[0]->localScale(), engine::Vector3::Zero());

    world->Step(0.3f);
    EXPECT_EQ(shown[0]->localScale(), engine::Vector3::One());
    const float startY = shown[0]->localPosition().y;
    // The rise ends at a height measured from the layer, not from the tip's own start.
    const float topY = layer->localPosition().y + tips->riseDistance;
    // 1.2 seconds in all. The tip must be past the halfway point but short of the top, which
    // leaves the shape of the movement open.
    world->Step(0.9f);
    EXPECT_GT(shown[0]->localPosition().y, startY + 0.5f * (topY - startY));
    EXPECT_LT(shown[0]->localPosition().y, topY);
    EXPECT_EQ(liveTips().size(), 2u);
    world->Step(0.15f);  // 1.3 s after they were made (and a little)
    EXPECT_TRUE(liveTips().empty());
    // The template is still there for the next tip.
    tips->ShowTip("again");
    // One and not three: the earlier two are gone, and the copy was made from a template that
    // outlived them.
    EXPECT_EQ(liveTips().size(), 1u);
}

// ----- news ----------------------------------------------------------------------------

TEST_F(MainPanelTest, NewsShowsItsPlaceholderTextsAndBothButtonsClose) {
    Boot();
    auto* news = As<NewsPanel>(game->newsPanel);
    ASSERT_NE(news, nullptr);
    // Each button gets its own opening, so the second round also shows that the screen can be
    // shown again after it was closed.
    for (const char* button : {"NewsPanel/Root/Bg/GoBtn", "NewsPanel/Root/Bg/CloseBtn"}) {
        SCOPED_TRACE(button);
        news->Show();
        EXPECT_TRUE(news->IsShow());
        // The expected texts come from the same lookup the screen uses, so the test holds in
        // whatever language is active.
        EXPECT_EQ(TextAt("NewsPanel/Root/Bg/Title"), Localization::Text("news_title"));
        EXPECT_EQ(TextAt("NewsPanel/Root/Bg/Title2"), Localization::Text("news_heading"));
        EXPECT_EQ(TextAt("NewsPanel/Root/Bg/Content"), Localization::Text("news_content"));
        EXPECT_EQ(TextAt("NewsPanel/Root/Bg/GoBtn/Text"), Localization::Text("news_go"));
        // Two empty strings would pass the comparisons above, so the title is also required to
        // have content.
        EXPECT_FALSE(TextAt("NewsPanel/Root/Bg/Title").empty());
        world->Step(0.1f);
        ASSERT_TRUE(Press(button));
        EXPECT_FALSE(news->IsShow());
    }
}

}  // namespace
}  // namespace zorbel::testing
