/*
 * Loads and shows rewarded, interstitial and banner adverts through the AdvertSdk interface and
 * passes rewards and early closes back to the game. A load takes a new serial and gives it to a
 * listener, which runs on the advert network's thread and only posts the event to the world's
 * main-thread queue, where OnAdEvent handles it. Listeners reach the component through a shared
 * handle guarded by a mutex, filled in Awake and emptied on destruction, so a late event finds no
 * owner instead of a dead one. The unit ids must be read before the first load.
 */
#include "app/AdmobSDK.h"

#include "app/SDKManager.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace zorbel {

// The handle is shared because listeners held by the advert SDK keep copies of it and may outlive
// this component.
AdmobSDK::AdmobSDK() : handle_(std::make_shared<OwnerHandle>()) {}

AdmobSDK::~AdmobSDK() {
    Detach();
}

// Runs from both OnDestroy and the destructor; a second call changes nothing. Clearing the queue
// stops new events from being posted, and clearing the owner makes events already in the queue do
// nothing.
void AdmobSDK::Detach() {
    std::lock_guard lock(handle_->mutex);
    handle_->owner = nullptr;
    handle_->queue = nullptr;
}

void AdmobSDK::Awake() {
    // Only an object without a parent is kept across scene loads here; a child lives and dies with
    // its parent.
    if (gameObject() && !gameObject()->parent()) world()->DontDestroyOnLoad(gameObject());
    std::lock_guard lock(handle_->mutex);
    handle_->owner = this;
    handle_->queue = &world()->mainThreadQueue();
}

void AdmobSDK::Start() {
    LogInfo("init admob start");
    // A load requested before this step has already initialised through Sdk(), so the work is not
    // repeated.
    if (initialized_) return;
    const SDKManager* facade = Facade();
    InitAdmob(facade && facade->AdmobTest);
}

void AdmobSDK::OnDestroy() {
    Detach();
}

// Looks up the hierarchy first, so a facade this object sits under wins over another one in the
// world. The result may be null, and callers check for it.
SDKManager* AdmobSDK::Facade() const {
    if (!gameObject()) return nullptr;
    if (SDKManager* parent = gameObject()->GetComponentInParent<SDKManager>()) return parent;
    const engine::World* w = world();
    return w ? w->FindObjectOfType<SDKManager>(true) : nullptr;
}

// The load methods get the SDK here, which guarantees that initialisation has run. On null they
// give up without creating an advert.
AdvertSdk* AdmobSDK::Sdk() {
    // A request made before the start step initialises first, so no load goes out
    // without the unit ids.
    if (!initialized_) {
        const SDKManager* facade = Facade();
        InitAdmob(facade && facade->AdmobTest);
    }
    AdvertSdk* sdk = GetAdvertSdk();
    if (!sdk) LogError("AdMob: no advert SDK in this build; no advert");
    return sdk;
}

void AdmobSDK::InitAdmob(bool isTest) {
    // Set before anything can fail: with no SDK in the build, later calls do not initialise again.
    initialized_ = true;
    admobTest = isTest;
    LogInfo(std::string("init admob, test units ") + (isTest ? "on" : "off"));
    InitAdmobID();
    AdvertSdk* sdk = GetAdvertSdk();
    if (!sdk) {
        LogError("AdMob: no advert SDK in this build; adverts are off");
        return;
    }
    sdk->SetIOSAppPauseOnBackground(true);
    AdRequestConfiguration configuration;
    configuration.childDirected = AdRequestConfiguration::ChildDirected::Unspecified;
    configuration.testDeviceIds = {"SIMULATOR", ""};
    sdk->SetRequestConfiguration(configuration);
    // The completion callback captures the handle, not this, as it may run after the component is
    // gone.
    std::shared_ptr<OwnerHandle> handle = handle_;
    sdk->Initialize([handle] {
        std::lock_guard lock(handle->mutex);
        if (handle->queue) handle->queue->Post([] { LogInfo("Initialization complete"); });
    });
}

// Without a facade the ids keep the values they had. The test units are applied last so that they
// replace the configured ids; appID is not replaced.
void AdmobSDK::InitAdmobID() {
    SDKManager* facade = Facade();
    if (!facade) {
        LogError("AdMob: no ad facade to read the unit ids from");
    } else {
        const SDKData& data = facade->SdkData();
        appID = data.admobAndroidAppID;
        bannerID = data.admobAndroidBannerID;
        interstitialID = data.admobAndroidInterstitialID;
        rewardVideoID = data.admobAndroidRewardVideoID;
        nativeID = data.admobAndroidNatieID;
    }
    if (admobTest) {
        const AdvertSdk* sdk = GetAdvertSdk();
        const AdTestUnits test = sdk ? sdk->PublicTestUnits() : AdTestUnits{};
        bannerID = test.banner;
        interstitialID = test.interstitial;
        rewardVideoID = test.rewarded;
        nativeID = test.native;
    }
}

AdRequest AdmobSDK::CreateAdRequest() const {
    AdRequest request;
    const SDKManager* facade = Facade();
    // Without a facade the request still carries one keyword, "farm".
    request.keywords.push_back(facade ? facade->requestKeyword : "farm");
    request.extras["color_bg"] = "9B30FF";
    return request;
}

// The detail is copied into a string because the view may not outlast the call, while the posted
// task runs later.
AdListener AdmobSDK::Listener(AdFormat format, uint64_t serial) {
    std::shared_ptr<OwnerHandle> handle = handle_;
    return [handle, format, serial](AdEvent event, std::string_view detail) {
        // On the network's thread: only hand the event over.
        std::lock_guard lock(handle->mutex);
        if (!handle->queue) return;
        handle->queue->Post([handle, format, serial, event, text = std::string(detail)] {
            AdmobSDK* owner = nullptr;
            {
                // The lock covers only the read of the owner. OnAdEvent runs game callbacks that
                // may destroy this component, and Detach takes the same mutex.
                std::lock_guard inner(handle->mutex);
                owner = handle->owner;
            }
            if (owner) owner->OnAdEvent(format, serial, event, text);
        });
    };
}

void AdmobSDK::OnAdEvent(AdFormat format, uint64_t serial, AdEvent event,
                         const std::string& detail) {
    const std::string why = detail.empty() ? "" : ": " + detail;
    switch (format) {
        case AdFormat::Rewarded:
            switch (event) {
                case AdEvent::Loaded:
                    // Only the newest load may set the flag. If one load took serial 4 and the
                    // next took 5, a late Loaded event with 4 would otherwise mark advert 5 as
                    // ready.
                    if (serial == rewardedSerial_) {
                        isRewardADLoad = true;
                        LogInfo("on reward video OnAdLoaded");
                    } else {
                        LogInfo("on reward video OnAdLoaded (a replaced advert; ignored)");
                    }
                    break;
                case AdEvent::FailedToLoad:
                    LogInfo("on reward video OnAdFailedToLoad" + why);
                    break;
                case AdEvent::Opening:
                    LogInfo("on reward video OnAdOpening");
                    break;
                case AdEvent::FailedToShow:
                    LogInfo("on reward video OnAdFailedToShow" + why);
                    break;
                case AdEvent::Closed:
                    LogInfo("on reward video OnAdClosed");
                    // The reward comes before the close; without it the video was left early.
                    if (!rewardEarnedThisShow_) {
                        if (SDKManager* facade = Facade()) facade->OnRewardVideoClosedEarly();
                    }
                    // Reset after the check, so a reward from this show is not counted for the
                    // next one.
                    rewardEarnedThisShow_ = false;
                    break;
                case AdEvent::EarnedReward: {
                    // Set before the callback runs, so the Closed event that follows is not taken
                    // for an early exit.
                    rewardEarnedThisShow_ = true;
                    // Kept: clearing is the facade's business.
                    RewardVideoCallBack callback = rewardVideoCallBack;
                    // Called through a local copy, so the callback may replace the member, for
                    // example by asking for another video, without destroying the function being
                    // run.
                    if (callback) callback();
                    LogInfo("on reward video OnUserEarnedReward");
                    break;
                }
            }
            break;
        case AdFormat::Interstitial:
            switch (event) {
                case AdEvent::Loaded:
                    // As with rewarded videos, a Loaded event from a replaced advert does not
                    // count.
                    if (serial == interSerial_) isInterAdLoad = true;
                    LogInfo("on inter OnAdLoaded");
                    break;
                case AdEvent::FailedToLoad:
                    LogInfo("on inter OnAdFailedToLoad" + why);
                    break;
                case AdEvent::Opening:
                    LogInfo("on inter OnAdOpening");
                    break;
                case AdEvent::Closed:
                    LogInfo("on inter OnAdClosed");
                    break;
                case AdEvent::FailedToShow:
                    LogInfo("on inter OnAdFailedToShow" + why);
                    break;
                case AdEvent::EarnedReward:
                    break;
            }
            break;
        case AdFormat::Banner:
            switch (event) {
                case AdEvent::Loaded:
                    LogInfo("on banner ad loaded");
                    // A banner appears here, once its load is done; a banner replaced in the
                    // meantime has an older serial and is not shown.
                    if (serial == bannerSerial_ && bannerView) bannerView->Show();
                    break;
                case AdEvent::FailedToLoad:
                    LogInfo("on banner ad failed loaded" + why);
                    break;
                case AdEvent::Opening:
                    LogInfo("on banner ad opening");
                    break;
                case AdEvent::Closed:
                    LogInfo("on banner ad closed");
                    break;
                default:
                    break;
            }
            break;
    }
}

// ----- rewarded video

void AdmobSDK::LoadRewardVideo() {
    LogInfo("Requesting Rewarded Ad.");
    AdvertSdk* sdk = Sdk();
    if (!sdk) return;
    // The previous object is dropped, not destroyed: a video on screen still reports.
    const uint64_t serial = ++serial_;
    rewardedAd = sdk->CreateRewarded(rewardVideoID, Listener(AdFormat::Rewarded, serial));
    rewardedSerial_ = serial;
    if (rewardedAd) rewardedAd->Load(CreateAdRequest());
}

void AdmobSDK::ShowRewardVideo(RewardVideoCallBack callBack) {
    // Cleared first, so a request refused as not ready leaves no callback from an earlier show
    // behind.
    rewardVideoCallBack = nullptr;
    if (!rewardedAd || !isRewardADLoad) {
        LogInfo("reward video is not ready");
        return;
    }
    rewardVideoCallBack = std::move(callBack);
    // A loaded video serves one show; the next needs a new Loaded event.
    isRewardADLoad = false;
    rewardEarnedThisShow_ = false;
    rewardedAd->Show();
}

bool AdmobSDK::IsRewardVideoReady() const {
    return rewardedAd && isRewardADLoad;
}

// ----- interstitial

void AdmobSDK::LoadInterAd() {
    LogInfo("Requesting Interstitial Ad.");
    if (interstitialAd) {
        // A loaded advert not yet shown is kept. One still loading, failed or already shown is
        // destroyed and replaced.
        if (isInterAdLoad) return;
        interstitialAd->Destroy();
    }
    AdvertSdk* sdk = Sdk();
    if (!sdk) return;
    const uint64_t serial = ++serial_;
    interstitialAd =
        sdk->CreateInterstitial(interstitialID, Listener(AdFormat::Interstitial, serial));
    interSerial_ = serial;
    if (interstitialAd) interstitialAd->Load(CreateAdRequest());
}

void AdmobSDK::ShowInterAd() {
    if (!interstitialAd || !isInterAdLoad) {
        // Nothing is shown by this call; it only requests an advert for a later one.
        LoadInterAd();
        return;
    }
    isInterAdLoad = false;
    interstitialAd->Show();
}

bool AdmobSDK::IsInterAdReady() const {
    return interstitialAd && isInterAdLoad;
}

// ----- banner

void AdmobSDK::LoadAndShowBanner(AdSize size, AdPosition pos) {
    // The old banner is removed at once, before the new one has loaded, so there may be a gap with
    // no banner.
    if (bannerView) bannerView->Destroy();
    AdvertSdk* sdk = Sdk();
    if (!sdk) return;
    const uint64_t serial = ++serial_;
    bannerView = sdk->CreateBanner(bannerID, size, pos, Listener(AdFormat::Banner, serial));
    bannerSerial_ = serial;
    if (bannerView) bannerView->Load(CreateAdRequest());
}

void AdmobSDK::ShowBanner() {
    if (bannerView) bannerView->Show();
}

void AdmobSDK::HideBanner() {
    if (bannerView) bannerView->Destroy();
}

}  // namespace zorbel
