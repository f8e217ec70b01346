/*
 * Checks the local advert network on its own: loading, showing, closing, destroying, banners and
 * reading settings. Time is a number the fixture sets, so nothing really waits for a load; moving
 * it and then waiting for the worker delivers what has fallen due. Events reach a Recorder on the
 * worker thread, and tests take them out in batches to compare exact sequences. Recorders and the
 * clock must outlive the network's use of them, since its callbacks hold pointers to them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Config.h"
#include "platform/ads/LocalAdNetwork.h"
#include "support/PlatformFixture.h"

namespace zorbel {
namespace {

// Collects events as the worker delivers them, with the thread they came on.
struct Recorder {
    std::mutex mutex;
    std::vector<AdEvent> events;
    std::vector<std::string> details;
    std::vector<std::thread::id> threads;

    AdListener Listener() {
        return [this](AdEvent e, std::string_view detail) {
            std::lock_guard lock(mutex);
            events.push_back(e);
            details.emplace_back(detail);
            threads.push_back(std::this_thread::get_id());
        };
    }
    // Empties events but leaves details and threads, so those two keep growing over a recorder's
    // life and can still be inspected after a Take.
    std::vector<AdEvent> Take() {
        std::lock_guard lock(mutex);
        std::vector<AdEvent> out;
        out.swap(events);
        return out;
    }
};

class LocalAdNetworkTest : public testing::PlatformFixture {
protected:
    std::unique_ptr<LocalAdNetwork> Network(LocalAdSettings s = {}) {
        return std::make_unique<LocalAdNetwork>(s, [this] { return now.load(); });
    }
    // Moves the network's clock and waits for what fell due.
    void At(LocalAdNetwork& n, double t) {
        now = t;
        // Waits only for work due at the new time; a load due later stays pending and does not
        // block.
        n.WaitIdle();
    }
    // Moves the clock on by the load time and consumes the Loaded event, so callers start with an
    // empty recorder. The recorder must hold no unread events beforehand, or the check here fails.
    std::shared_ptr<Advert> LoadedVideo(LocalAdNetwork& n, Recorder& r) {
        auto ad = n.CreateRewarded("u", r.Listener());
        ad->Load({});
        At(n, now + n.settings().loadSeconds);
        EXPECT_EQ(r.Take(), std::vector<AdEvent>{AdEvent::Loaded});
        return ad;
    }

    // Atomic because the worker reads it through the network's time callback while the test thread
    // sets it.
    std::atomic<double> now{0.0};
};

using Events = std::vector<AdEvent>;

TEST_F(LocalAdNetworkTest, LoadingTakesTheConfiguredTimeAndReportsOnTheWorkerThread) {
    auto n = Network({0.8, false, 5});
    Recorder r;
    auto ad = n->CreateRewarded("u", r.Listener());
    ad->Load({});
    At(*n, 0.0);
    // Loaded at time 0 with a 0.8 second delay, the advert is still pending at 0.79 and due at
    // exactly 0.8.
    At(*n, 0.79);
    EXPECT_TRUE(r.Take().empty());
    At(*n, 0.8);
    EXPECT_EQ(r.Take(), Events{AdEvent::Loaded});
    ASSERT_EQ(r.threads.size(), 1u);
    EXPECT_NE(r.threads[0], std::this_thread::get_id());
}

TEST_F(LocalAdNetworkTest, AFailingNetworkReportsTheFailureAndCannotShow) {
    auto n = Network({0.5, true, 5});
    Recorder r;
    auto ad = n->CreateRewarded("u", r.Listener());
    ad->Load({});
    At(*n, 0.5);
    EXPECT_EQ(r.Take(), Events{AdEvent::FailedToLoad});
    // A failed load carries a text saying why; the wording is left open.
    EXPECT_FALSE(r.details.back().empty());
    ad->Show();
    // The clock stays put: a refused Show is reported at once, with no load delay.
    At(*n, 0.5);
    EXPECT_EQ(r.Take(), Events{AdEvent::FailedToShow});
    EXPECT_FALSE(n->FullScreen());
}

TEST_F(LocalAdNetworkTest, WatchedToTheEndPaysThenCloses) {
    auto n = Network();
    n->SetHouseAdverts({{"Tea Garden", "Brew tea", "", ""}});
    Recorder r;
    auto ad = LoadedVideo(*n, r);
    ad->Show();
    At(*n, now);
    EXPECT_EQ(r.Take(), Events{AdEvent::Opening});
    const auto screen = n->FullScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->house.name, "Tea Garden");
    EXPECT_EQ(screen->watchSeconds, 5.0);
    // The clock has not moved since Show, so the reward depends on this argument and not on time
    // measured by the network. The caller decides whether the video was watched to the end.
    n->CloseFullScreen(true);
    At(*n, now);
    EXPECT_EQ(r.Take(), (Events{AdEvent::EarnedReward, AdEvent::Closed}));
    EXPECT_FALSE(n->FullScreen());
}

TEST_F(LocalAdNetworkTest, ClosingEarlyOrAnInterstitialNeverPays) {
    auto n = Network();
    Recorder r;
    auto video = LoadedVideo(*n, r);
    video->Show();
    // Closing straight after Show, without waiting, works because the advert takes the screen
    // within Show itself. The events still arrive in order, Opening before Closed.
    n->CloseFullScreen(false);
    At(*n, now);
    EXPECT_EQ(r.Take(), (Events{AdEvent::Opening, AdEvent::Closed}));

    auto inter = n->CreateInterstitial("i", r.Listener());
    inter->Load({});
    At(*n, now + 1);
    inter->Show();
    // Even with true passed, an interstitial yields no EarnedReward.
    n->CloseFullScreen(true);
    At(*n, now);
    EXPECT_EQ(r.Take(), (Events{AdEvent::Loaded, AdEvent::Opening, AdEvent::Closed}));
}

TEST_F(LocalAdNetworkTest, OnlyALoadedAdvertShowsAndOnlyOneAtATime) {
    auto n = Network();
    Recorder r;
    auto notLoaded = n->CreateRewarded("a", r.Listener());
    notLoaded->Show();
    At(*n, 0);
    EXPECT_EQ(r.Take(), Events{AdEvent::FailedToShow});

    // A second recorder keeps the two adverts' events apart, showing that the refusal goes to the
    // latecomer and the first advert is undisturbed.
    Recorder r2;
    auto first = LoadedVideo(*n, r);
    auto second = LoadedVideo(*n, r2);
    first->Show();
    second->Show();
    At(*n, now);
    EXPECT_EQ(r.Take(), Events{AdEvent::Opening});
    EXPECT_EQ(r2.Take(), Events{AdEvent::FailedToShow});
    first->Show();  // on screen already: no longer loaded
    At(*n, now);
    EXPECT_EQ(r.Take(), Events{AdEvent::FailedToShow});
}

TEST_F(LocalAdNetworkTest, AShownVideoCanBeLoadedAgain) {
    auto n = Network();
    Recorder r;
    auto ad = LoadedVideo(*n, r);
    ad->Show();
    n->CloseFullScreen(true);
    At(*n, now);
    // Discards the events of the first showing, so that the final check sees only the new load.
    r.Take();
    ad->Load({});
    At(*n, now + 1);
    EXPECT_EQ(r.Take(), Events{AdEvent::Loaded});
}

TEST_F(LocalAdNetworkTest, ADestroyedAdvertReportsNothingMoreAndLeavesTheScreen) {
    auto n = Network();
    Recorder r;
    auto loading = n->CreateRewarded("u", r.Listener());
    loading->Load({});
    loading->Destroy();
    // Well past the load time, so a Loaded event that had survived Destroy would have been
    // delivered by now.
    At(*n, 5);
    EXPECT_TRUE(r.Take().empty());

    auto shown = LoadedVideo(*n, r);
    shown->Show();
    At(*n, now);
    EXPECT_EQ(r.Take(), Events{AdEvent::Opening});
    shown->Destroy();
    EXPECT_FALSE(n->FullScreen());
    // With the screen already emptied by Destroy, a close that comes late must neither pay nor
    // report Closed.
    n->CloseFullScreen(true);
    At(*n, now);
    EXPECT_TRUE(r.Take().empty());
}

TEST_F(LocalAdNetworkTest, BannersShowOnceLoadedAndHide) {
    auto n = Network();
    Recorder r;
    auto banner = n->CreateBanner("b", AdSize::Banner, AdPosition::Top, r.Listener());
    // Show before the load has no visible effect, so the banner is shown again once loaded. Unlike
    // events, the banner's state can be read right after the call, without waiting for the worker.
    banner->Show();
    EXPECT_FALSE(n->Banner());
    banner->Load({});
    At(*n, 1);
    banner->Show();
    ASSERT_TRUE(n->Banner());
    EXPECT_EQ(n->Banner()->position, AdPosition::Top);
    banner->Hide();
    EXPECT_FALSE(n->Banner());
}

TEST_F(LocalAdNetworkTest, InitialisationCompletesOnTheWorkerAndShutdownDropsPendingEvents) {
    std::atomic<bool> done{false};
    std::thread::id where;
    // Declared outside the block, like done and where, so that the callbacks never outlive what
    // they write to.
    Recorder r;
    {
        auto n = Network();
        n->Initialize([&] {
            where = std::this_thread::get_id();
            // Written after where: reading true from this atomic guarantees that the plain write
            // to where is visible too.
            done = true;
        });
        At(*n, 0);
        auto ad = n->CreateRewarded("u", r.Listener());
        ad->Load({});
    }  // gone before the load is due
    EXPECT_TRUE(done);
    EXPECT_NE(where, std::this_thread::get_id());
    EXPECT_TRUE(r.Take().empty());
}

TEST_F(LocalAdNetworkTest, SettingsComeFromTheConfigurationAndBadValuesKeepTheDefaults) {
    const Config good(nlohmann::json::parse(
        R"({"ads": {"local": {"loadSeconds": 0.25, "failLoad": true, "watchSeconds": 3}}})"));
    const LocalAdSettings s = LocalAdSettings::FromConfig(good);
    EXPECT_EQ(s.loadSeconds, 0.25);
    EXPECT_TRUE(s.failLoad);
    EXPECT_EQ(s.watchSeconds, 3.0);

    // Each value is wrong in its own way: a negative time, a string for a flag, and a number in
    // quotes, which is not converted. Each adds one error and leaves its default in place.
    const Config bad(nlohmann::json::parse(
        R"({"ads": {"local": {"loadSeconds": -1, "failLoad": "no", "watchSeconds": "5"}}})"));
    const LocalAdSettings d = LocalAdSettings::FromConfig(bad);
    EXPECT_EQ(d.loadSeconds, LocalAdSettings{}.loadSeconds);
    EXPECT_FALSE(d.failLoad);
    EXPECT_EQ(d.watchSeconds, LocalAdSettings{}.watchSeconds);
    EXPECT_EQ(errors.size(), 3u);

    // A countdown longer than an hour is a typing error, not an advert.
    const Config huge(nlohmann::json::parse(
        R"({"ads": {"local": {"loadSeconds": 3601, "watchSeconds": 1e308}}})"));
    const LocalAdSettings h = LocalAdSettings::FromConfig(huge);
    EXPECT_EQ(h.loadSeconds, LocalAdSettings{}.loadSeconds);
    EXPECT_EQ(h.watchSeconds, LocalAdSettings{}.watchSeconds);
    EXPECT_EQ(errors.size(), 5u);

    // Pins the default configuration file itself: leaving failLoad switched on there, or changing
    // the 5 second watch time, fails this test.
    std::string error;
    const auto shipped = Config::Load(Config::DefaultFile(), error);
    ASSERT_TRUE(shipped) << error;
    const LocalAdSettings w = LocalAdSettings::FromConfig(*shipped);
    EXPECT_FALSE(w.failLoad);
    EXPECT_EQ(w.watchSeconds, 5.0);
}

}  // namespace
}  // namespace zorbel
