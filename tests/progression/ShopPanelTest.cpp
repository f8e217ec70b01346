// The shop in the real main scene: opened from the main screen, its six rows as they open,
// bought with enough and with too few diamonds and for a video watched to its end or not.
#include <gtest/gtest.h>

#include <string>

#include "RewardSceneFixture.h"
#include "platform/engine/Image.h"
#include "progression/ShopPanel.h"
#include "scenes/MainScene.h"
#include "ui/Util.h"

namespace zorbel::testing {
namespace {

// Builds the path of a shop row or of something inside it: Row("MoneyAd", "Count") gives
// ShopPanel/Root/Bg/MoneyAd/Count, and with no rest the path is the row itself.
std::string Row(const std::string& row, const std::string& rest = "") {
    return "ShopPanel/Root/Bg/" + row + (rest.empty() ? "" : "/" + rest);
}

// The ink expected on a price the player could not afford when the shop opened. It is a value of
// its own, so it has to change along with the panel's colour.
const engine::Color kRed = engine::Color::FromHex(0xD9543F);

class ShopPanelTest : public RewardSceneFixture {
protected:
    // The order matters: diamonds are saved before the boot that loads them, the output is set
    // after it because it needs the booted game's factory data, and the button is tapped last so
    // that the shop opens on both. Clearing the sounds keeps the opening tap out of later Played()
    // checks. At the default 100 coins a second, one hour is worth 360K.
    void Open(int diamonds, double perSecond = 100) {
        store.SetInt("diamondCount", diamonds);
        BootWithAdverts();
        SetOutput(perSecond);
        Tap("MainPanel/Root/TopBar/Menu/ShopBtn");
        ASSERT_TRUE(Active("ShopPanel/Root"));
        ClearSounds();
    }
    // The path must lead to an object with a Text, as the component is used unchecked; Tint asks
    // the same of an Image.
    engine::Color Ink(const std::string& path) {
        return Object(path)->GetComponent<engine::Text>()->color;
    }
    engine::Color Tint(const std::string& path) {
        return Object(path)->GetComponent<engine::Image>()->color;
    }
    // Measured against the clock the tests move by hand, so exact comparisons hold; it goes
    // negative once the end time has passed.
    int64_t Speedx2Left() const { return game->speedx2EndTime - Util::NowSeconds(); }
    // The game ended without its quit (killed) and started again on what it saved.
    void NewGame() {
        // Pointers taken from the old world are dead after this line. Booting again sets advert
        // and sound anew, while the store carries over what was saved.
        world.reset();
        world = std::make_unique<engine::World>();
        world->RegisterScene("Main", BuildMainScene);
        BootWithAdverts();
    }
};

TEST_F(ShopPanelTest, EachWayInOpensTheShopWithTheBalances) {
    store.SetInt("diamondCount", 12);
    store.SetString("money", "1.50K");
    BootWithAdverts();
    auto* shop = Object("ShopPanel")->GetComponent<ShopPanel>();
    for (const char* button :
         {"MainPanel/Root/TopBar/Menu/ShopBtn", "MainPanel/Root/TopBar/MoneyBtn",
          "MainPanel/Root/TopBar/DiamondBtn"}) {
        SCOPED_TRACE(button);
        // Each pass starts from a closed shop, so that the button under test is what opens it.
        shop->Hide();
        // Loads are compared with a count taken just before the tap, so earlier requests do not
        // matter.
        const int loads = advert->loads;
        Tap(button);
        EXPECT_TRUE(Active("ShopPanel/Root"));
        EXPECT_EQ(TextAt("ShopPanel/Root/Bg/DiamondBtn/Text"), "12");
        EXPECT_EQ(TextAt("ShopPanel/Root/Bg/MoneyBtn/Text"), "1.50K");
        EXPECT_EQ(TextAt("ShopPanel/Root/Bg/CoinTitle"), "Coin Packs");
        EXPECT_EQ(TextAt("ShopPanel/Root/Bg/SpeedTitle"), "Double Speed");
        EXPECT_EQ(advert->loads, loads + 1) << "a video is asked for when the shop opens";
    }
    // The balances follow the wallet while the shop is open.
    game->AddDiamond(5);
    // 1.50K plus 500 is 2000, shown as 2K. No frame is stepped before the labels are read, so they
    // must change within the call itself.
    game->AddMoney(BigAmount(500));
    EXPECT_EQ(TextAt("ShopPanel/Root/Bg/DiamondBtn/Text"), "17");
    EXPECT_EQ(TextAt("ShopPanel/Root/Bg/MoneyBtn/Text"), "2K");

    // Drops the sounds of the opening taps, so the Button effect found below comes from closing.
    ClearSounds();
    Tap("ShopPanel/Root/Bg/CloseBtn");
    EXPECT_FALSE(Active("ShopPanel/Root"));
    EXPECT_TRUE(Played("Button"));
}

TEST_F(ShopPanelTest, TheSixRowsShowHoursOfOutputMinutesAndPrices) {
    // 199 is the highest price in the table, so every diamond row is affordable and shows black
    // ink. The counts are hours times 3600 times 100 coins: 6 hours give 2.16M and 12 hours 4.32M.
    Open(199);
    const struct {
        const char* row;
        bool byVideo;
        const char* time;
        const char* count;  // coin rows only
        const char* price;  // diamond rows only
    } rows[] = {
        {"MoneyAd", true, "1H", "360K", nullptr},
        {"MoneyDiamond1", false, "6H", "2.16M", "99"},
        {"MoneyDiamond2", false, "12H", "4.32M", "189"},
        {"SpeedAd", true, "10m", nullptr, nullptr},
        {"SpeedDiamond1", false, "20m", nullptr, "99"},
        {"SpeedDiamond2", false, "50m", nullptr, "199"},
    };
    auto* shop = Object("ShopPanel")->GetComponent<ShopPanel>();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        // A null count marks a speed row, whose time label sits directly in the row instead of
        // under TimeTag.
        const bool coins = r.count != nullptr;
        EXPECT_EQ(Active(Row(r.row, "AdBtn")), r.byVideo);
        EXPECT_EQ(Active(Row(r.row, "DiamondBtn")), !r.byVideo);
        EXPECT_EQ(TextAt(Row(r.row, coins ? "TimeTag/Time" : "Time")), r.time);
        if (coins) {
            EXPECT_EQ(TextAt(Row(r.row, "Count")), r.count);
        }
        // The price is null for video rows, so it may be compared only in the other branch; a
        // std::string must not be compared with a null pointer.
        if (r.byVideo) {
            EXPECT_EQ(Tint(Row(r.row, "AdBtn")), shop->adBtnColor);
        } else {
            EXPECT_EQ(TextAt(Row(r.row, "DiamondBtn/Text")), r.price);
            EXPECT_EQ(Tint(Row(r.row, "DiamondBtn")), shop->colorEnable);
            EXPECT_EQ(Ink(Row(r.row, "DiamondBtn/Text")), engine::Color::Black()) << "affordable";
        }
    }
    EXPECT_EQ(TextAt(Row("SpeedAd", "AdBtn/Text")), "Free");
    EXPECT_EQ(TextAt(Row("MoneyAd", "AdBtn/Text")), "Collect");
}

TEST_F(ShopPanelTest, EveryLabelFollowsALanguageSwitch) {
    Open(199);
    // The settings button is reached from the main screen, so each pass has to begin, and
    // therefore end, with the shop closed.
    Tap("ShopPanel/Root/Bg/CloseBtn");
    const struct {
        const char* language;
        const char* free;
        const char* collect;
        const char* hour;
        const char* minutes;
        const char* speedTitle;
    } languages[] = {
        {"Chinese", "免费", "免费领取", "1小时", "10分钟", "双倍速度"},
        {"ChineseT", "免費", "免費領取", "1小時", "10分鐘", "雙倍速度"},
        {"English", "Free", "Collect", "1H", "10m", "Double Speed"},
    };
    // The fixture starts in English, which comes last here, so all three passes really change the
    // language.
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        Tap("MainPanel/Root/TopBar/SettingBtn");
        Tap(std::string("SettingPanel/Root/Bg/Languages/") + l.language);
        Tap("SettingPanel/Root/Bg/CloseBtn");
        Tap("MainPanel/Root/TopBar/Menu/ShopBtn");
        ASSERT_TRUE(Active("ShopPanel/Root"));
        EXPECT_EQ(TextAt(Row("SpeedAd", "AdBtn/Text")), l.free);
        EXPECT_EQ(TextAt(Row("MoneyAd", "AdBtn/Text")), l.collect);
        EXPECT_EQ(TextAt(Row("MoneyAd", "TimeTag/Time")), l.hour);
        EXPECT_EQ(TextAt(Row("SpeedAd", "Time")), l.minutes);
        EXPECT_EQ(TextAt("ShopPanel/Root/Bg/SpeedTitle"), l.speedTitle);
        Tap("ShopPanel/Root/Bg/CloseBtn");
    }
}

// Each row is tried at its exact price and at one diamond less: 99 buys the first coin pack and
// leaves 0, while 98 is refused and stays 98.
TEST_F(ShopPanelTest, DiamondRowsPayOnlyWhatIsAffordable) {
    const struct {
        const char* row;
        int diamonds;
        int diamondsAfter;
        const char* moneyAfter;
        int64_t speedSeconds;  // speed x2 bought
    } cases[] = {
        {"MoneyDiamond1", 99, 0, "2.16M", 0},       {"MoneyDiamond1", 98, 98, "0.00", 0},
        {"MoneyDiamond2", 189, 0, "4.32M", 0},      {"MoneyDiamond2", 188, 188, "0.00", 0},
        {"SpeedDiamond1", 99, 0, "0.00", 20 * 60},  {"SpeedDiamond1", 98, 98, "0.00", 0},
        {"SpeedDiamond2", 199, 0, "0.00", 50 * 60}, {"SpeedDiamond2", 198, 198, "0.00", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " with " + std::to_string(c.diamonds));
        // Without a new store and scene, the diamonds, coins and boost of one case would carry
        // over into the next.
        FreshStart();
        Open(c.diamonds);
        // Equal diamonds before and after are how the table marks a refused purchase.
        const bool affordable = c.diamondsAfter != c.diamonds;
        EXPECT_EQ(Ink(Row(c.row, "DiamondBtn/Text")), affordable ? engine::Color::Black() : kRed);

        Tap(Row(c.row, "DiamondBtn"));
        EXPECT_EQ(Diamonds(), c.diamondsAfter);
        // The default of -1 tells a key that was never saved from a saved balance of 0.
        EXPECT_EQ(store.GetInt("diamondCount", -1), c.diamondsAfter);
        EXPECT_EQ(Money(), c.moneyAfter);
        EXPECT_EQ(game->speedx2, c.speedSeconds > 0);
        if (c.speedSeconds > 0) {
            EXPECT_EQ(Speedx2Left(), c.speedSeconds);
        }
        // rfind with position 0 tests for a prefix, so this picks the rows whose name starts with
        // Money.
        const bool coins = std::string(c.row).rfind("Money", 0) == 0;
        if (!affordable) {
            EXPECT_EQ(Tips(), std::vector<std::string>{"Not enough diamonds"});
            EXPECT_TRUE(Played("Button"));
            EXPECT_TRUE(Bursts().empty());
        } else if (coins) {
            EXPECT_EQ(Tips(),
                      std::vector<std::string>{std::string("You got ") + c.moneyAfter + " coins!"});
            // Stops here when no burst flies, as the next lines read the first one.
            ASSERT_EQ(Bursts().size(), 1u);
            EXPECT_EQ(Bursts()[0].first, MoneyType::Coin);
            // The burst has to start at the row itself, not at the button that was pressed.
            EXPECT_EQ(Bursts()[0].second, Object(Row(c.row))->position());
        } else {
            EXPECT_TRUE(Tips().empty()) << "speed bought with diamonds raises no tip";
            EXPECT_TRUE(Active("MainPanel/Root/Boosts/Speed2"));
        }
        // Colours stay as the shop opened until it opens again.
        EXPECT_EQ(Ink(Row(c.row, "DiamondBtn/Text")), affordable ? engine::Color::Black() : kRed);
    }
}

// Buying for 99 empties the wallet, yet the other 99 price keeps its black ink until the shop is
// closed and opened again. Ink therefore tells what was affordable at opening, not what is
// affordable now.
TEST_F(ShopPanelTest, AfterBuyingThePriceTurnsRedOnlyWhenTheShopOpensAgain) {
    Open(99);
    Tap(Row("SpeedDiamond1", "DiamondBtn"));
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Ink(Row("SpeedDiamond2", "DiamondBtn/Text")), kRed) << "199 was never affordable";
    EXPECT_EQ(Ink(Row("MoneyDiamond1", "DiamondBtn/Text")), engine::Color::Black());
    Tap("ShopPanel/Root/Bg/CloseBtn");
    Tap("MainPanel/Root/TopBar/Menu/ShopBtn");
    EXPECT_EQ(Ink(Row("MoneyDiamond1", "DiamondBtn/Text")), kRed);
}

// The expected times add up: 5 minutes running plus 20 bought make 25, and the video's 10 make 35.
// The 500 diamonds cover both purchases, 99 and then 199.
TEST_F(ShopPanelTest, SpeedTimeBoughtWhileTheBoostRunsIsAddedToItsEnd) {
    Open(500);
    game->AddSpeedx2Time(5 * 60);
    Tap(Row("SpeedDiamond1", "DiamondBtn"));
    EXPECT_EQ(Speedx2Left(), 25 * 60);
    // Drops whatever callback the advert may still hold, so that the video ended below is the one
    // this tap asks for.
    advert->pending = nullptr;
    Tap(Row("SpeedAd", "AdBtn"));
    advert->WatchedToTheEnd();
    EXPECT_EQ(Speedx2Left(), 35 * 60);

    // Once it has run out, new time starts from now.
    clock.AdvanceSeconds(40 * 60);
    // The clock is now 5 minutes past the end, and a frame lets the game notice it. The next
    // purchase must give the full 50 minutes, not 45 counted from the old end.
    world->Step(1.0f);
    EXPECT_FALSE(game->speedx2);
    Tap(Row("SpeedDiamond2", "DiamondBtn"));
    EXPECT_EQ(Speedx2Left(), 50 * 60);
}

// Time away counts against the boost: 20 minutes bought, 5 passed before the restart, 15 left
// after it. The price is taken once, 500 - 99 = 401, and the restart must not change that.
TEST_F(ShopPanelTest, ABoostBoughtRunsOnAcrossAKillWithTheTimeItHadLeftAndNoMore) {
    Open(500);
    Tap(Row("SpeedDiamond1", "DiamondBtn"));
    ASSERT_EQ(Speedx2Left(), 20 * 60);
    EXPECT_EQ(store.GetInt("diamondCount", 0), 401);
    clock.AdvanceSeconds(5 * 60);

    // Killed: the scene goes without its quit, and a new game starts on what was saved.
    NewGame();
    EXPECT_TRUE(game->speedx2);
    EXPECT_EQ(Speedx2Left(), 15 * 60) << "the restart neither lengthens nor shortens it";
    // Stepping a frame does not move the test clock, so the chip still reads the full 15:00.
    world->Step(1.0f);
    EXPECT_TRUE(Active("MainPanel/Root/Boosts/Speed2"));
    EXPECT_EQ(TextAt("MainPanel/Root/Boosts/Speed2/Time"), "15:00");
    EXPECT_EQ(store.GetInt("diamondCount", 0), 401) << "paid once";

    // Run out while the game was away: over at the next start, with nothing left saved.
    clock.AdvanceSeconds(15 * 60);
    // Exactly the remaining 15 minutes have passed, so this also checks the boundary: a boost with
    // 0 seconds left is over.
    NewGame();
    EXPECT_FALSE(game->speedx2);
    world->Step(1.0f);
    EXPECT_FALSE(Active("MainPanel/Root/Boosts/Speed2"));
}

TEST_F(ShopPanelTest, VideoRowsPayWhenWatchedToTheEndAndNothingOtherwise) {
    // Opened with no diamonds, so whatever is gained below can come only from the videos.
    Open(0);
    // Closed early: nothing, and the row can be used again.
    Tap(Row("MoneyAd", "AdBtn"));
    EXPECT_EQ(advert->shows, 1);
    advert->ClosedEarly();
    Tap(Row("SpeedAd", "AdBtn"));
    advert->ClosedEarly();
    // Gives a payment that came a frame late the chance to show up before the checks that nothing
    // was paid.
    world->Step(1.0f);
    EXPECT_EQ(Money(), "0.00");
    EXPECT_FALSE(game->speedx2);
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(Bursts().empty());

    const int loads = advert->loads;
    Tap(Row("MoneyAd", "AdBtn"));
    advert->WatchedToTheEnd();
    EXPECT_EQ(Money(), "360K") << "one hour at 100 coins a second";
    EXPECT_EQ(store.GetString("money", ""), "360K");
    EXPECT_EQ(Bursts().size(), 1u);
    EXPECT_EQ(advert->loads, loads + 1) << "the next video is asked for";

    Tap(Row("SpeedAd", "AdBtn"));
    advert->WatchedToTheEnd();
    EXPECT_TRUE(game->speedx2);
    EXPECT_EQ(Speedx2Left(), 10 * 60);
    // Both tips are still on screen, oldest first, since the coin tip has not yet gone when the
    // speed tip is raised.
    EXPECT_EQ(Tips(),
              (std::vector<std::string>{"You got 360K coins!", "Double speed +10 minutes!"}));
    // The boost chip shows its countdown.
    world->Step(0.0f);
    EXPECT_TRUE(Active("MainPanel/Root/Boosts/Speed2"));
    EXPECT_EQ(TextAt("MainPanel/Root/Boosts/Speed2/Time"), "10:00");
    // Unlike a bare Step, this moves the clock as well, which is why the countdown drops to 09:59.
    Seconds(1);
    EXPECT_EQ(TextAt("MainPanel/Root/Boosts/Speed2/Time"), "09:59");
}

// An output of zero makes any number of hours worth zero, shown as 0.00. The purchase still goes
// through: 200 - 189 leaves 11 diamonds and no coins are added.
TEST_F(ShopPanelTest, WithoutOutputTheCoinRowsOfferAndPayZero) {
    Open(200, 0);
    for (const char* row : {"MoneyAd", "MoneyDiamond1", "MoneyDiamond2"}) {
        EXPECT_EQ(TextAt(Row(row, "Count")), "0.00") << row;
    }
    Tap(Row("MoneyDiamond2", "DiamondBtn"));
    EXPECT_EQ(Diamonds(), 11);
    EXPECT_EQ(Money(), "0.00");
}

}  // namespace
}  // namespace zorbel::testing
