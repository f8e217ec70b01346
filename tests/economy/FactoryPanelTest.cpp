// The farm screen: first start, the main path of play pressed through the real buttons,
// expansion, the next farm, level-up, build timers with their skips, egg cycles.
#include "FactoryPanelFixture.h"
#include "ui/MessageBoxUI.h"

namespace zorbel::testing {
namespace {

// Exact equality with no tolerance. It suits tints that the screen copies from its named colour
// fields; a tint computed by blending could miss by rounding. Because callers wrap it in
// EXPECT_TRUE, a failure reports true or false and not the two colours.
bool SameColor(engine::Color a, engine::Color b) {
    return a == b;
}

// ----- first start ------------------------------------------------------------------------

TEST_F(FactoryPanelTest, FirstStartOffersOnlyTheFreeFirstChickenLine) {
    Boot();
    ASSERT_TRUE(panel->IsShow());
    EXPECT_EQ(panel->curFactoryType, FT::Chicken);

    EXPECT_TRUE(Active("Root/Tabs/ChickenTab"));
    EXPECT_FALSE(Active("Root/Tabs/DuckTab"));
    EXPECT_FALSE(Active("Root/Tabs/GooseTab"));
    EXPECT_FALSE(Active("Root/Tabs/ChickenTab/LevelBadge"));
    EXPECT_EQ(TextOf("Root/Tabs/ChickenTab/Label"), "Chicken");
    EXPECT_EQ(TextOf("Root/GetBtn/Text"), "Collect");
    EXPECT_TRUE(Active("Root/Background/Chicken"));
    EXPECT_FALSE(Active("Root/Background/Duck"));

    // Five slots: only line 0 is offered, for nothing, with a green button and its dot.
    EXPECT_TRUE(Active(Row(0)));
    // Rows 1 to 9 must exist but be hidden. Active goes through Find, which records a failure of
    // its own for a missing path, so a renamed row cannot pass as a hidden one.
    for (int i = 1; i < 10; ++i) EXPECT_FALSE(Active(Row(i))) << i;
    EXPECT_TRUE(Active(Row(0) + "/Lock"));
    EXPECT_FALSE(Active(Row(0) + "/Open"));
    EXPECT_EQ(TextOf(Row(0) + "/Lock/OpenBtn/Text"), "0.00");
    EXPECT_EQ(TextOf(Row(0) + "/Lock/Tip"), "New production line");
    EXPECT_TRUE(SameColor(TintOf(Row(0) + "/Lock/OpenBtn"), game->colorGreen));
    EXPECT_TRUE(Active(Row(0) + "/Lock/OpenBtn/RedPoint"));
    EXPECT_EQ(panel->curOpenBtn.Get(), panel->GetUnitItem(0)->openBtn.Get());
    EXPECT_FALSE(Active(Row(0) + "/EggCount"));

    EXPECT_EQ(TextOf("Root/Info/Speed"), "Chicken Farm(0/5)\n<size=30>0.00/s</size>");
    EXPECT_EQ(TextOf("Root/Info/Money"), "0.00");
    EXPECT_FALSE(Active(kUpgradeItem));
    EXPECT_FALSE(Active(kOpenItem));
    EXPECT_FALSE(Active("Root/List/Viewport/Content/UnitTemplate"));

    // The grid follows the root's width; the tutorial is asked to look again.
    EXPECT_EQ(panel->gridLayoutGroup->cellSize, (engine::Vector2{570, 125}));
    // Two more frames of 0.1 s on top of the two that Boot has run. The number of triggers is left
    // open, and one is enough.
    Run(0.2f);
    EXPECT_GT(guide->triggers, 0);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "main.UpdateAchievementRedPoint"),
              journal.end());
    // The streamed message is evaluated only when the check fails, so errors.front() is not
    // reached on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FactoryPanelTest, AFarmTypeWithoutAFarmShowsNothingAndSaysSoOnce) {
    BuyLines(0, 1);
    Boot();
    panel->OnTab(FT::None);
    panel->UpdateItemList();
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Active(Row(i))) << i;
    EXPECT_FALSE(Active(kUpgradeItem));
    EXPECT_FALSE(Active(kOpenItem));
    Click("Root/GetBtn");
    EXPECT_EQ(store.GetString("f0um", "0.00"), "0.00");
    // A tab switch, a list refresh and a press on the collect button have all met the missing farm
    // by now, yet the message may stand in the log once. Other errors are not counted.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) {
                                return e.find("no farm of type 3") != std::string::npos;
                            }),
              1);
    panel->OnTab(FT::Chicken);
    EXPECT_TRUE(Active(Row(0) + "/Open"));
}

// ----- the main path: buy, earn, collect, upgrade ------------------------------------------

TEST_F(FactoryPanelTest, BuyEarnCollectAndUpgradeLineZero) {
    Boot();
    // Sounds lists the clips still held by the audio channels. Clearing just before a press makes
    // the exact comparison cover that press alone.
    ClearSounds();
    Click(Row(0) + "/Lock/OpenBtn");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"UseMoney"});
    EXPECT_EQ(store.GetInt("f0u0", 0), 1);
    EXPECT_EQ(missions->factoryMissions, std::vector<MissionType>{MissionType::FactoryUnitCount});

    // The bought row, the next line offered, the farm's total.
    EXPECT_TRUE(Active(Row(0) + "/Open"));
    EXPECT_FALSE(Active(Row(0) + "/Lock"));
    EXPECT_EQ(TextOf(Row(0) + "/Open/Name"), "1.Chicken <size=25>L1</size>");
    EXPECT_EQ(TextOf(Row(0) + "/Open/Speed"), "5.60/s");
    EXPECT_EQ(TextOf(Row(0) + "/Open/UpgradeBtn/Text"), "120.00");
    EXPECT_FALSE(Active(Row(0) + "/Open/UpgradeBtn/Tip"));
    EXPECT_TRUE(SameColor(TintOf(Row(0) + "/Open/UpgradeBtn"), panel->GetUnitItem(0)->colorDis));
    EXPECT_TRUE(Active(Row(1)));
    EXPECT_EQ(TextOf(Row(1) + "/Lock/OpenBtn/Text"), "8K");
    EXPECT_TRUE(SameColor(TintOf(Row(1) + "/Lock/OpenBtn"), game->colorGray));
    EXPECT_FALSE(Active(Row(1) + "/Lock/OpenBtn/RedPoint"));
    // The pointer to the offered button moves with the offer: it was row 0's button at first start
    // and must be row 1's after the purchase.
    EXPECT_EQ(panel->curOpenBtn.Get(), panel->GetUnitItem(1)->openBtn.Get());
    EXPECT_EQ(TextOf("Root/Info/Speed"), "Chicken Farm(1/5)\n<size=30>5.60/s</size>");
    EXPECT_TRUE(Active(Row(0) + "/EggCount"));
    EXPECT_EQ(TextOf(Row(0) + "/EggCount"), "0");

    // Ten seconds of play: the uncollected coins on screen and in the store agree.
    const int ticksBefore = Ticks();
    Run(10.0f);
    // Ticks turns the game's falling reward counter into a rising count, so the difference is the
    // number of earning ticks that really happened. It holds only while the counter does not start
    // over in between.
    const int ticks = Ticks() - ticksBefore;
    // Frame times of 0.1 s add up with rounding, so the test asks for at least 8 ticks and not
    // exactly 10. The expected sum then uses the measured count: 9 ticks would give 5.6 * 9 = 50.4
    // coins.
    ASSERT_GE(ticks, 8);
    const std::string earned = BigAmount(5.6 * ticks).ToString();
    EXPECT_EQ(TextOf("Root/Info/Money"), earned);
    EXPECT_EQ(store.GetString("f0um", ""), earned);
    // Eggs: one per 3.4 s cycle of a level-1 line, stored and shown.
    EXPECT_EQ(store.GetInt("f0u0e", 0), 2);
    // Ten seconds hold two whole cycles, ending at 3.4 s and 6.8 s. The third would end at 10.2 s.
    EXPECT_EQ(TextOf(Row(0) + "/EggCount"), "2");

    // Too poor to upgrade: refused, nothing changes.
    ClearSounds();
    Click(Row(0) + "/Open/UpgradeBtn");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Error"});
    EXPECT_EQ(store.GetInt("f0u0", 0), 1);

    ClearSounds();
    // The amount in `earned` is still right here, because Click steps the world by zero seconds
    // and nothing more is earned between the measurement and this press.
    Click("Root/GetBtn");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"GetMoney"});
    EXPECT_EQ(game->playerData->money.ToString(), earned);
    EXPECT_EQ(store.GetString("money", ""), earned);
    // Collecting must also empty the stored amount, or a restart would offer the same coins a
    // second time.
    EXPECT_EQ(store.GetString("f0um", ""), "0.00");
    EXPECT_EQ(TextOf("Root/Info/Money"), "0.00");
    ASSERT_EQ(fly->bursts.size(), 1u);
    EXPECT_EQ(fly->bursts[0].first, MoneyType::Coin);
    EXPECT_EQ(fly->bursts[0].second, Find("Root/GetBtn")->position());

    // Earn enough for the upgrade; the tip and tint say it is affordable.
    Run(20.0f);
    Click("Root/GetBtn");
    ASSERT_GE(game->playerData->money, BigAmount(120.0));
    EXPECT_TRUE(Active(Row(0) + "/Open/UpgradeBtn/Tip"));
    EXPECT_TRUE(SameColor(TintOf(Row(0) + "/Open/UpgradeBtn"), panel->GetUnitItem(0)->colorNormal));
    // The balance depends on how many ticks fell into the two runs, so the price is checked as a
    // difference from this snapshot and not as a fixed total.
    const BigAmount before = game->playerData->money;
    ClearSounds();
    Click(Row(0) + "/Open/UpgradeBtn");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"UseMoney"});
    EXPECT_EQ(store.GetInt("f0u0", 0), 2);
    EXPECT_EQ(game->playerData->money, before - BigAmount(120.0));
    EXPECT_EQ(store.GetString("money", ""), (before - BigAmount(120.0)).ToString());
    EXPECT_EQ(TextOf(Row(0) + "/Open/Name"), "1.Chicken <size=25>L2</size>");
    EXPECT_EQ(TextOf(Row(0) + "/Open/Speed"), "9.36/s");
    EXPECT_EQ(TextOf(Row(0) + "/Open/UpgradeBtn/Text"), "240.00");
    EXPECT_EQ(TextOf("Root/Info/Speed"), "Chicken Farm(1/5)\n<size=30>9.36/s</size>");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FactoryPanelTest, TotalOutputTextInEachLanguage) {
    struct Case {
        const char* language;
        const char* speed;
        const char* tab;
    };
    const Case cases[] = {
        {"English", "Chicken Farm(1/5)\n<size=30>5.60/s</size>", "Chicken"},
        {"Chinese", "养鸡场(1/5)\n<size=30>5.60/s</size>", "鸡"},
        {"ChineseTraditional", "養雞場(1/5)\n<size=30>5.60/s</size>", "雞"},
    };
    for (const Case& c : cases) {
        // Every pass starts from an empty store, so neither the language nor the progress of the
        // pass before carries over.
        store.Clear();
        store.SetString("systemLanguage", c.language);
        BuyLines(0, 1);
        // Restart builds a new world, and with it a new Localization, after the language is
        // stored. Calling Boot again would add a second set of objects to the same world.
        Restart();
        EXPECT_EQ(TextOf("Root/Info/Speed"), c.speed) << c.language;
        EXPECT_EQ(TextOf("Root/Tabs/ChickenTab/Label"), c.tab) << c.language;
    }
}

// ----- expanding, the next farm, levelling up ---------------------------------------------

TEST_F(FactoryPanelTest, LineFourOffersTheExpansionAndLineFiveWaitsForTenSlots) {
    BuyLines(0, 4);
    store.SetString("money", "1.00B");
    Boot();
    EXPECT_FALSE(Active(kUpgradeItem));
    Click(Row(4) + "/Lock/OpenBtn");

    ASSERT_TRUE(Active(kUpgradeItem));
    // The item has to be the last child because the list places its children in sibling order.
    // Hidden rows and the template count as children too.
    EXPECT_EQ(Find(kUpgradeItem)->GetSiblingIndex(),
              static_cast<int>(Find("Root/List/Viewport/Content")->childCount()) - 1);
    EXPECT_TRUE(Active(std::string(kUpgradeItem) + "/Start"));
    EXPECT_EQ(TextOf(std::string(kUpgradeItem) + "/Start/Name"), "Expand Farm");
    EXPECT_EQ(TextOf(std::string(kUpgradeItem) + "/Start/UpgradeBtn/Text"), "320M");
    EXPECT_TRUE(Active(std::string(kUpgradeItem) + "/Start/UpgradeBtn/RedPoint"));
    EXPECT_FALSE(Active(Row(5)));
    // The first 18 characters are the name, the slot count and the line break, so the speed on the
    // second line stays out of the check. With (5/10) the same part is 19 characters long.
    EXPECT_EQ(TextOf("Root/Info/Speed").substr(0, 18), "Chicken Farm(5/5)\n");

    ClearSounds();
    Click(std::string(kUpgradeItem) + "/Start/UpgradeBtn");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"UseMoney"});
    EXPECT_EQ(store.GetInt("f0cdIng", 0), 1);
    // The end is stored as an absolute time in seconds, written as text, so the timer can be
    // picked up after a restart.
    EXPECT_EQ(store.GetString("f0cdTime", ""), std::to_string(clock.Seconds() + 300));
    EXPECT_TRUE(Active(std::string(kUpgradeItem) + "/Ing"));
    EXPECT_FALSE(Active(std::string(kUpgradeItem) + "/Start"));
    EXPECT_EQ(TextOf(std::string(kUpgradeItem) + "/Ing/Name"), "Expanding...");
    EXPECT_EQ(TextOf(std::string(kUpgradeItem) + "/Ing/CD"), "05:00");
    EXPECT_EQ(TextOf(std::string(kUpgradeItem) + "/Ing/AdBtn/Text"), "Skip");
    EXPECT_EQ(TextOf(std::string(kUpgradeItem) + "/Ing/DiamondBtn/Text"), "25");

    // Two times have to move. The clock decides how much is left, and the frames run by Run let
    // the countdown take its step and redraw the text.
    clock.AdvanceSeconds(1);
    Run(1.0f);
    EXPECT_EQ(TextOf(std::string(kUpgradeItem) + "/Ing/CD"), "04:59");
    clock.AdvanceSeconds(299);
    Run(1.0f);
    EXPECT_EQ(store.GetInt("f0umax", 0), 10);
    // A finished timer is stored as -1. The default of 0 differs from it, so a key that was not
    // written fails the check.
    EXPECT_EQ(store.GetInt("f0cdIng", 0), -1);
    EXPECT_FALSE(Active(kUpgradeItem));
    EXPECT_TRUE(Active(Row(5)));
    EXPECT_TRUE(Active(Row(5) + "/Lock"));
    EXPECT_FALSE(Active(Row(6)));
    EXPECT_EQ(TextOf("Root/Info/Speed").substr(0, 19), "Chicken Farm(5/10)\n");
}

TEST_F(FactoryPanelTest, TheTenthChickenLineUnlocksTheDuckFarmAndOffersTheLevelUp) {
    BuyLines(0, 9);
    store.SetInt("f0umax", 10);
    store.SetString("money", "100.00T");
    Boot();
    EXPECT_FALSE(Active("Root/Tabs/DuckTab"));

    // Line 9 lies below the visible part of the list.
    ScrollToEnd();
    Click(Row(9) + "/Lock/OpenBtn");
    EXPECT_EQ(store.GetInt("factory1index", -1), 1);
    EXPECT_EQ(store.GetInt("maxFactoryIndex", 0), 1);
    EXPECT_TRUE(Active("Root/Tabs/DuckTab"));
    EXPECT_FALSE(Active("Root/Tabs/GooseTab"));
    ASSERT_TRUE(Active(kUpgradeItem));
    // Below the tenth row at once, before the next frame is drawn, not over a row.
    const engine::Rect item = Find(kUpgradeItem)->rectTransform()->WorldRect();
    const engine::Rect lastRow = Find(Row(9))->rectTransform()->WorldRect();
    // World y grows upwards, so the item's top edge must not be above the bottom edge of the last
    // row; half a unit allows for rounding. No frame is stepped between the press and these
    // measurements.
    EXPECT_LE(item.y + item.height, lastRow.y + 0.5f);
    EXPECT_EQ(TextOf(std::string(kUpgradeItem) + "/Start/Name"), "Level Up");
    EXPECT_EQ(TextOf(std::string(kUpgradeItem) + "/Start/UpgradeBtn/Text"), "6.21g");
    EXPECT_TRUE(
        SameColor(TintOf(std::string(kUpgradeItem) + "/Start/UpgradeBtn"), game->colorGray));

    // The new farm: its build offer, nothing else.
    ClearSounds();
    Click("Root/Tabs/DuckTab");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Button2"});
    EXPECT_EQ(panel->curFactoryType, FT::Duck);
    EXPECT_TRUE(Active("Root/Background/Duck"));
    EXPECT_FALSE(Active("Root/Background/Chicken"));
    EXPECT_TRUE(SameColor(TintOf("Root/Tabs/DuckTab"), panel->tabCurColor));
    EXPECT_TRUE(SameColor(TintOf("Root/Tabs/ChickenTab"), panel->tabNoCurColor));
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Active(Row(i))) << i;
    EXPECT_FALSE(Active(kUpgradeItem));
    ASSERT_TRUE(Active(kOpenItem));
    EXPECT_EQ(TextOf(std::string(kOpenItem) + "/Start/Tip"),
              "Build a duck farm to earn more coins!");
    EXPECT_EQ(TextOf(std::string(kOpenItem) + "/Start/OpenBtn/Text"), "62.10T");
    EXPECT_TRUE(SameColor(TintOf(std::string(kOpenItem) + "/Start/OpenBtn"), game->colorGreen));
    EXPECT_EQ(TextOf("Root/Info/Speed"), "Duck Farm(0/5)\n<size=30>0.00/s</size>");

    Click(std::string(kOpenItem) + "/Start/OpenBtn");
    EXPECT_EQ(store.GetInt("f1cdIng", 0), 1);
    EXPECT_EQ(store.GetString("f1cdTime", ""), std::to_string(clock.Seconds() + 1800));
    EXPECT_EQ(TextOf(std::string(kOpenItem) + "/Ing/Name"), "Building...");
    EXPECT_EQ(TextOf(std::string(kOpenItem) + "/Ing/CD"), "30:00");
}

TEST_F(FactoryPanelTest, LevelUpEmptiesTheFarmAndShowsItsBadge) {
    BuyLines(0, 10);
    store.SetInt("f0umax", 10);
    store.SetInt("maxFactoryIndex", 1);
    store.SetInt("factory1index", 1);
    store.SetString("money", "10.00g");
    store.SetInt("diamondCount", 25);
    Boot();
    // With the duck farm unlocked the screen opens on it, so the chicken tab has to be chosen
    // before its rows and level-up item can be used.
    panel->OnTab(FT::Chicken);
    Run(2.0f);  // egg cycles of the ten lines are under way
    ScrollToEnd();
    Click(std::string(kUpgradeItem) + "/Start/UpgradeBtn");
    // It empties the lines: the player says yes first.
    world->Step(0.0f);
    auto* box = world->FindObjectOfType<MessageBoxUI>();
    // Stops the test before the box is dereferenced if the question did not come up.
    ASSERT_TRUE(box && box->IsShow());
    // Click takes paths below the farm panel, so the box's button is handed to the dispatcher
    // directly.
    ASSERT_TRUE(world->pointerDispatcher().ClickObject(box->okButton->gameObject()));
    EXPECT_EQ(TextOf(std::string(kUpgradeItem) + "/Ing/Name"), "Levelling up...");
    EXPECT_EQ(TextOf(std::string(kUpgradeItem) + "/Ing/CD"), "10:00");
    Click(std::string(kUpgradeItem) + "/Ing/DiamondBtn");
    EXPECT_EQ(store.GetInt("diamondCount", -1), 0);
    Run(1.0f);

    // The index steps by three for each level, as there are three farm types: the chicken farm
    // goes from 0 to 3, and 3 / 3 gives the 1 on the badge.
    EXPECT_EQ(store.GetInt("factory0index", 0), 3);
    EXPECT_EQ(store.GetInt("f0u9", 0), -1);
    EXPECT_TRUE(Active("Root/Tabs/ChickenTab/LevelBadge"));
    EXPECT_EQ(TextOf("Root/Tabs/ChickenTab/LevelBadge/Text"), "1");
    EXPECT_FALSE(Active("Root/Tabs/DuckTab/LevelBadge"));
    EXPECT_TRUE(Active(Row(0)));
    EXPECT_FALSE(Active(Row(1)));
    EXPECT_EQ(TextOf(Row(0) + "/Lock/OpenBtn/Text"), "0.00");
    EXPECT_FALSE(Active(kUpgradeItem));
    // Cycles that were on the way when the lines closed lay nothing.
    Run(4.0f);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(store.GetInt("f0u" + std::to_string(i) + "e", 0), 0) << i;
    }
}

// ----- build timers: countdown and skips --------------------------------------------------

class BuildTimerTest : public FactoryPanelTest {
protected:
    // The duck farm under construction with 30 minutes to go, on screen.
    void BootBuilding(int diamonds) {
        // Everything is stored before Boot, so the timer is picked up from saved state and not
        // started by a press.
        store.SetInt("maxFactoryIndex", 1);
        store.SetInt("factory1index", 1);
        store.SetInt("f1cdIng", 1);
        store.SetString("f1cdTime", std::to_string(clock.Seconds() + 1800));
        store.SetInt("diamondCount", diamonds);
        Boot();
        // A failed assertion in a helper leaves the helper and not the test, which goes on and
        // reports further failures.
        ASSERT_EQ(panel->curFactoryType, FT::Duck);
        ASSERT_TRUE(Active(std::string(kOpenItem) + "/Ing"));
    }
    std::string CD() const { return TextOf(std::string(kOpenItem) + "/Ing/CD"); }
    void Second() {
        // The clock moves first, so the countdown step that falls within the following second of
        // frames already sees the new time.
        clock.AdvanceSeconds(1);
        Run(1.0f);
    }
    // Reads the store and not the screen, so it also holds while another farm is shown. A key that
    // was never written counts as not built.
    bool Built() const { return store.GetInt("f1isOpen", -1) == 1; }
};

TEST_F(BuildTimerTest, CountdownTextsByRemainingTime) {
    BootBuilding(0);
    EXPECT_EQ(CD(), "30:00");
    // The values sit around the change of format: 3599 s still fits minutes and seconds, 3600 s
    // adds the hours, and 360000 s is 100 hours, which needs a third digit.
    const std::pair<int64_t, const char*> cases[] = {{59, "00:59"},      {600, "10:00"},
                                                     {3599, "59:59"},    {3600, "01:00:00"},
                                                     {3661, "01:01:01"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) {
        // Sets the end time in memory while the clock stands still, so the remaining time is
        // exactly the number in the table.
        Farm(FT::Duck).cdEndTime = clock.Seconds() + seconds;
        panel->factoryOpenItem->UpdateItem();
        EXPECT_EQ(CD(), text) << seconds;
    }
    // One step a second, never two at once: UpdateItem restarts the countdown.
    Second();
    EXPECT_EQ(CD(), "99:59:59");
}

TEST_F(BuildTimerTest, DiamondSkipNeedsTwentyFiveDiamonds) {
    BootBuilding(24);
    ClearSounds();
    Click(std::string(kOpenItem) + "/Ing/DiamondBtn");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Error"});
    EXPECT_EQ(store.GetInt("diamondCount", -1), 24);
    Second();
    EXPECT_EQ(CD(), "29:59");
    EXPECT_FALSE(Built());

    game->AddDiamond(1);
    ClearSounds();
    Click(std::string(kOpenItem) + "/Ing/DiamondBtn");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"UseMoney"});
    EXPECT_EQ(store.GetInt("diamondCount", -1), 0);
    EXPECT_EQ(store.GetString("f1cdTime", ""), "0");
    // Frames alone are enough here. An end time of 0 has long passed, so the next countdown step
    // completes the farm without the clock moving.
    Run(1.0f);
    EXPECT_TRUE(Built());
    EXPECT_EQ(store.GetInt("f1cdIng", 0), -1);
    EXPECT_EQ(missions->factoryMissions, std::vector<MissionType>{MissionType::FactoryCount});
    EXPECT_FALSE(Active(kOpenItem));
    EXPECT_TRUE(Active(Row(0)));
    EXPECT_EQ(TextOf(Row(0) + "/Lock/OpenBtn/Text"), "0.00");
}

TEST_F(BuildTimerTest, SkipStoredAtOnceCompletesAfterARestart) {
    BootBuilding(25);
    Click(std::string(kOpenItem) + "/Ing/DiamondBtn");
    // The app ends before the next countdown step.
    Restart();
    // The frames inside Boot suffice to finish the farm from the stored end time. The skip and its
    // price must both be stored at the press, or a restart could keep one without the other.
    EXPECT_TRUE(Built());
    EXPECT_EQ(store.GetInt("diamondCount", -1), 0);
}

TEST_F(BuildTimerTest, VideoSkipWaitsForTheRewardAndGoesToItsFarm) {
    BootBuilding(0);
    ClearSounds();
    Click(std::string(kOpenItem) + "/Ing/AdBtn");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Button"});
    EXPECT_EQ(advert->shows, 1);

    // No reward (the video was not watched to the end): the timer runs on.
    Second();
    Second();
    EXPECT_EQ(CD(), "29:58");
    EXPECT_FALSE(Built());

    // The reward arrives while the chicken farm is on screen: it still goes to the ducks,
    // whose timer completes when they are shown again.
    panel->OnTab(FT::Chicken);
    const int loadsBefore = advert->loads;
    advert->WatchedToTheEnd();
    // Using up the video on the build item asks for the next one. The expansion item does not, as
    // the test after this one checks.
    EXPECT_EQ(advert->loads, loadsBefore + 1);
    EXPECT_EQ(store.GetString("f1cdTime", ""), "0");
    // Two seconds would cover a countdown step, but the duck farm is not on screen, so its
    // finished timer waits until its tab is opened.
    Run(2.0f);
    EXPECT_FALSE(Built());
    Click("Root/Tabs/DuckTab");
    Run(1.0f);
    EXPECT_TRUE(Built());
    EXPECT_FALSE(Active(kOpenItem));
}

TEST_F(BuildTimerTest, ExpansionVideoSkipCompletesWithinASecond) {
    BuyLines(0, 5);
    store.SetInt("f0cdIng", 1);
    store.SetString("f0cdTime", std::to_string(clock.Seconds() + 300));
    Boot();
    ASSERT_TRUE(Active(std::string(kUpgradeItem) + "/Ing"));
    Click(std::string(kUpgradeItem) + "/Ing/AdBtn");
    const int loadsBefore = advert->loads;
    advert->WatchedToTheEnd();
    EXPECT_EQ(advert->loads, loadsBefore);
    // No clock change is needed: the reward has to bring the end forward, since 300 s would
    // otherwise remain.
    Run(1.0f);
    EXPECT_EQ(store.GetInt("f0umax", 0), 10);
    EXPECT_TRUE(Active(Row(5)));
}

// ----- egg cycles ---------------------------------------------------------------------------

TEST_F(FactoryPanelTest, SwitchingTabsRestartsTheEggCycles) {
    BuyLines(0, 1);
    BuyLines(1, 1);
    store.SetInt("maxFactoryIndex", 1);
    store.SetInt("factory1index", 1);
    store.SetInt("f1isOpen", 1);
    Boot();
    Click("Root/Tabs/ChickenTab");
    Run(1.0f);
    // The ring starts full and empties over the cycle: after 1 s of 3.4 s about 0.71 is left. The
    // tolerance of 0.05 equals 0.17 s, a little more than one frame.
    EXPECT_NEAR(EggCD(0)->fillAmount(), 1.0f - 1.0f / 3.4f, 0.05f);
    EXPECT_TRUE(panel->GetUnitItem(0)->EggTween()->IsPlaying());

    Click("Root/Tabs/DuckTab");
    // Click runs its zero-length frames before the press, so this reads the ring as the tab switch
    // left it: full again, and not at the 0.71 of the chicken line.
    EXPECT_FLOAT_EQ(EggCD(0)->fillAmount(), 1.0f);
    EXPECT_EQ(Find(Row(0) + "/EggIcon")->GetComponent<engine::Image>()->sprite->path,
              "UI/Art/Egg/duck_0");
    Run(1.0f);
    Click("Root/Tabs/ChickenTab");
    EXPECT_FLOAT_EQ(EggCD(0)->fillAmount(), 1.0f);
    EXPECT_EQ(Find(Row(0) + "/EggIcon")->GetComponent<engine::Image>()->sprite->path,
              "UI/Art/Egg/chicken_0");

    // Neither partial cycle laid an egg; a whole one on the shown farm does.
    EXPECT_EQ(store.GetInt("f0u0e", 0), 0);
    EXPECT_EQ(store.GetInt("f1u0e", 0), 0);
    // 35 frames come to 3.5 s, just past one cycle of 3.4 s. The duck line, which ran for 1 s
    // before it was hidden, must not gain an egg from this time.
    Run(3.5f);
    EXPECT_EQ(store.GetInt("f0u0e", 0), 1);
    EXPECT_EQ(store.GetInt("f1u0e", 0), 0);
}

}  // namespace
}  // namespace zorbel::testing
