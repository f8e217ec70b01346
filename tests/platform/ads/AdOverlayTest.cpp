/*
 * Drives the local advert network and its overlay together, checking who gets pointer input, how
 * the countdown runs and which events a close produces. The shared fixture loads and shows an
 * advert, then empties the event list, so later checks see just what the test's own presses
 * caused. The overlay takes its time from the values passed to Update or Draw, while the network
 * reads a separate clock that stays at zero here. Closing by a press needs an earlier Update or
 * Draw, since that lays out the button.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "../sdl/RenderFixture.h"
#include "platform/ads/AdOverlay.h"
#include "platform/sdl/FontProvider.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"

namespace zorbel {
namespace {

// A loaded rewarded video put on screen, with the events it reports.
class OverlayFixture {
protected:
    // Loads take 0 seconds and succeed, so an advert is ready without moving the clock; the 5 is
    // the watch time in seconds.
    OverlayFixture() : network({0, false, 5}, [this] { return clock.load(); }), overlay(network) {}

    void ShowVideo(AdFormat format = AdFormat::Rewarded) {
        auto listener = [this](AdEvent e, std::string_view) {
            std::lock_guard lock(mutex);
            events.push_back(e);
        };
        ad = format == AdFormat::Rewarded ? network.CreateRewarded("u", listener)
                                          : network.CreateInterstitial("u", listener);
        ad->Load({});
        // The load has to finish before Show, because an advert that is not loaded fails to show.
        network.WaitIdle();
        ad->Show();
        network.WaitIdle();
        std::lock_guard lock(mutex);
        events.clear();
    }
    // Waits first, since events arrive on the network's worker thread, perhaps after HandlePointer
    // has returned.
    std::vector<AdEvent> Events() {
        network.WaitIdle();
        std::lock_guard lock(mutex);
        return events;
    }
    void PressCentreOf(const SDL_FRect& r) {
        EXPECT_TRUE(overlay.HandlePointer(r.x + r.w / 2, r.y + r.h / 2, true));
    }

    // Declared before network, whose time callback reads it, and atomic because that read can come
    // from the worker thread.
    std::atomic<double> clock{0.0};
    LocalAdNetwork network;
    AdOverlay overlay;
    std::shared_ptr<Advert> ad;
    // Guards events, which the listener fills on the worker while the test thread reads and clears
    // it.
    std::mutex mutex;
    std::vector<AdEvent> events;
};

class AdOverlayTest : public testing::PlatformFixture, public OverlayFixture {};

TEST_F(AdOverlayTest, TheCountdownStartsWhenTheAdvertIsFirstSeenAndCountsWholeSeconds) {
    ShowVideo();
    // Seconds are rounded up: 1.01 elapsed leaves 3.99, shown as 4, and 4.5 leaves 0.5, shown as
    // 1. Zero therefore appears only once the full 5 have passed, and at 9.0 it stays 0 instead of
    // going negative.
    const std::vector<std::pair<double, int>> cases{{0.0, 5},  {0.4, 5}, {1.0, 4}, {1.01, 4},
                                                    {3.99, 2}, {4.5, 1}, {5.0, 0}, {9.0, 0}};
    for (const auto& [elapsed, left] : cases) {
        // The base of 100 proves that counting starts at the first Update, not at time zero.
        overlay.Update(100.0 + elapsed, 750, 1334);
        EXPECT_EQ(overlay.SecondsLeft(), left) << elapsed;
        EXPECT_EQ(overlay.WatchedToEnd(), elapsed >= 5.0) << elapsed;
    }
}

TEST_F(AdOverlayTest, ThePointerIsTakenWhileShownAndOnlyTheCloseButtonEndsTheAdvert) {
    EXPECT_FALSE(overlay.HandlePointer(10, 10, true)) << "nothing shown: the game gets it";
    ShowVideo();
    overlay.Update(0, 750, 1334);
    const SDL_FRect close = overlay.CloseButton();
    EXPECT_GT(close.x, 750 / 2) << "top right";
    EXPECT_LT(close.y, 1334 / 4);
    EXPECT_TRUE(overlay.HandlePointer(375, 667, true));
    // Two pixels left of the button misses it, yet the press is still kept from the game.
    EXPECT_TRUE(overlay.HandlePointer(close.x - 2, close.y + 2, true));
    EXPECT_TRUE(overlay.HandlePointer(close.x + 2, close.y + 2, false)) << "a release only";
    EXPECT_TRUE(overlay.IsShowing());
    EXPECT_TRUE(Events().empty());
}

TEST_F(AdOverlayTest, ClosingBeforeTheCountdownEndsPaysNothing) {
    ShowVideo();
    overlay.Update(10.0, 750, 1334);
    // 14.9 - 10.0 is 4.9 seconds watched, just short of 5, so Closed comes without EarnedReward.
    overlay.Update(14.9, 750, 1334);
    PressCentreOf(overlay.CloseButton());
    EXPECT_FALSE(overlay.IsShowing());
    EXPECT_EQ(Events(), std::vector<AdEvent>{AdEvent::Closed});
    EXPECT_FALSE(overlay.HandlePointer(1, 1, true));
}

TEST_F(AdOverlayTest, ClosingAfterTheCountdownPaysThenCloses) {
    ShowVideo();
    overlay.Update(10.0, 750, 1334);
    overlay.Update(15.0, 750, 1334);
    PressCentreOf(overlay.CloseButton());
    EXPECT_EQ(Events(), (std::vector<AdEvent>{AdEvent::EarnedReward, AdEvent::Closed}));
}

TEST_F(AdOverlayTest, EachNewAdvertGetsAFreshCountdown) {
    ShowVideo();
    overlay.Update(0, 750, 1334);
    overlay.Update(6, 750, 1334);
    PressCentreOf(overlay.CloseButton());
    ShowVideo();
    // Counted from the first advert's start at 0, time 7 would leave 0 seconds; 5 shows that the
    // start was reset.
    overlay.Update(7, 750, 1334);
    EXPECT_EQ(overlay.SecondsLeft(), 5);
    PressCentreOf(overlay.CloseButton());
    EXPECT_EQ(Events(), std::vector<AdEvent>{AdEvent::Closed});
}

TEST_F(AdOverlayTest, APressBeforeTheAdvertWasLaidOutIsTakenButClosesNothing) {
    ShowVideo();
    EXPECT_TRUE(overlay.HandlePointer(700, 40, true));
    EXPECT_TRUE(overlay.IsShowing());
}

class AdOverlayDrawTest : public testing::RenderFixture, public OverlayFixture {};

TEST_F(AdOverlayDrawTest, DrawsTheAdvertOverEverythingAndNothingWhenIdle) {
    FontProvider fonts;
    TextRenderer text(renderer, fonts);
    TextureCache textures(renderer);
    network.SetHouseAdverts({{"茶园物语", "采茶制茶", "", ""}});
    overlay.Draw(renderer, text, textures, 0.0);
    Snap();
    EXPECT_EQ(InkIn(0, 0, kWidth, kHeight), 0);

    ShowVideo();
    // No Update has run, so this Draw must itself place the close button and start the countdown
    // at 1.0.
    overlay.Draw(renderer, text, textures, 1.0);
    Snap();
    EXPECT_GT(InkIn(0, 0, kWidth, kHeight), kWidth * kHeight * 9 / 10) << "covers the screen";
    const SDL_FRect close = overlay.CloseButton();
    bool white = false;
    for (int y = int(close.y); y < int(close.y + close.h); ++y) {
        for (int x = int(close.x); x < int(close.x + close.w); ++x) {
            const SDL_Color c = Pixel(x, y);
            white = white || (c.r > 200 && c.g > 200 && c.b > 200);
        }
    }
    EXPECT_TRUE(white) << "the close cross is drawn";
    EXPECT_EQ(overlay.SecondsLeft(), 5);
}

}  // namespace
}  // namespace zorbel
