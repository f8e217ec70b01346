#pragma once
// AdmobSDK: the adapter of the Google AdMob network. It owns the network's advert objects,
// knows whether a rewarded video or an interstitial is loaded, and turns the network's
// events into the facade's reward callback.
//
// The network delivers its events on its own thread; the adapter hands each one to the
// main loop (World::mainThreadQueue) and changes its flags and calls back only there.
// Events of an advert object that a newer load has replaced still log and still pay a
// reward, but no longer mark the current object loaded.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/AdvertSdk.h"
#include "platform/engine/MainThreadQueue.h"
#include "ui/Singleton.h"

namespace zorbel {

class SDKManager;

class AdmobSDK : public Singleton<AdmobSDK> {
public:
    using RewardVideoCallBack = std::function<void()>;

    AdmobSDK();
    ~AdmobSDK() override;
    // Owns live advert objects: left out of subtree copies.
    AdmobSDK(const AdmobSDK&) = delete;

    bool admobTest = false;
    std::shared_ptr<Advert> bannerView;
    std::shared_ptr<Advert> interstitialAd;
    std::shared_ptr<Advert> rewardedAd;
    RewardVideoCallBack rewardVideoCallBack;
    bool isInterAdLoad = false;
    bool isRewardADLoad = false;
    std::string appID;
    std::string bannerID;
    std::string interstitialID;
    std::string rewardVideoID;
    std::string nativeID;

    void InitAdmob(bool isTest);
    void InitAdmobID();
    void LoadAndShowBanner(AdSize size, AdPosition pos);
    void ShowBanner();
    void HideBanner();
    void LoadInterAd();
    void ShowInterAd();
    bool IsInterAdReady() const;
    void LoadRewardVideo();
    void ShowRewardVideo(RewardVideoCallBack callBack);
    bool IsRewardVideoReady() const;
    AdRequest CreateAdRequest() const;

    bool IsInitialized() const { return initialized_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Shared with the listeners on the network's thread; cut when the adapter goes.
    struct OwnerHandle {
        std::mutex mutex;
        engine::MainThreadQueue* queue = nullptr;
        AdmobSDK* owner = nullptr;
    };

    SDKManager* Facade() const;
    AdvertSdk* Sdk();
    AdListener Listener(AdFormat format, uint64_t serial);
    void OnAdEvent(AdFormat format, uint64_t serial, AdEvent event, const std::string& detail);
    void Detach();

    std::shared_ptr<OwnerHandle> handle_;
    // Whether the rewarded video on screen has paid its reward yet.
    bool rewardEarnedThisShow_ = false;
    bool initialized_ = false;
    uint64_t serial_ = 0;
    uint64_t rewardedSerial_ = 0;
    uint64_t interSerial_ = 0;
    uint64_t bannerSerial_ = 0;
};

}  // namespace zorbel
