/*
 * Tests the facade that the game asks for adverts, against fake ads, a fake device and a saved
 * store held by the fixture. Most tests build a facade with a reward queue, open it with InitSdk,
 * and then follow which provider takes each turn. Ad events are fired from another thread and
 * reach the facade when Step runs the main loop, so a result is checked after a Step. The consent
 * tests enter through InitSDKManager instead, which either puts up the dialog or initializes at
 * once. The last tests feed the facade from configuration, both shipped and broken.
 */
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "app/AdmobSDK.h"
#include "app/EngineAdsSDK.h"
#include "app/TalvoSDK.h"
#include "platform/Config.h"
#include "ui/Localization.h"
#include "ui/UConst.h"

namespace zorbel {
namespace {

using testing::FakeAdvert;

class SDKManagerTest : public testing::AppFixture {
protected:
    // A facade past its gate, with the AdMob adapter started.
    SDKManager* Ready(std::vector<EADType> queue, bool admob = true, bool talvo = false) {
        // The queue given here is the reward queue; tests that need interstitials assign
        // interQueue on the facade afterwards.
        SDKManager* m = MakeFacade(std::move(queue), admob, talvo);
        // InitSdk is called directly, so no consent dialog takes part, and the Step after it gives
        // the new components their first frame.
        m->InitSdk();
        Step();
        return m;
    }
    // Asks for a video and lets the network report it loaded.
    FakeAdvert* LoadVideo(SDKManager* m) {
        m->LoadRewardVideo();
        // Null when no rewarded ad was ever created, for example when no AdMob adapter runs; the
        // caller then gets null back.
        FakeAdvert* ad = ads.LastRewarded();
        if (ad) ad->FireFromOtherThread(AdEvent::Loaded);
        // The Loaded event waits for the main loop, so without this Step the facade would still
        // see the video as not ready.
        Step();
        return ad;
    }
    // This is a localization key, not the shown words; tests compare the toast with
    // Localization::Text(kToast).
    static constexpr std::string_view kToast = SDKManager::kNotReadyToast;
};

// The two-entry queue is walked as AdMob, Talvo, AdMob. A turn is used up even when its provider
// has nothing to show, which is how the third call gets back to AdMob.
TEST_F(SDKManagerTest, RewardQueueTurnsInOrderAndEveryTalvoTurnEndsInTheNotice) {
    SDKManager* m = Ready({EADType::Admob, EADType::Talvo}, true, true);
    int rewards = 0;
    auto cb = [&] { ++rewards; };

    FakeAdvert* first = LoadVideo(m);
    m->ShowRewardVideo(cb);
    EXPECT_EQ(first->shows, 1);
    EXPECT_TRUE(device.toasts.empty());

    m->ShowRewardVideo(cb);  // Talvo: never ready
    EXPECT_EQ(device.toasts, std::vector<std::string>{Localization::Text(kToast)});
    EXPECT_TRUE(Logged("加载激励视频广告  tlv-zorbel-reward"));

    // The first ad was spent by its showing, so loading again has to produce a new ad object
    // rather than hand back the old one.
    FakeAdvert* second = LoadVideo(m);
    ASSERT_NE(second, first);
    m->ShowRewardVideo(cb);  // AdMob again
    EXPECT_EQ(second->shows, 1);
    EXPECT_EQ(device.toasts.size(), 1u);
    // No EarnedReward event was fired for either video, and showing one does not pay by itself.
    EXPECT_EQ(rewards, 0);
}

// EngineAds and Gad take the first two turns without a notice and without touching the video AdMob
// has loaded. That video plays on the third call.
TEST_F(SDKManagerTest, ATurnOfAProviderWithoutShowPathIsConsumedSilently) {
    SDKManager* m = Ready({EADType::EngineAds, EADType::Gad, EADType::Admob});
    FakeAdvert* ad = LoadVideo(m);
    m->ShowRewardVideo([] {});
    m->ShowRewardVideo([] {});
    EXPECT_EQ(ad->shows, 0);
    EXPECT_TRUE(device.toasts.empty());
    m->ShowRewardVideo([] {});
    EXPECT_EQ(ad->shows, 1);
    // The index is left at 3, the queue's size, after the last turn. The wrap happens at the start
    // of the next show: 3 becomes 0, EngineAds takes that turn, and the index ends at 1.
    EXPECT_EQ(m->curRewardVideoIndex, 3);
    m->ShowRewardVideo([] {});  // wraps to the front
    EXPECT_EQ(m->curRewardVideoIndex, 1);
}

// IsRewardVideoReady must look at the same entry the next show will use, including the wrap, yet
// leave the index alone.
TEST_F(SDKManagerTest, ReadinessLooksAtTheNextTurnWithoutTakingIt) {
    SDKManager* m = Ready({EADType::Talvo, EADType::Admob, EADType::TT}, true, true);
    LoadVideo(m);
    // Asking repeatedly is the point: if a query moved the index, the second one would reach
    // AdMob, whose video is loaded, and answer true.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(m->IsRewardVideoReady()) << "Talvo is next";
    m->ShowRewardVideo([] {});
    EXPECT_EQ(device.toasts.size(), 1u);
    // Three queries cover the rest of the queue: a moving index would pass AdMob and TT and come
    // back to Talvo, so the third answer would be false.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m->IsRewardVideoReady()) << "AdMob has a video";
    m->ShowRewardVideo([] {});
    EXPECT_EQ(ads.LastRewarded()->shows, 1);
    EXPECT_TRUE(m->IsRewardVideoReady()) << "a provider without show path counts as ready";
    m->ShowRewardVideo([] {});
    EXPECT_EQ(m->curRewardVideoIndex, 3);
    // The index is 3 here, one past the last entry, so the query has to wrap for itself without
    // storing the wrapped value.
    EXPECT_FALSE(m->IsRewardVideoReady()) << "past the end: entry 0 (Talvo) is next";
}

// Follows one reward from the ad's thread to the game's callback. The callback is held by the
// facade from the show until the reward and is then cleared, and a fresh load begins.
TEST_F(SDKManagerTest, RewardRunsTheCallbackOnceOnTheMainLoopAndStartsTheNextLoad) {
    SDKManager* m = Ready({EADType::Admob});
    FakeAdvert* ad = LoadVideo(m);
    int rewards = 0;
    // The game reaches adverts through the IAdverts interface, so the lookup by interface has to
    // find this very facade.
    IAdverts* asTheGameSeesIt = world->FindObjectOfType<IAdverts>();
    ASSERT_EQ(asTheGameSeesIt, m);
    asTheGameSeesIt->ShowRewardVideo([&] { ++rewards; });
    ASSERT_EQ(ad->shows, 1);

    ad->FireFromOtherThread(AdEvent::EarnedReward);
    EXPECT_EQ(rewards, 0) << "the event waits for the main loop";
    Step();
    EXPECT_EQ(rewards, 1);
    // An emptied callback is what marks the reward as paid; nothing is left for a later event to
    // run.
    EXPECT_FALSE(m->rewardVideoCallBack);
    FakeAdvert* next = ads.LastRewarded();
    EXPECT_NE(next, ad);
    EXPECT_EQ(next->loads, 1) << "a new video is asked for after the reward";

    // The old ad is still able to report after its replacement has been requested. Its second
    // reward must not raise the count from 1 to 2.
    ad->FireFromOtherThread(AdEvent::EarnedReward);  // the same video reports again
    ad->FireFromOtherThread(AdEvent::Closed);
    Step();
    EXPECT_EQ(rewards, 1);
}

// There is one callback slot, and a show fills it even when the video cannot be played. The reward
// of the video already on screen therefore goes to the later caller.
TEST_F(SDKManagerTest, ASecondShowReplacesThePendingCallback) {
    SDKManager* m = Ready({EADType::Admob});
    FakeAdvert* ad = LoadVideo(m);
    int first = 0;
    int second = 0;
    m->ShowRewardVideo([&] { ++first; });
    m->ShowRewardVideo([&] { ++second; });  // the video is on screen: not ready
    // The one notice belongs to the second show; the first found a loaded video.
    EXPECT_EQ(device.toasts.size(), 1u);
    ad->FireFromOtherThread(AdEvent::EarnedReward);
    Step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// Closing without EarnedReward, or failing to show, must not pay. Both endings run on the same
// facade, so the count would also reveal a callback left over from the first round.
TEST_F(SDKManagerTest, LeavingEarlyOrAFailedShowCallsNothing) {
    SDKManager* m = Ready({EADType::Admob});
    int rewards = 0;
    for (AdEvent end : {AdEvent::Closed, AdEvent::FailedToShow}) {
        SCOPED_TRACE(AdEventName(end));
        FakeAdvert* ad = LoadVideo(m);
        m->ShowRewardVideo([&] { ++rewards; });
        // Opening and the ending are both queued before the single Step, which then delivers them
        // together.
        ad->FireFromOtherThread(AdEvent::Opening);
        ad->FireFromOtherThread(end);
        Step();
        EXPECT_EQ(rewards, 0);
    }
}

// With no video loaded, a show gives the notice and starts a load, but that request is not
// remembered as a show to be carried out later.
TEST_F(SDKManagerTest, NothingReadyShowsTheNoticeAsksForALoadAndNeverCallsBack) {
    SDKManager* m = Ready({EADType::Admob});
    int rewards = 0;
    m->ShowRewardVideo([&] { ++rewards; });
    EXPECT_EQ(device.toasts, std::vector<std::string>{Localization::Text(kToast)});
    ASSERT_NE(ads.LastRewarded(), nullptr);
    EXPECT_EQ(ads.LastRewarded()->loads, 1);
    EXPECT_EQ(ads.LastRewarded()->unitId(), "unit/rewarded");
    EXPECT_EQ(ads.LastRewarded()->shows, 0);
    // Gives anything queued by the show a chance to run before the callback count is checked.
    Step();
    EXPECT_EQ(rewards, 0);
}

// Until InitSdk has run, the facade accepts calls but creates no ads, gives no notice and keeps no
// callback. A kept callback could otherwise be paid by a later, unrelated video.
TEST_F(SDKManagerTest, BeforeTheGateNoProviderExistsAndRequestsDoNothing) {
    SDKManager* m = MakeFacade({EADType::Admob});
    Step();
    int rewards = 0;
    m->LoadRewardVideo();
    m->ShowRewardVideo([&] { ++rewards; });
    m->LoadInterAd();
    m->ShowInterAd();
    EXPECT_FALSE(m->IsRewardVideoReady());
    EXPECT_FALSE(m->rewardVideoCallBack) << "no callback is left pending";
    EXPECT_TRUE(ads.created.empty());
    EXPECT_TRUE(device.toasts.empty());
    EXPECT_EQ(world->FindObjectOfType<AdmobSDK>(true), nullptr);
    EXPECT_EQ(world->FindObjectOfType<TalvoSDK>(true), nullptr);
}

TEST_F(SDKManagerTest, TalvoInterstitialTurnsAlternateStartingWithAnInterstitial) {
    SDKManager* m = Ready({EADType::Admob}, false, true);
    // A single entry makes each of the three turns Talvo's, so the alternation comes from
    // interFullScreen and not from the queue.
    m->interQueue = {EADType::Talvo};
    std::vector<bool> fullScreenNext;
    for (int i = 0; i < 3; ++i) {
        m->ShowInterAd();
        fullScreenNext.push_back(m->interFullScreen);
    }
    // The flag is read after each turn and tells what the following turn will be: the first turn,
    // an interstitial, leaves true, the second flips it to false, the third back to true.
    EXPECT_EQ(fullScreenNext, (std::vector<bool>{true, false, true}));
}

// A turn that finds nothing loaded is spent on starting a load. Asking again while that load runs
// replaces the ad, whereas asking once it has loaded keeps it.
TEST_F(SDKManagerTest, AdmobInterstitialWithNothingLoadedStartsALoadThenShowsOnTheNextTurn) {
    SDKManager* m = Ready({EADType::Admob});
    m->interQueue = {EADType::Admob};
    m->ShowInterAd();
    auto inters = ads.OfFormat(AdFormat::Interstitial);
    ASSERT_EQ(inters.size(), 1u);
    EXPECT_EQ(inters[0]->loads, 1);
    EXPECT_EQ(inters[0]->shows, 0);
    m->LoadInterAd();  // still loading: replaced
    // The list is fetched again because the earlier copy does not contain the ad that the second
    // load created.
    inters = ads.OfFormat(AdFormat::Interstitial);
    ASSERT_EQ(inters.size(), 2u);
    // The fake list still holds the replaced ad, so that its destruction can be checked here.
    EXPECT_TRUE(inters[0]->destroyed);
    inters[1]->FireFromOtherThread(AdEvent::Loaded);
    Step();
    m->LoadInterAd();  // loaded: kept
    // The count stays at 2: a loaded ad is not thrown away for another request.
    EXPECT_EQ(ads.OfFormat(AdFormat::Interstitial).size(), 2u);
    m->ShowInterAd();
    EXPECT_EQ(inters[1]->shows, 1);
}

TEST_F(SDKManagerTest, InitSdkCreatesTheEnabledComponentsAsChildrenThatSurviveSceneLoads) {
    SDKManager* m = MakeFacade({EADType::Admob});
    m->GameTalvo = m->TopOn = m->sorvikFcm = m->EngineAds = m->Gad = m->Umeng = m->TT = true;
    // Channel and title have to be in place before InitSdk, which looks at them when it decides
    // what to create.
    MakeMain(EChannelType::Sorvik);
    m->InitSdk();
    std::vector<std::string> names;
    for (size_t i = 0; i < m->gameObject()->childCount(); ++i) {
        names.push_back(m->gameObject()->child(i)->name());
    }
    // The order compared is the order of creation. It is fixed in InitSdk and differs from the
    // order of the switches set above; AdmobSDK comes from the facade's default.
    EXPECT_EQ(names, (std::vector<std::string>{"GameTalvo", "TopOnSDK", "SorvikFcm", "AdmobSDK",
                                               "EngineAdsSDK", "GdtSDK", "UMengSDK", "TTSDK"}));
    EXPECT_TRUE(Logged("admobtestFalse"));
    EXPECT_TRUE(Logged("sdk manager init finish"));
    Step();
    auto* engineAds = world->FindObjectOfType<EngineAdsSDK>(true);
    ASSERT_NE(engineAds, nullptr);
    // An empty scene, so whatever is found after the load was carried over and not built again.
    world->RegisterScene("Next", [](engine::Scene&) {});
    ASSERT_TRUE(world->LoadScene("Next"));
    Step();
    EXPECT_NE(world->FindObjectOfType<AdmobSDK>(true), nullptr);
    // The message after << is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Unlike the components above, the Talvo adapter is made by the first turn that needs it. Being a
// child of the facade, it lives through scene loads along with it.
TEST_F(SDKManagerTest, TheTalvoAdapterComesIntoBeingOnFirstUseAndSurvivesWithTheFacade) {
    SDKManager* m = Ready({EADType::Talvo}, false, true);
    EXPECT_EQ(world->FindObjectOfType<TalvoSDK>(true), nullptr) << "not created by InitSdk";
    m->ShowRewardVideo([] {});
    TalvoSDK* talvo = TalvoSDK::Instance();
    ASSERT_NE(talvo, nullptr);
    EXPECT_EQ(talvo->gameObject()->parent(), m->gameObject());
    EXPECT_EQ(m->TalvoAdapter(), talvo) << "reached again, not made again";
    world->RegisterScene("Next", [](engine::Scene&) {});
    ASSERT_TRUE(world->LoadScene("Next"));
    Step();
    EXPECT_EQ(TalvoSDK::Instance(), talvo);
}

TEST_F(SDKManagerTest, TheStoreAntiAddictionObjectIsLeftOutForTheTwoExemptTitles) {
    for (EGameType title : {EGameType::MagicMill, EGameType::TurboTaxi}) {
        // The old world is destroyed first on purpose: assigning directly would construct the new
        // one while the old one still existed.
        world.reset();
        world = std::make_unique<engine::World>();
        SDKManager* m = MakeFacade({EADType::Admob}, false);
        // The switch is on and the channel is Sorvik, the same setting in which the object is
        // created for the default title, so the title alone makes the difference.
        m->sorvikFcm = true;
        MakeMain(EChannelType::Sorvik, title);
        m->InitSdk();
        EXPECT_EQ(m->gameObject()->FindChild("SorvikFcm"), nullptr) << GameTypeName(title);
    }
}

// ----- the consent gate

struct GateCase {
    // One start of the game as the consent gate sees it, with the expected outcome in dialogShown.
    EChannelType channel;
    EGameType title;
    int savedConsent;  // -1: nothing saved
    // Whether the facade is given the dialog; the object itself exists in the world either way.
    bool withDialog;
    // Also decides the rest of the expectations, since a shown dialog means that the SDKs have not
    // been initialized.
    bool dialogShown;
};

class ConsentGateTest : public testing::AppFixture,
                        public ::testing::WithParamInterface<GateCase> {};

TEST_P(ConsentGateTest, DialogOrImmediateStart) {
    const GateCase c = GetParam();
    // A saved 0 is written like any other value and is not the same as no key, which is what -1
    // stands for.
    if (c.savedConsent >= 0) store.SetInt(UConst::Key_Show_Privacy, c.savedConsent);
    SDKManager* m = MakeFacade({EADType::Admob});
    MakeMain(c.channel, c.title);
    // Created in each case so that shown can be read as 0 even when the facade has no dialog.
    auto* dialog = world->CreateObject("PrivacyUI")->AddComponent<testing::FakeConsentDialog>();
    if (c.withDialog) m->privacyUI = dialog;
    m->InitSDKManager();
    EXPECT_EQ(dialog->shown, c.dialogShown ? 1 : 0);
    // The two outcomes exclude each other: either the dialog is up and nothing is initialized, or
    // the providers are created within the same call, without a Step.
    EXPECT_EQ(m->IsSdkInitialized(), !c.dialogShown);
    EXPECT_EQ(m->gameObject()->FindChild("AdmobSDK") != nullptr, !c.dialogShown);
    if (c.savedConsent < 0 && !c.dialogShown) {
        EXPECT_FALSE(store.HasKey(UConst::Key_Show_Privacy)) << "the answer is never asked";
    }
    if (c.dialogShown) {
        EXPECT_EQ(dialog->okLabel, "Agree");
        EXPECT_EQ(dialog->cancelLabel, "Decline");
    }
}

// GooglePlay and TapIO never ask. Elsewhere a saved 1 skips the dialog while a saved 0 asks again,
// and a facade without a dialog starts at once. TeaGarden skips it on Sorvik and GameTalvo but not
// on TapTap.
INSTANTIATE_TEST_SUITE_P(
    Channels, ConsentGateTest,
    ::testing::Values(GateCase{EChannelType::GooglePlay, EGameType::Zorbel, -1, true, false},
                      GateCase{EChannelType::TapIO, EGameType::Zorbel, -1, true, false},
                      GateCase{EChannelType::Sorvik, EGameType::Zorbel, -1, true, true},
                      GateCase{EChannelType::AppleStore, EGameType::Zorbel, -1, true, true},
                      GateCase{EChannelType::None, EGameType::Zorbel, -1, true, true},
                      GateCase{EChannelType::TapTap, EGameType::Zorbel, 0, true, true},
                      GateCase{EChannelType::Sorvik, EGameType::Zorbel, 1, true, false},
                      GateCase{EChannelType::Sorvik, EGameType::Zorbel, -1, false, false},
                      GateCase{EChannelType::Sorvik, EGameType::TeaGarden, -1, true, false},
                      GateCase{EChannelType::GameTalvo, EGameType::TeaGarden, -1, true, false},
                      GateCase{EChannelType::TapTap, EGameType::TeaGarden, -1, true, true}));

// Starts each test with the dialog already up on a channel that asks, so the tests only have to
// give the answer.
class ConsentAnswerTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        facade = MakeFacade({EADType::Admob});
        MakeMain(EChannelType::Sorvik);
        dialog = world->CreateObject("PrivacyUI")->AddComponent<testing::FakeConsentDialog>();
        facade->privacyUI = dialog;
        facade->InitSDKManager();
        // A fatal failure in SetUp keeps the test body from running, so accept or refuse is not
        // called on a dialog that was not shown.
        ASSERT_EQ(dialog->shown, 1);
    }
    // Both objects belong to the world, so these pointers must not be used after world.reset().
    SDKManager* facade = nullptr;
    testing::FakeConsentDialog* dialog = nullptr;
};

TEST_F(ConsentAnswerTest, AcceptSavesTheAnswerAndCreatesTheProvidersAndIsNotAskedAgain) {
    dialog->accept();
    EXPECT_EQ(store.GetInt(UConst::Key_Show_Privacy, 0), 1);
    EXPECT_TRUE(facade->IsSdkInitialized());
    EXPECT_NE(facade->gameObject()->FindChild("AdmobSDK"), nullptr);

    // The next start.
    world.reset();
    // The store belongs to the fixture and outlives the world, which makes this a second start
    // with the saved answer still there.
    world = std::make_unique<engine::World>();
    SDKManager* again = MakeFacade({EADType::Admob});
    MakeMain(EChannelType::Sorvik);
    auto* second = world->CreateObject("PrivacyUI")->AddComponent<testing::FakeConsentDialog>();
    again->privacyUI = second;
    again->InitSDKManager();
    EXPECT_EQ(second->shown, 0);
    EXPECT_TRUE(again->IsSdkInitialized());
}

// A refusal is not saved, so it cannot be mistaken for an answer later; the facade stays closed
// and the program keeps running.
TEST_F(ConsentAnswerTest, RefuseOnTheDesktopLeavesTheDialogAndCreatesNothing) {
    dialog->refuse();
    Step();
    EXPECT_FALSE(store.HasKey(UConst::Key_Show_Privacy));
    EXPECT_FALSE(facade->IsSdkInitialized());
    EXPECT_EQ(facade->gameObject()->childCount(), 0u);
    EXPECT_FALSE(world->quitRequested());
    // The closed facade ignores the request, so not even the notice appears.
    facade->ShowRewardVideo([] {});
    EXPECT_TRUE(device.toasts.empty());
}

// ----- configuration

TEST_F(SDKManagerTest, TheShippedConfigurationPlaysRewardedVideosFromAdmob) {
    std::string error;
    const auto config = Config::Load(Config::DefaultFile(), error);
    ASSERT_TRUE(config) << error;
    // The facade starts with an empty queue, so the AdMob entry found below must have come from
    // the configuration.
    SDKManager* m = MakeFacade({});
    m->ApplyConfig(*config);
    EXPECT_TRUE(m->Admob);
    EXPECT_EQ(m->rewardVideoQueue, std::vector<EADType>{EADType::Admob});
    EXPECT_FALSE(m->SdkData().admobAndroidRewardVideoID.empty());
    EXPECT_FALSE(m->SdkData().umAndroidKey.empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// One broken entry must not cost the valid ones beside it: wrong types, unknown names and unknown
// fields are dropped one at a time.
TEST_F(SDKManagerTest, BadConfigurationEntriesAreLoggedAndSkipped) {
    const Config config(nlohmann::json::parse(R"({"ads": {
        "Admob": "yes",
        "rewardVideoQueue": ["Admob", "Nope", 3, "Talvo"],
        "interQueue": "Admob",
        "sdkData": {"admobAndroidRewardVideoID": 7, "umAndroidKey": "k", "mtpGameId": 12,
                    "gadJuHe": true, "noSuchField": "x"}}})"));
    SDKManager* m = MakeFacade({});
    m->ApplyConfig(config);
    EXPECT_FALSE(m->Admob);
    // The unknown name and the number are left out and the remaining two keep their order.
    EXPECT_EQ(m->rewardVideoQueue, (std::vector<EADType>{EADType::Admob, EADType::Talvo}));
    EXPECT_TRUE(m->interQueue.empty());
    const SDKData& data = m->SdkData();
    EXPECT_EQ(data.admobAndroidRewardVideoID, "");
    EXPECT_EQ(data.umAndroidKey, "k");
    EXPECT_EQ(data.mtpGameId, 12);
    EXPECT_TRUE(data.gadJuHe);
    // Each rejected entry has to be named in the log, so that whoever edits the file can find it.
    for (const char* part : {"'ads.Admob'", "\"Nope\"", "entry 3", "'ads.interQueue'",
                             "admobAndroidRewardVideoID", "noSuchField"}) {
        EXPECT_TRUE(Logged(part)) << part;
    }
}

// With no entries there is nothing for a wrapped index to land on, so the empty queue needs its
// own way out before an entry is read.
TEST_F(SDKManagerTest, AnEmptyQueueShowsNothingAndIsNeverReady) {
    SDKManager* m = Ready({});
    EXPECT_FALSE(m->IsRewardVideoReady());
    m->ShowRewardVideo([] {});
    m->ShowInterAd();
    EXPECT_TRUE(device.toasts.empty());
    EXPECT_TRUE(Logged("queue is empty"));
}

}  // namespace
}  // namespace zorbel
