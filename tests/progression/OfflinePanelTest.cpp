// The offline earnings screen in the real main scene: when it opens (at start-up and when
// the game comes back to the foreground), its three ways to take the earnings, and that an
// absence is paid exactly once, also when the program is killed while the screen is up.
#include <gtest/gtest.h>

#include <string>

#include "RewardSceneFixture.h"
#include "progression/OfflinePanel.h"
#include "ui/UConst.h"

namespace zorbel::testing {
namespace {

constexpr const char* kScreen = "OfflinePanel/Root";
constexpr const char* kCoins = "OfflinePanel/Root/Bg/Coins/Text";
constexpr const char* kPending = "offlineRewardTime";

class OfflinePanelTest : public RewardSceneFixture {
protected:
    // A player past the tutorial with one chicken line (5.60 coins a second), who left
    // `secondsAway` ago.
    void Away(int64_t secondsAway, int guideIndex = 21) {
        store.SetInt("guideIndex", guideIndex);
        store.SetInt("f0u0", 1);
        store.SetString("offlineStartTime", std::to_string(clock.Seconds() - secondsAway));
    }
    // The program ends without any quit, pause or focus event, and starts again later.
    void KilledAndStartedAfter(int64_t seconds) {
        world.reset();
        clock.AdvanceSeconds(seconds);
        world = std::make_unique<engine::World>();
        world->RegisterScene("Main", BuildMainScene);
        BootWithAdverts();
    }
    // The window is minimised (or the app sent to the background) for `seconds` in which
    // the game does not run, then restored.
    void Background(int64_t seconds) {
        world->BroadcastPause(true);
        clock.AdvanceSeconds(seconds);
        world->BroadcastPause(false);
        world->Step(0.0f);
    }
};

TEST_F(OfflinePanelTest, AtStartUpAnAbsenceBeyondTenMinutesIsOffered) {
    const struct {
        const char* name;
        int64_t away;
        int guideIndex;
        const char* coins;  // nullptr: no screen
    } cases[] = {
        {"one hour", 3600, 21, "16.80K"},
        {"exactly ten minutes", 600, 21, "0.00"},
        {"599 seconds", 599, 21, nullptr},
        {"the clock went back", -3600, 21, nullptr},
        {"tutorial at step 17", 3600, 17, nullptr},
        {"tutorial at step 18", 3600, 18, "16.80K"},
        {"a hundred years", 100LL * 365 * 86400, 21, "17.66B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStart();
        Away(c.away, c.guideIndex);
        BootWithAdverts();
        EXPECT_EQ(Active(kScreen), c.coins != nullptr);
        if (!c.coins) continue;
        EXPECT_EQ(TextAt(kCoins), c.coins);
        EXPECT_EQ(TextAt("OfflinePanel/Root/Bg/Title"), "Offline Earnings");
        EXPECT_EQ(TextAt("OfflinePanel/Root/Bg/Tip"),
                  "Your farms kept working while you were away!");
        EXPECT_EQ(TextAt("OfflinePanel/Root/Bg/FreeBtn/Text"), "Collect");
        EXPECT_EQ(TextAt("OfflinePanel/Root/Bg/AdBtn/Text"), "X2");
        EXPECT_EQ(TextAt("OfflinePanel/Root/Bg/DiamondBtn/Text"), "X3");
        EXPECT_EQ(TextAt("OfflinePanel/Root/Bg/DiamondBtn/Price"), "50");
        EXPECT_GE(advert->loads, 1) << "a video is asked for when the screen opens";
    }
}

TEST_F(OfflinePanelTest, TheThreeWaysToTakeAnHourAway) {
    const struct {
        const char* name;
        const char* button;
        int diamonds;
        bool watched;
        const char* moneyAfter;
        int diamondsAfter;
        bool stillOpen;
    } cases[] = {
        {"free", "FreeBtn", 0, false, "30K", 0, false},
        {"video watched", "AdBtn", 0, true, "60K", 0, false},
        {"video left early", "AdBtn", 0, false, "0.00", 0, true},
        {"50 diamonds", "DiamondBtn", 50, false, "90K", 0, false},
        {"49 diamonds", "DiamondBtn", 49, false, "0.00", 49, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStart();
        store.SetInt("guideIndex", 21);
        store.SetInt("diamondCount", c.diamonds);
        BootWithAdverts();
        SetOutput(10);
        // An hour away while the game did not run: 3,000 s of 10 coins a second.
        Background(3600);
        ASSERT_TRUE(Active(kScreen));
        EXPECT_EQ(TextAt(kCoins), "30K");
        ClearSounds();

        Tap(std::string("OfflinePanel/Root/Bg/") + c.button);
        if (c.watched) {
            advert->WatchedToTheEnd();
        } else {
            advert->ClosedEarly();
        }
        world->Step(0.0f);
        EXPECT_EQ(Active(kScreen), c.stillOpen);
        EXPECT_EQ(Money(), c.moneyAfter);
        EXPECT_EQ(store.GetString("money", "0.00"), c.moneyAfter);
        EXPECT_EQ(Diamonds(), c.diamondsAfter);
        EXPECT_EQ(Bursts().size(), c.stillOpen ? 0u : 1u);
        EXPECT_EQ(store.GetString(kPending, ""), c.stillOpen ? "3000" : "");
        if (c.diamonds == 49) {
            EXPECT_TRUE(Played("Error"));
            EXPECT_EQ(Tips(), std::vector<std::string>{"Not enough diamonds"});
        }
        if (c.stillOpen) {
            // The free take still works.
            Tap("OfflinePanel/Root/Bg/FreeBtn");
            EXPECT_FALSE(Active(kScreen));
            EXPECT_EQ(Money(), "30K");
        }
    }
}

TEST_F(OfflinePanelTest, ShortOrRunningAbsencesOnResumeOfferNothing) {
    store.SetInt("guideIndex", 21);
    BootWithAdverts();
    SetOutput(10);
    Background(599);
    EXPECT_FALSE(Active(kScreen));

    // Focus lost for twenty minutes while the game went on producing: already paid by
    // the ticks, so nothing more.
    world->BroadcastFocus(false);
    Seconds(1200);
    world->BroadcastFocus(true);
    world->Step(0.0f);
    EXPECT_FALSE(Active(kScreen));

    // The clock set back while in the background.
    Background(-7200);
    EXPECT_FALSE(Active(kScreen));
}

TEST_F(OfflinePanelTest, AnAbsenceIsPaidOnceAcrossRestarts) {
    Away(3600);
    BootWithAdverts();
    ASSERT_TRUE(Active(kScreen));
    Tap("OfflinePanel/Root/Bg/FreeBtn");
    EXPECT_EQ(Money(), "16.80K");

    // Killed in the foreground a minute later: the next start does not pay that hour again.
    Seconds(60);
    KilledAndStartedAfter(60);
    EXPECT_FALSE(Active(kScreen));
    EXPECT_EQ(Money(), "16.80K");
}

TEST_F(OfflinePanelTest, KilledWhileTheScreenIsUpTheSameAbsenceIsOfferedAgainOnce) {
    Away(3600);
    BootWithAdverts();
    ASSERT_TRUE(Active(kScreen));
    EXPECT_EQ(store.GetString(kPending, ""), "3000");

    // Back five minutes later: the unpaid hour, nothing for the five minutes.
    KilledAndStartedAfter(300);
    ASSERT_TRUE(Active(kScreen));
    EXPECT_EQ(TextAt(kCoins), "16.80K");

    // Killed again, back two hours later: the unpaid hour and the new absence together.
    KilledAndStartedAfter(7200);
    ASSERT_TRUE(Active(kScreen));
    EXPECT_EQ(store.GetString(kPending, ""), std::to_string(3000 + 300 + 7200 - 600));
    Tap("OfflinePanel/Root/Bg/AdBtn");
    const std::function<void()> sameReward = advert->pending;
    advert->WatchedToTheEnd();
    EXPECT_EQ(Money(), "110.88K") << "2 x 9,900 s of 5.60 coins a second";
    // The same reward delivered a second time pays nothing more.
    sameReward();
    EXPECT_EQ(Money(), "110.88K");

    KilledAndStartedAfter(60);
    EXPECT_FALSE(Active(kScreen));
    EXPECT_EQ(Money(), "110.88K");
}

TEST_F(OfflinePanelTest, BackgroundWhileTheScreenIsUpAddsToTheSameOffer) {
    Away(3600);
    BootWithAdverts();
    ASSERT_TRUE(Active(kScreen));
    // Minimised for five minutes: too short to add anything; the offer stays as it was.
    Background(300);
    EXPECT_TRUE(Active(kScreen));
    EXPECT_EQ(TextAt(kCoins), "16.80K");
    // Then for an hour: the offer grows by that hour's 3,000 s.
    Background(3600);
    EXPECT_EQ(TextAt(kCoins), "33.60K");
    Tap("OfflinePanel/Root/Bg/FreeBtn");
    EXPECT_EQ(Money(), "33.60K");
    EXPECT_FALSE(Active(kScreen));
    Background(300);
    EXPECT_FALSE(Active(kScreen));
}

}  // namespace
}  // namespace zorbel::testing
