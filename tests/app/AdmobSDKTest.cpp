/*
 * Drives the AdMob adapter through the facade against the fake advert SDK, from initialisation and
 * unit ids to reward videos, banners and a missing SDK. A test fires an advert event on another
 * thread and then calls Step, because the adapter's flags and callbacks change only when the main
 * loop drains its queue. Checks placed between the two calls show the state before the drain.
 */
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "app/AdmobSDK.h"

namespace zorbel {
namespace {

using testing::FakeAdvert;

class AdmobSDKTest : public testing::AppFixture {
protected:
    // The test flag and the ids are in place before InitSdk, and the Step lets the adapter's start
    // step run, so the returned adapter is ready for load requests. The map replaces the one from
    // MakeFacade, which has no banner or native id.
    AdmobSDK* Adapter(bool test = false) {
        SDKManager* m = MakeFacade({EADType::Admob});
        m->AdmobTest = test;
        m->sdkDataSource = {{"admobAndroidAppID", "app~7"},
                            {"admobAndroidBannerID", "u/banner"},
                            {"admobAndroidInterstitialID", "u/inter"},
                            {"admobAndroidRewardVideoID", "u/rewarded"},
                            {"admobAndroidNatieID", "u/native"}};
        m->InitSdk();
        Step();
        return m->AdmobAdapter();
    }
};

TEST_F(AdmobSDKTest, InitialisingSetsUpTheSdkAndReportsCompletionOnTheMainLoop) {
    SDKManager* m = MakeFacade({EADType::Admob});
    m->InitSdk();
    AdmobSDK* a = m->AdmobAdapter();
    // Called by hand before the first Step, so the later start step finds the SDK already
    // initialised; the count staying at 1 after Step proves that it does not repeat the call.
    a->InitAdmob(false);
    EXPECT_TRUE(a->IsInitialized());
    EXPECT_EQ(ads.initializeCalls, 1);
    EXPECT_TRUE(ads.pauseOnBackground);
    EXPECT_EQ(ads.configuration.testDeviceIds, (std::vector<std::string>{"SIMULATOR", ""}));
    EXPECT_FALSE(Logged("Initialization complete")) << "posted, not yet drained";
    // The fake has finished its completion thread before InitAdmob returns, so the one posted
    // action is sure to be in the queue here.
    EXPECT_EQ(world->mainThreadQueue().PendingCount(), 1u);
    Step();
    EXPECT_TRUE(Logged("Initialization complete"));
    EXPECT_TRUE(Logged("init admob start"));
    EXPECT_EQ(ads.initializeCalls, 1) << "the start step does not initialise twice";
}

TEST_F(AdmobSDKTest, UnitIdsComeFromTheConfigurationOrThePublicTestUnits) {
    struct Case {
        bool test;
        std::vector<std::string> units;  // banner, inter, rewarded, native
    };
    for (const Case& c :
         {Case{false, {"u/banner", "u/inter", "u/rewarded", "u/native"}},
          Case{true, {"test/banner", "test/inter", "test/rewarded", "test/native"}}}) {
        // Destroys the objects of the previous case before the next world is constructed;
        // assignment alone would keep both worlds alive for a moment.
        world.reset();
        world = std::make_unique<engine::World>();
        AdmobSDK* a = Adapter(c.test);
        EXPECT_EQ(a->appID, "app~7") << "the app id is never replaced";
        EXPECT_EQ((std::vector<std::string>{a->bannerID, a->interstitialID, a->rewardVideoID,
                                            a->nativeID}),
                  c.units);
        a->LoadRewardVideo();
        a->LoadInterAd();
        a->LoadAndShowBanner(AdSize::Banner, AdPosition::Bottom);
        for (const auto& ad : ads.created) {
            // Turns the format into an index of Case::units: banner 0, interstitial 1, rewarded 2.
            // Index 3, native, is checked only through nativeID above, as no native advert is
            // requested.
            EXPECT_EQ(ad->unitId(), c.units[ad->format() == AdFormat::Banner         ? 0
                                            : ad->format() == AdFormat::Interstitial ? 1
                                                                                     : 2]);
            EXPECT_EQ(ad->lastRequest.extras.at("color_bg"), "9B30FF");
            EXPECT_EQ(ad->lastRequest.keywords.size(), 1u);
        }
        // The fake SDK outlives the world, so adverts left from the first case would be compared
        // with the second case's units.
        ads.created.clear();
    }
}

TEST_F(AdmobSDKTest, ASecondShowOfOneVideoFindsItNotReadyAndForgetsItsCallback) {
    AdmobSDK* a = Adapter();
    a->LoadRewardVideo();
    FakeAdvert* ad = ads.LastRewarded();
    ad->FireFromOtherThread(AdEvent::Loaded);
    EXPECT_FALSE(a->IsRewardVideoReady()) << "flags change on the main loop only";
    Step();
    ASSERT_TRUE(a->IsRewardVideoReady());
    int first = 0;
    int second = 0;
    // The first show uses up the loaded video. The second finds none ready and clears the one
    // callback slot that both calls share, so the reward fired afterwards pays neither of them.
    a->ShowRewardVideo([&] { ++first; });
    a->ShowRewardVideo([&] { ++second; });
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(Logged("reward video is not ready"));
    EXPECT_FALSE(a->rewardVideoCallBack);
    ad->FireFromOtherThread(AdEvent::EarnedReward);
    Step();
    EXPECT_EQ(first + second, 0) << "the cleared callback is not called";
}

TEST_F(AdmobSDKTest, ALoadedEventOfAReplacedVideoDoesNotMarkTheNewOneLoaded) {
    AdmobSDK* a = Adapter();
    a->LoadRewardVideo();
    FakeAdvert* old = ads.LastRewarded();
    a->LoadRewardVideo();  // a second request while the first is in flight
    FakeAdvert* current = ads.LastRewarded();
    ASSERT_NE(old, current);
    EXPECT_FALSE(old->destroyed) << "dropped, not destroyed";
    // The fake's list still owns the replaced advert, which is why it can report after the adapter
    // has let go of it.
    old->FireFromOtherThread(AdEvent::Loaded);
    Step();
    EXPECT_FALSE(a->IsRewardVideoReady());
    current->FireFromOtherThread(AdEvent::Loaded);
    Step();
    EXPECT_TRUE(a->IsRewardVideoReady());
}

TEST_F(AdmobSDKTest, AVideoOnScreenStillPaysAfterANewLoadReplacedIt) {
    AdmobSDK* a = Adapter();
    a->LoadRewardVideo();
    FakeAdvert* shown = ads.LastRewarded();
    shown->FireFromOtherThread(AdEvent::Loaded);
    Step();
    int rewards = 0;
    a->ShowRewardVideo([&] { ++rewards; });
    a->LoadRewardVideo();  // e.g. a screen opening behind the video
    // Unlike Loaded, a reward counts even when it comes from a replaced advert. Accepting events
    // from the current advert alone would cost the player the reward for a video already on
    // screen.
    shown->FireFromOtherThread(AdEvent::EarnedReward);
    Step();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdmobSDKTest, EventsAfterTheAdapterIsGoneAreDropped) {
    AdmobSDK* a = Adapter();
    a->LoadRewardVideo();
    FakeAdvert* ad = ads.LastRewarded();
    a->gameObject()->Destroy();
    Step();
    ad->FireFromOtherThread(AdEvent::Loaded);
    ad->FireFromOtherThread(AdEvent::EarnedReward);
    // Zero means that neither late event reached the main-thread queue, so the last Step has no
    // action that could touch the destroyed adapter.
    EXPECT_EQ(world->mainThreadQueue().PendingCount(), 0u);
    Step();
}

TEST_F(AdmobSDKTest, BannerShowsWhenLoadedAndHideDestroysIt) {
    AdmobSDK* a = Adapter();
    a->LoadAndShowBanner(AdSize::Banner, AdPosition::Bottom);
    auto banners = ads.OfFormat(AdFormat::Banner);
    ASSERT_EQ(banners.size(), 1u);
    banners[0]->FireFromOtherThread(AdEvent::Loaded);
    Step();
    EXPECT_EQ(banners[0]->shows, 1);
    // The old banner is destroyed as soon as the next one is requested, without waiting for it to
    // load. HideBanner then destroys the second banner although it never reported Loaded.
    a->LoadAndShowBanner(AdSize::Banner, AdPosition::Top);
    EXPECT_TRUE(banners[0]->destroyed);
    a->HideBanner();
    EXPECT_TRUE(ads.OfFormat(AdFormat::Banner)[1]->destroyed);
    EXPECT_NE(a->bannerView, nullptr) << "the reference stays set";
}

TEST_F(AdmobSDKTest, WithoutAnAdvertSdkEveryRequestIsLoggedAndNothingBreaks) {
    SetAdvertSdk(nullptr);
    SDKManager* m = MakeFacade({EADType::Admob});
    m->InitSdk();
    Step();
    int rewards = 0;
    m->LoadRewardVideo();
    m->ShowRewardVideo([&] { ++rewards; });
    m->ShowInterAd();
    EXPECT_TRUE(Logged("no advert SDK"));
    // The three requests together show a single toast.
    EXPECT_EQ(device.toasts.size(), 1u);
    EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace zorbel
