/*
 * Follows a reward video from the load request through showing, closing and paying to the next
 * load, on a clock the tests move by hand. The network delivers from its worker thread, and what
 * it delivers waits in the world's main-thread queue until Step runs a frame. The order is
 * therefore clock first, then WaitIdle, then Step; Run bundles the three, while Loaded and the
 * payment test split them to look at the state in between. The overlay gets no frames from the
 * world here: Watch feeds it time, screen size and a press on its close button.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "AppFixture.h"
#include "app/AdmobSDK.h"
#include "platform/ads/AdOverlay.h"
#include "scenes/UiPrefabs.h"
#include "ui/Localization.h"
#include "ui/MessageTipUI.h"

namespace zorbel {
namespace {

// The facade, the AdMob adapter and the local network with its real worker thread,
// stepped like the game's main loop.
class LocalAdvertFlowTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // As the tests use them, the settings are a load delay of 0.5 s, no forced failure and 5 s
        // of watching before the reward is due. The network reads the time through the callback,
        // so only a change of `clock` lets a load finish.
        network = std::make_unique<LocalAdNetwork>(LocalAdSettings{0.5, false, 5},
                                                   [this] { return clock.load(); });
        SetAdvertSdk(network.get());
        overlay = std::make_unique<AdOverlay>(*network);
        facade = MakeFacade({EADType::Admob});
        facade->InitSdk();
        Step();
    }
    void TearDown() override {
        // The order matters: the overlay was built on a reference to the network and must go
        // before it, and the world goes first because its objects were given the network through
        // SetAdvertSdk.
        world.reset();
        overlay.reset();
        network.reset();
        AppFixture::TearDown();
    }
    // Lets the network's clock run and its worker deliver, then one main-loop frame.
    void Run(double seconds) {
        clock = clock + seconds;
        network->WaitIdle();
        Step();
    }
    void Loaded() {
        facade->LoadRewardVideo();
        // Exactly the configured load delay, so the video is delivered at the earliest moment. The
        // frame is held back to show that readiness changes in Step and not on the worker.
        clock = clock + 0.5;
        network->WaitIdle();
        EXPECT_FALSE(facade->IsRewardVideoReady()) << "delivered, but not yet on the main loop";
        EXPECT_GT(world->mainThreadQueue().PendingCount(), 0u);
        Step();
        ASSERT_TRUE(facade->IsRewardVideoReady());
    }
    // Stays `seconds` in the advert, then presses one pixel inside the corner of the close button.
    // With 5 s required, 5.0 earns the reward and 4.9 does not. The caller still has to let the
    // worker and the main loop run before it sees the outcome.
    void Watch(double seconds) {
        overlay->Update(0, 750, 1334);
        overlay->Update(seconds, 750, 1334);
        const SDL_FRect close = overlay->CloseButton();
        EXPECT_TRUE(overlay->HandlePointer(close.x + 1, close.y + 1, true));
    }

    // Atomic because the network, which has its own worker thread, reads it through the callback
    // while the test thread advances it.
    std::atomic<double> clock{0.0};
    std::unique_ptr<LocalAdNetwork> network;
    std::unique_ptr<AdOverlay> overlay;
    // Not owned here; a test that builds a new world must fetch a new facade as well.
    SDKManager* facade = nullptr;
};

TEST_F(LocalAdvertFlowTest, AWatchedVideoPaysOnceOnTheMainThread) {
    Loaded();
    int rewards = 0;
    std::thread::id paidOn;
    facade->ShowRewardVideo([&] {
        ++rewards;
        // Records the paying thread, because a count alone would also pass if the worker ran the
        // callback.
        paidOn = std::this_thread::get_id();
    });
    Run(0);
    ASSERT_TRUE(overlay->IsShowing());
    EXPECT_TRUE(Logged("on reward video OnAdOpening"));

    Watch(5.0);
    network->WaitIdle();
    EXPECT_EQ(rewards, 0) << "the reward waits for the main loop";
    Step();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(paidOn, std::this_thread::get_id());
    EXPECT_TRUE(Logged("on reward video OnAdClosed"));
    // The callback is dropped once it has paid, so the video loaded next cannot pay it a second
    // time.
    EXPECT_FALSE(facade->rewardVideoCallBack);

    // The facade asked for the next video itself.
    Run(0.5);
    EXPECT_TRUE(facade->IsRewardVideoReady());
    EXPECT_EQ(rewards, 1);
}

TEST_F(LocalAdvertFlowTest, LeavingEarlyPaysNothingAndTheNextVideoStillWorks) {
    Loaded();
    int rewards = 0;
    facade->ShowRewardVideo([&] { ++rewards; });
    Run(0);
    Watch(4.9);
    Run(0);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_TRUE(Logged("on reward video OnAdClosed"));

    // The clock has not moved since the close, so no new video can be ready and this request ends
    // in a toast. Its callback is not kept for later: the final count of 1 comes from the third
    // request alone.
    facade->ShowRewardVideo([&] { ++rewards; });  // nothing loaded since
    EXPECT_EQ(device.toasts.size(), 1u);
    Run(0.5);
    ASSERT_TRUE(facade->IsRewardVideoReady());
    facade->ShowRewardVideo([&] { ++rewards; });
    Run(0);
    Watch(6);
    Run(0);
    EXPECT_EQ(rewards, 1);
}

TEST_F(LocalAdvertFlowTest, AFailingNetworkNeverGetsReadyAndTheNoticeShows) {
    // The world and the overlay still refer to the old network, which is destroyed by the
    // assignment below, so both go first. The new network must be registered before the new facade
    // is initialised.
    world.reset();
    overlay.reset();
    network = std::make_unique<LocalAdNetwork>(LocalAdSettings{0.2, true, 5},
                                               [this] { return clock.load(); });
    SetAdvertSdk(network.get());
    world = std::make_unique<engine::World>();
    facade = MakeFacade({EADType::Admob});
    facade->InitSdk();
    Step();
    facade->LoadRewardVideo();
    Run(1);
    EXPECT_FALSE(facade->IsRewardVideoReady());
    EXPECT_TRUE(Logged("on reward video OnAdFailedToLoad"));
    int rewards = 0;
    facade->ShowRewardVideo([&] { ++rewards; });
    EXPECT_EQ(device.toasts,
              std::vector<std::string>{Localization::Text(SDKManager::kNotReadyToast)});
    Run(1);
    EXPECT_EQ(rewards, 0);
}

TEST_F(LocalAdvertFlowTest, TheHouseAdvertsAreTheStudiosOtherTitlesWithTheirIcons) {
    Main* m = MakeMain(EChannelType::GooglePlay, EGameType::Zorbel, true);
    Step();  // the bootstrap's start hands its titles to the network
    ASSERT_FALSE(m->tarnixGameDataList.empty());
    Loaded();
    facade->ShowRewardVideo([] {});
    const auto screen = network->FullScreen();
    ASSERT_TRUE(screen);
    const TarnixGameData& first = m->tarnixGameDataList.front();
    EXPECT_EQ(screen->house.name, first.GameName()) << "the device speaks English";
    EXPECT_EQ(screen->house.pitch, first.GameIntroduce());
    EXPECT_EQ(screen->house.name, "Puzzle Pond");
    // Only the tail of the path is compared, because the directory in front of it depends on where
    // the program's files lie.
    EXPECT_NE(screen->house.iconFile.find("UI/Art/ICON/" + first.iconName), std::string::npos);
    EXPECT_FALSE(Logged("title icons missing"));
}

TEST_F(LocalAdvertFlowTest, TheAdvertsCallToActionOpensTheTitlesStorePage) {
    world->CreateObject("Localization")->AddComponent<Localization>();
    Main* m = MakeMain(EChannelType::GooglePlay, EGameType::Zorbel, true);
    Step();
    ASSERT_FALSE(m->tarnixGameDataList.empty());
    // Every title with its Google Play page.
    for (TarnixGameData& d : m->tarnixGameDataList)
        d.androidUrl = "https://play.example/" + d.iconName;
    // The frame above has already handed the titles over with their earlier links. They are handed
    // over again after the change, and before the load, so that the advert carries the new ones.
    m->DressLocalAdverts(*network);
    Loaded();
    facade->ShowRewardVideo([] {});
    const auto screen = network->FullScreen();
    ASSERT_TRUE(screen);
    const TarnixGameData& first = m->tarnixGameDataList.front();
    EXPECT_EQ(screen->house.link, "https://play.example/" + first.iconName);
    // The advert's own texts in the player's language (the device speaks English).
    EXPECT_EQ(network->ScreenTexts().action, "Play now");
    EXPECT_EQ(network->ScreenTexts().rewardIn, "Reward in {0} s");

    overlay->Update(0, 750, 1334);
    const SDL_FRect action = overlay->ActionButton();
    EXPECT_TRUE(overlay->HandlePointer(action.x + action.w / 2, action.y + action.h / 2, true));
    EXPECT_EQ(device.links, std::vector<std::string>{screen->house.link});
    EXPECT_TRUE(overlay->IsShowing()) << "the advert stays up";
    // No time has passed in the overlay, so {0} is filled with the full 5 seconds: opening the
    // link neither shortens nor ends the watching.
    EXPECT_EQ(overlay->StatusText(), "Reward in 5 s");
}

TEST_F(LocalAdvertFlowTest, AVideoLeftEarlySaysNoRewardWasGiven) {
    RegisterUiPrefabs(world->resources());
    // The tip is a panel of the UI root, which needs the registered prefabs; hence this order.
    BuildUiRoot(*world);
    world->CreateObject("Localization")->AddComponent<Localization>();
    Loaded();
    facade->ShowRewardVideo([] {});
    Run(0);
    ASSERT_TRUE(overlay->IsShowing());
    Watch(2.0);
    Run(0);
    auto* tip = world->FindObjectOfType<MessageTipUI>();
    ASSERT_TRUE(tip && tip->IsShow());
    EXPECT_EQ(tip->content->text(), "The video was closed early: no reward this time");

    // Watched to the end: no such tip.
    tip->Hide();
    Loaded();
    facade->ShowRewardVideo([] {});
    Run(0);
    Watch(6.0);
    Run(0);
    EXPECT_FALSE(tip->IsShow());
}

}  // namespace
}  // namespace zorbel
