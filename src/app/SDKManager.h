#pragma once
// SDKManager: the one place through which the game asks for adverts. It turns through
// configured queues of ad providers, shows a rewarded video from the provider in turn or
// tells the player none is ready, and calls the game back only when the provider reports
// the reward earned. At start-up it is the privacy-consent gate: on the channels that
// need it, no advert, analytics or anti-addiction component exists before the player has
// accepted the terms once.
//
// Reward contract: ShowRewardVideo(cb) keeps cb as the single pending callback (a second
// show replaces it). cb runs at most once, on the main loop, and only on an earned
// reward; it is then forgotten and a new load starts. Not ready: the toast
// "广告还没准备好" (in the player's language) and cb never runs. Early close or a failed show:
// nothing is called.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/EGameType.h"
#include "app/SDKData.h"
#include "economy/UpwardInterfaces.h"
#include "platform/engine/Ref.h"
#include "ui/Singleton.h"

namespace zorbel {

class AdmobSDK;
class Config;
class SorvikFcm;
class ConsentDialog;
class TalvoSDK;

enum class EADType : int32_t {
    EngineAds = 0,
    Admob = 1,
    Gad = 2,
    TT = 3,
    Yomob = 4,
    TopOn = 5,
    Talvo = 6,
    None = 7,
};

std::string_view AdTypeName(EADType type);
std::optional<EADType> AdTypeFromName(std::string_view name);

// The game's screens reach it as their IAdverts.
class SDKManager : public Singleton<SDKManager>, public IAdverts {
public:
    using RewardVideoCallBack = std::function<void()>;
    // The language key of the notice "广告还没准备好".
    static constexpr std::string_view kNotReadyToast = "tip_adNotReady";

    // ----- layout data
    // The consent dialog: a component that is also a ConsentDialog; may be empty.
    engine::Ref<engine::Component> privacyUI;
    bool Admob = false;
    bool AdmobTest = false;
    bool Gad = false;
    bool Umeng = false;
    bool TT = false;
    bool sorvikFcm = false;
    bool TopOn = false;
    bool GameTalvo = false;
    bool EngineAds = false;
    std::vector<EADType> rewardVideoQueue;
    std::vector<EADType> interQueue;
    // The configuration record of the service ids ("ads.sdkData"), read on first use.
    nlohmann::json sdkDataSource;
    // The sample keyword of every advert request.
    std::string requestKeyword = "farm";
    // The host of the anti-addiction component: called once it is created (it starts the
    // SDK); may be empty.
    std::function<void(SorvikFcm&)> sorvikFcmHost;

    // ----- run-time state
    int32_t curRewardVideoIndex = 0;
    int32_t curInterIndex = 0;
    RewardVideoCallBack rewardVideoCallBack;
    bool interFullScreen = false;
    std::optional<SDKData> sdkData;

    // Flags, queues and ids from the "ads" section; bad entries are logged and skipped.
    void ApplyConfig(const Config& config);

    void InitSDKManager();
    void InitSdk();
    // Whether InitSdk has run (the providers exist).
    bool IsSdkInitialized() const { return sdkInitialized_; }

    void LoadRewardVideo() override;
    void ShowRewardVideo(RewardVideoCallBack callback) override;
    bool IsRewardVideoReady();
    void LoadInterAd();
    void ShowInterAd();
    void ShowBanner() {}
    void HideBanner() {}

    EADType GetNextRewardVideoType();
    EADType GetNextInterType();

    void LoadAdmobRewardVideo();
    void ShowAdmobRewardVideo();
    void LoadTalvoRewardVideo();
    void ShowTalvoRewardVideo();
    void LoadGadRewardVideo() {}
    void ShowGadRewardVideo() {}
    void LoadTTRewardVideo() {}
    void ShowTTRewardVideo() {}
    void LoadTopOnRewardVideo() {}
    void ShowTopOnRewardVideo() {}
    void CallSorvikFcm() {}

    // A rewarded video left before its end: when the game was waiting for that reward,
    // the player is told that none was given (the callback stays uncalled).
    void OnRewardVideoClosedEarly();
    static constexpr const char* kNoRewardTipKey = "tip_videoNoReward";
    static constexpr float kNoRewardTipSeconds = 2.0f;

    void SetParent(engine::GameObject* obj);
    const SDKData& SdkData();

    // The adapters through their singletons; one that does not exist yet is created on
    // first use, under this object so that it survives scene loads with it.
    AdmobSDK* AdmobAdapter();
    TalvoSDK* TalvoAdapter();

    // The title whose builds on the store channels skip the consent dialog, and the two
    // titles without the store's anti-addiction component.
    static constexpr EGameType kConsentFreeTitle = EGameType::TeaGarden;
    static constexpr EGameType kNoFcmTitles[2] = {EGameType::MagicMill, EGameType::TurboTaxi};

protected:
    void Awake() override;

private:
    void onReward();
    RewardVideoCallBack RewardHandler();
    static void ShowNotReadyToast();
    template <class T>
    T* Reach(const char* name);

    bool sdkInitialized_ = false;
};

}  // namespace zorbel
