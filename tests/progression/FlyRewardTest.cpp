// The flying reward bubble, the offer it opens and the free offers of the side buttons, in
// the real main scene: launched by the controller's ticks, tapped like a player, paid
// only for a video watched to its end.
#include <gtest/gtest.h>

#include <string>

#include "RewardSceneFixture.h"
#include "progression/FlyRewardBtn.h"
#include "progression/FlyRewardPanel.h"
#include "progression/FreeCoinDiamondPanel.h"
#include "ui/Util.h"

namespace zorbel::testing {
namespace {

// Boots the main scene with saved values, random draws and video endings chosen by the test, then
// checks what reaches the wallet. A bubble is launched by ticks or directly, a tap on it opens its
// offer, and the offer's button plays a video whose ending the test reports through `advert`.
// Saved values have to be in `store` before the boot, and draws have to be queued before the call
// that uses them. The free offers take the same route from a side button, with one choice that
// pays at once and one that pays ten times as much after a video.
constexpr const char* kBubble = "FlyRewardBtn/Bubble";
constexpr const char* kOffer = "FlyRewardPanel/Root";
constexpr const char* kFree = "FreeCoinDiamondPanel/Root";

// Tests that run several cases boot once per case, so everything read from the scene has to be
// read after BootPastTutorial, not kept from one case to the next.
class FlyRewardTest : public RewardSceneFixture {
protected:
    // Index 21 is the finished tutorial, so no guide step covers the screen and takes the taps. It
    // is saved before the boot because the scene starts from the saved step.
    void BootPastTutorial() {
        store.SetInt("guideIndex", 21);
        BootWithAdverts();
        bubble = Object("FlyRewardBtn")->GetComponent<FlyRewardBtn>();
    }
    // One output tick: a frame that fills the second, then the frame that ticks.
    void Ticks(int count) {
        // The frame of 1.05 s only fills the second and the empty frame after it does the tick, so
        // a check placed between the two would still see the state before the tick.
        for (int i = 0; i < count; ++i) {
            world->Step(1.05f);
            world->Step(0.0f);
        }
    }
    // Launches the bubble with `type` on the first path and lets it drift onto the screen.
    void LaunchOnScreen(FlyRewardType type) {
        // Draw 0 selects localPath1. It must be queued first, because ShowRewardBtn picks the path
        // during the call. After 20 s the bubble is well inside its flight, which is still on
        // screen at 30 s and over by 61 s, so Tap can hit it.
        random.Push(0);
        bubble->ShowRewardBtn(type);
        world->Step(20.0f);
    }
    // Reads the speed text of the first line's opened row, so it needs a saved level for that
    // line, such as f0u0 = 1.
    std::string RowSpeed() {
        return TextAt("FactoryPanel/Root/List/Viewport/Content/Unit0/Open/Speed");
    }

    // Points into the scene of the latest boot; BootPastTutorial looks it up again each time.
    FlyRewardBtn* bubble = nullptr;
};

// The wait counts ticks, not seconds of flight: 180 ticks to the first bubble, then 300 from that
// launch to the next, with the flight itself running inside those 300.
TEST_F(FlyRewardTest, TheBubbleComesAfter180TicksAndAgain300Later) {
    BootPastTutorial();
    Ticks(179);
    EXPECT_FALSE(Active(kBubble));
    // The launch draws the reward type first and the path second, so the two values must be queued
    // in this order and before tick 180.
    random.Push(2);  // Speed3
    random.Push(9);  // the fourth path
    Ticks(1);
    ASSERT_TRUE(Active(kBubble));
    EXPECT_TRUE(bubble->IsFlying());
    EXPECT_EQ(bubble->curFlyRewardType, FlyRewardType::Speed3);
    EXPECT_TRUE(Active(std::string(kBubble) + "/Speed3"));
    EXPECT_FALSE(Active(std::string(kBubble) + "/AutoCollect"));
    EXPECT_FALSE(Active(std::string(kBubble) + "/FreeCoin"));

    // A minute later it has left the screen and stays where its path ends.
    world->Step(61.0f);
    // Together with the 61 s frame this makes one tick of the 300, however long that frame was.
    // The 298 below bring the count to 299, and the last one launches.
    world->Step(0.0f);  // this frame ticks too
    EXPECT_FALSE(bubble->IsFlying());
    EXPECT_TRUE(Active(kBubble));
    EXPECT_EQ(Object(kBubble)->localPosition(), bubble->localPath4.back());

    // Queued ahead of the 298 ticks, which must not use it: the type still reads Speed3 after them
    // and changes only on the 300th tick.
    random.Push(1);  // FreeCoin
    Ticks(298);
    EXPECT_EQ(bubble->curFlyRewardType, FlyRewardType::Speed3);
    Ticks(1);
    EXPECT_EQ(bubble->curFlyRewardType, FlyRewardType::FreeCoin);
    EXPECT_TRUE(bubble->IsFlying());
}

// Each path owns a range of draws: 0 to 2, 3 to 5, 6 to 8 and 9 to 12. The cases take both ends of
// each range, so a border moved by one shows up.
TEST_F(FlyRewardTest, TheDrawPicksOneOfFourPathsEachWayAcrossTheScreen) {
    BootPastTutorial();
    const struct {
        int draw;
        const std::vector<engine::Vector3>* path;
    } cases[] = {{0, &bubble->localPath1}, {2, &bubble->localPath1}, {3, &bubble->localPath2},
                 {5, &bubble->localPath2}, {6, &bubble->localPath3}, {8, &bubble->localPath3},
                 {9, &bubble->localPath4}, {12, &bubble->localPath4}};
    // The sizes are asserted first because front() and back() on an empty vector are undefined.
    // Paths 2 and 4 start where 1 and 3 end, which gives each route both directions.
    ASSERT_EQ(bubble->localPath1.size(), 4u);
    ASSERT_EQ(bubble->localPath3.size(), 4u);
    EXPECT_EQ(bubble->localPath2.front(), bubble->localPath1.back());
    EXPECT_EQ(bubble->localPath4.front(), bubble->localPath3.back());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        random.Push(c.draw);
        // From the second case on, the previous bubble is still half way along its path. The new
        // launch has to drop that flight and stand at the new start at once, without a frame in
        // between.
        bubble->ShowRewardBtn(FlyRewardType::AutoCollect);
        EXPECT_EQ(Object(kBubble)->localPosition(), c.path->front());
        // The paths start and end off the screen's sides, so the bubble crosses it.
        EXPECT_GT(std::abs(c.path->front().x), 375 + 70);
        EXPECT_GT(std::abs(c.path->back().x), 375 + 70);
        // A negative product means the two ends have opposite signs, so the bubble leaves on the
        // side opposite to the one it came from.
        EXPECT_LT(c.path->front().x * c.path->back().x, 0);
        world->Step(30.0f);
        const engine::Vector3 half = Object(kBubble)->localPosition();
        EXPECT_LT(std::abs(half.x), 375) << "half way it is on screen";
        // The limit works out as 392; a bubble at or above it would fly into the band at the top.
        EXPECT_LT(half.y, 667 - 200 - 75) << "below the main screen's band";
    }
}

TEST_F(FlyRewardTest, TappingTheBubbleOpensItsOfferAndTakesItAway) {
    BootPastTutorial();
    LaunchOnScreen(FlyRewardType::AutoCollect);
    // Taken just before the tap, so that only the load made by opening the offer is counted and
    // not those of the boot.
    const int loads = advert->loads;
    Tap(kBubble);
    EXPECT_TRUE(Active(kOffer));
    EXPECT_FALSE(Active(kBubble));
    EXPECT_FALSE(bubble->IsFlying());
    EXPECT_EQ(advert->loads, loads + 1);
    EXPECT_EQ(TextAt("FlyRewardPanel/Root/Bg/Title"), "Auto Collect");
    EXPECT_TRUE(Active("FlyRewardPanel/Root/Bg/AutoCollect"));
    EXPECT_FALSE(Active("FlyRewardPanel/Root/Bg/Speed3"));
    EXPECT_FALSE(Active("FlyRewardPanel/Root/Bg/FreeCoin"));

    // Closing pays nothing and the bubble stays away until its next turn.
    Tap("FlyRewardPanel/Root/Bg/CloseBtn");
    EXPECT_FALSE(Active(kOffer));
    EXPECT_FALSE(game->autoCollect);
    EXPECT_FALSE(Active(kBubble));
    EXPECT_EQ(advert->shows, 0);
}

// Each case saves its own research level, and the expected values follow from it. Two bubbles
// without research give 600 s, so 300 s each; level 10 gives 600 s and level 3 gives 390 s, which
// fits 30 s more per level. For coins, level 10 multiplies the lump by 1.3.
TEST_F(FlyRewardTest, EachRewardAfterAWatchedVideo) {
    const struct {
        FlyRewardType type;
        int research;  // level of the diamond research that the reward reads
        const char* key;
        const char* title;
        const char* desc;
        const char* time;
        const char* button;
    } cases[] = {
        {FlyRewardType::AutoCollect, 10, "ds0", "Auto Collect",
         "Watch a video and your farms collect their coins by themselves for 10 minutes!", "10:00",
         "Auto Collect"},
        {FlyRewardType::Speed3, 3, "ds1", "Speed x3",
         "Watch a video to triple the output of all farms for 6.5 minutes!", "06:30", "Speed x3"},
        {FlyRewardType::FreeCoin, 10, "ds2", "Free Coins",
         "Watch a video to get a pile of coins right away!", "39K", "Collect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        FreshStart();
        store.SetInt(c.key, c.research);
        store.SetInt("f0u0", 1);  // one line, so that there is output to boost
        BootPastTutorial();
        // Read before the reward, as the reference for the tripled speed: 5.60/s becomes 16.80/s.
        const std::string baseSpeed = RowSpeed();
        // Only the coin lump needs a round output. The speed case has to keep the output of its
        // real line, because the row's text is compared before and after.
        if (c.type == FlyRewardType::FreeCoin) SetOutput(100);
        LaunchOnScreen(c.type);
        Tap(kBubble);
        EXPECT_EQ(TextAt("FlyRewardPanel/Root/Bg/Title"), c.title);
        EXPECT_EQ(TextAt("FlyRewardPanel/Root/Bg/Desc"), c.desc);
        EXPECT_EQ(TextAt("FlyRewardPanel/Root/Bg/Time"), c.time);
        EXPECT_EQ(TextAt("FlyRewardPanel/Root/Bg/AdBtn/Text"), c.button);

        // A video left early pays nothing and leaves the offer open.
        Tap("FlyRewardPanel/Root/Bg/AdBtn");
        advert->ClosedEarly();
        world->Step(0.0f);
        EXPECT_TRUE(Active(kOffer));
        EXPECT_FALSE(game->autoCollect || game->speedx3);
        // Holds although the line has been producing, since its coins wait on the farm until they
        // are collected.
        EXPECT_EQ(Money(), "0.00");

        Tap("FlyRewardPanel/Root/Bg/AdBtn");
        // Counted after the second tap, so the expected extra load is the one that follows the
        // finished video.
        const int loads = advert->loads;
        advert->WatchedToTheEnd();
        world->Step(0.0f);
        EXPECT_FALSE(Active(kOffer));
        EXPECT_EQ(advert->loads, loads + 1);
        switch (c.type) {
            case FlyRewardType::AutoCollect: {
                EXPECT_TRUE(Active("MainPanel/Root/Boosts/AutoCollect"));
                EXPECT_EQ(TextAt("MainPanel/Root/Boosts/AutoCollect/Time"), "10:00");
                EXPECT_EQ(game->autoCollectEndTime - Util::NowSeconds(), 600);
                // Collected at the first tick, then every third.
                Ticks(1);
                EXPECT_TRUE(game->GetFactoryData(FactoryType::Chicken)->unGetMoney.IsZero());
                EXPECT_NE(Money(), "0.00");
                break;
            }
            case FlyRewardType::Speed3:
                EXPECT_TRUE(Active("MainPanel/Root/Boosts/Speed3"));
                EXPECT_EQ(TextAt("MainPanel/Root/Boosts/Speed3/Time"), "06:30");
                EXPECT_EQ(baseSpeed, "5.60/s");
                EXPECT_EQ(RowSpeed(), "16.80/s");
                break;
            case FlyRewardType::FreeCoin:
                EXPECT_EQ(Money(), "39K") << "1.3 x 300 s of 100 coins a second";
                // One burst over both attempts also shows that the video left early started none.
                ASSERT_EQ(Bursts().size(), 1u);
                EXPECT_EQ(Bursts()[0].first, MoneyType::Coin);
                EXPECT_EQ(Bursts()[0].second,
                          Object("FlyRewardPanel/Root/Bg/FreeCoin")->position());
                break;
        }
    }
}

// No research is saved, so each video is worth 300 s. The second is added to the end time of the
// first instead of restarting from now, which would leave 300.
TEST_F(FlyRewardTest, RewardsOfTwoBubblesAddUp) {
    BootPastTutorial();
    for (int i = 0; i < 2; ++i) {
        LaunchOnScreen(FlyRewardType::Speed3);
        Tap(kBubble);
        Tap("FlyRewardPanel/Root/Bg/AdBtn");
        advert->WatchedToTheEnd();
    }
    EXPECT_EQ(game->speedx3EndTime - Util::NowSeconds(), 600) << "the second extends the first";
}

// ----- free offers -------------------------------------------------------------------

class FreeOfferTest : public FlyRewardTest {
protected:
    // Pops up the first side button with `offer` and presses it.
    void OpenFromSideButton(MainPanelButtonType offer) {
        // Shows the offer on the button directly, so the test depends on neither the wait nor the
        // draw that would bring it up in play.
        main->buttonList[0]->Show(offer);
        Tap("MainPanel/Root/SideButtons/SideBtn0");
        ASSERT_TRUE(Active(kFree));
        EXPECT_FALSE(Active("MainPanel/Root/SideButtons/SideBtn0"));
    }
};

// The lump is 300 s of output: 100 a second gives 30K once and 300K for the video, which replaces
// the single amount and is not added to it. With no output the offer still opens, pays 0.00 and
// starts its burst. Diamonds are 5 or 50.
TEST_F(FreeOfferTest, CoinsAndDiamondsFreeOrTenTimesForAVideo) {
    const struct {
        MainPanelButtonType offer;
        double perSecond;
        bool video;
        const char* name;
        const char* once;
        const char* tenTimes;
        const char* moneyAfter;
        int diamondsAfter;
        MoneyType burst;
    } cases[] = {
        {MainPanelButtonType::FreeCoin, 100, false, "Coins", "30K", "300K", "30K", 0,
         MoneyType::Coin},
        {MainPanelButtonType::FreeCoin, 100, true, "Coins", "30K", "300K", "300K", 0,
         MoneyType::Coin},
        {MainPanelButtonType::FreeCoin, 0, true, "Coins", "0.00", "0.00", "0.00", 0,
         MoneyType::Coin},
        {MainPanelButtonType::FreeDiamond, 100, false, "Diamonds", "5", "50", "0.00", 5,
         MoneyType::Diamond},
        {MainPanelButtonType::FreeDiamond, 100, true, "Diamonds", "5", "50", "0.00", 50,
         MoneyType::Diamond},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.video ? " x10" : " once"));
        FreshStart();
        // If this research counted here, its factor of 1.3 would turn the expected 30K into 39K.
        store.SetInt("ds2", 10);  // the free-coin research raises only the bubble's lump
        BootPastTutorial();
        SetOutput(c.perSecond);
        OpenFromSideButton(c.offer);
        EXPECT_EQ(TextAt("FreeCoinDiamondPanel/Root/Bg/Title"), "Free Reward");
        EXPECT_EQ(TextAt("FreeCoinDiamondPanel/Root/Bg/Name"), c.name);
        EXPECT_EQ(TextAt("FreeCoinDiamondPanel/Root/Bg/Reward"), c.once);
        EXPECT_EQ(TextAt("FreeCoinDiamondPanel/Root/Bg/RewardX10"), c.tenTimes);
        const bool coins = c.offer == MainPanelButtonType::FreeCoin;
        for (const char* picture : {"BigCoin", "SmallCoin", "SmallCoin2"}) {
            EXPECT_EQ(Active(std::string(kFree) + "/Bg/" + picture), coins) << picture;
        }
        for (const char* picture : {"BigDiamond", "SmallDiamond", "SmallDiamond2"}) {
            EXPECT_EQ(Active(std::string(kFree) + "/Bg/" + picture), !coins) << picture;
        }

        if (c.video) {
            Tap("FreeCoinDiamondPanel/Root/Bg/Collect10Btn");
            advert->ClosedEarly();
            world->Step(0.0f);
            EXPECT_TRUE(Active(kFree)) << "a video left early pays nothing";
            EXPECT_EQ(Money(), "0.00");
            EXPECT_EQ(Diamonds(), 0);
            Tap("FreeCoinDiamondPanel/Root/Bg/Collect10Btn");
            advert->WatchedToTheEnd();
            world->Step(0.0f);
        } else {
            Tap("FreeCoinDiamondPanel/Root/Bg/CollectBtn");
        }
        EXPECT_FALSE(Active(kFree));
        EXPECT_EQ(Money(), c.moneyAfter);
        EXPECT_EQ(Diamonds(), c.diamondsAfter);
        // The new count must already be saved when the reward is paid, with no further frame or
        // save call.
        EXPECT_EQ(store.GetInt("diamondCount", 0), c.diamondsAfter);
        ASSERT_EQ(Bursts().size(), 1u);
        EXPECT_EQ(Bursts()[0].first, c.burst);
        EXPECT_EQ(
            Bursts()[0].second,
            Object(std::string(kFree) + (coins ? "/Bg/BigCoin" : "/Bg/BigDiamond"))->position());
    }
}

// The output grows tenfold while the offer is open. A lump worked out at the press would be 300 x
// 1000 = 300K instead of the 30K that was promised on screen.
TEST_F(FreeOfferTest, TheAmountIsFixedWhenTheOfferOpens) {
    BootPastTutorial();
    SetOutput(100);
    OpenFromSideButton(MainPanelButtonType::FreeCoin);
    SetOutput(1000);
    Tap("FreeCoinDiamondPanel/Root/Bg/CollectBtn");
    EXPECT_EQ(Money(), "30K");
}

}  // namespace
}  // namespace zorbel::testing
