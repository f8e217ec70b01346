/*
 * Runs the adverts from configuration to reward. ApplyConfig sets the provider switches and
 * queues; InitSDKManager passes or waits for the consent gate, and InitSdk then creates the
 * enabled providers' objects and raises sdkInitialized_, without which the load and show calls
 * return at once. A show call takes the next provider from its queue and reaches the adapter,
 * which is created if there is none. One reward callback is pending at a time: ShowRewardVideo
 * stores it, and onReward takes it out, runs it and asks for the next video.
 */
#include "app/SDKManager.h"

#include <array>

#include "app/AdmobSDK.h"
#include "app/ConsentDialog.h"
#include "app/EngineAdsSDK.h"
#include "app/Main.h"
#include "app/SorvikFcm.h"
#include "app/TalvoSDK.h"
#include "app/UmengSDK.h"
#include "economy/PlayerStatistics.h"
#include "platform/AdvertSdk.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/StoreTransaction.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/Localization.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"
#include "ui/UIManager.h"

namespace zorbel {

namespace {

// The position is the enum's value: AdTypeName and AdTypeFromName cast between the two, so this
// order must follow EADType.
constexpr std::array<std::string_view, 8> kAdTypeNames{"EngineAds", "Admob", "Gad",   "TT",
                                                       "Yomob",     "TopOn", "Talvo", "None"};

// A missing list gives an empty queue without a log entry. Bad entries are dropped and the rest
// close up: "Admob", "Foo", "Talvo" becomes Admob, Talvo. Repeated names stay, so a provider
// listed twice gets two turns per round.
std::vector<EADType> ReadQueue(const Config& config, std::string_view path) {
    std::vector<EADType> queue;
    const nlohmann::json* list = config.Find(path);
    if (!list) return queue;
    if (!list->is_array()) {
        LogError("config: '" + std::string(path) + "' must be a list of ad provider names");
        return queue;
    }
    for (const auto& entry : *list) {
        const std::optional<EADType> type =
            entry.is_string() ? AdTypeFromName(entry.get<std::string>()) : std::nullopt;
        if (!type) {
            LogError("config: '" + std::string(path) + "' entry " + entry.dump() +
                     " is not an ad provider; skipped");
            continue;
        }
        queue.push_back(*type);
    }
    return queue;
}

// The queue turn: wraps to the front at or past the end.
EADType NextInQueue(const std::vector<EADType>& queue, int32_t& index, const char* what) {
    if (queue.empty()) {
        LogError(std::string("the ") + what + " queue is empty; no advert");
        return EADType::None;
    }
    // The range is checked before the read, which also covers a queue that a later ApplyConfig
    // made shorter. With two entries the index goes 0, 1, 2 and is set back to 0 on the third
    // call, so between calls it may equal the queue's size.
    if (index < 0 || static_cast<size_t>(index) >= queue.size()) index = 0;
    return queue[static_cast<size_t>(index++)];
}

Main* FindMain(const engine::World* world) {
    return world ? world->FindObjectOfType<Main>(true) : nullptr;
}

}  // namespace

std::string_view AdTypeName(EADType type) {
    const auto i = static_cast<int32_t>(type);
    if (i < 0 || i >= static_cast<int32_t>(kAdTypeNames.size())) return "None";
    return kAdTypeNames[static_cast<size_t>(i)];
}

// The match is exact, including upper and lower case.
std::optional<EADType> AdTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kAdTypeNames.size(); ++i) {
        if (kAdTypeNames[i] == name) return static_cast<EADType>(i);
    }
    return std::nullopt;
}

void SDKManager::ApplyConfig(const Config& config) {
    Admob = config.GetBool("ads.Admob");
    AdmobTest = config.GetBool("ads.AdmobTest");
    Gad = config.GetBool("ads.Gad");
    Umeng = config.GetBool("ads.Umeng");
    TT = config.GetBool("ads.TT");
    sorvikFcm = config.GetBool("ads.sorvikFcm");
    TopOn = config.GetBool("ads.TopOn");
    GameTalvo = config.GetBool("ads.GameTalvo");
    EngineAds = config.GetBool("ads.EngineAds");
    rewardVideoQueue = ReadQueue(config, "ads.rewardVideoQueue");
    interQueue = ReadQueue(config, "ads.interQueue");
    requestKeyword = config.GetString("ads.requestKeyword", requestKeyword);
    const nlohmann::json* record = config.Find("ads.sdkData");
    // The record is copied, so it can be parsed later without the Config object.
    sdkDataSource = record ? *record : nlohmann::json();
    // The next SdkData call parses the new record. References that SdkData returned before this
    // point are no longer valid.
    sdkData.reset();
}

void SDKManager::Awake() {
    if (gameObject() && !gameObject()->parent()) world()->DontDestroyOnLoad(gameObject());
}

const SDKData& SDKManager::SdkData() {
    // Parsed on first use and kept, so bad entries are logged once per configuration and not at
    // each call.
    if (!sdkData) sdkData = SDKData::FromJson(sdkDataSource);
    return *sdkData;
}

void SDKManager::SetParent(engine::GameObject* obj) {
    if (obj && gameObject()) obj->SetParent(gameObject(), false);
}

// ----- consent gate and creation

void SDKManager::InitSDKManager() {
    // Without a bootstrap both channel and title are None, so neither the channel nor the title
    // exemption below applies.
    const Main* main = FindMain(world());
    const EChannelType channel = main ? main->channelType : EChannelType::None;
    const EGameType title = main ? main->gameType : EGameType::None;
    // The cast gives null both for a missing panel and for one of another kind; the check below
    // logs only the second case.
    ConsentDialog* dialog = dynamic_cast<ConsentDialog*>(privacyUI.Get());
    const bool storeTitleWithoutDialog =
        title == kConsentFreeTitle &&
        (channel == EChannelType::Sorvik || channel == EChannelType::GameTalvo);
    // Any one of these opens the gate without asking: an exempt channel, the exempt title on its
    // two channels, an answer stored earlier, or no dialog to ask with.
    if (channel == EChannelType::GooglePlay || channel == EChannelType::TapIO ||
        storeTitleWithoutDialog || StoredValues::ReadInt(UConst::Key_Show_Privacy) > 0 || !dialog) {
        if (privacyUI.Get() && !dialog) {
            LogError("privacyUI is not a consent dialog; starting the SDKs without one");
        }
        InitSdk();
        return;
    }
    engine::Ref<SDKManager> self(this);
    dialog->ShowPrivacyUI(
        Localization::Text(ConsentDialog::kAgreeKey), Localization::Text(ConsentDialog::kRefuseKey),
        [self] {
            // The answer is stored before the SDKs start and even if the facade is gone, so the
            // next start finds a value above 0 and does not ask again.
            Platform::Store().SetInt(UConst::Key_Show_Privacy, 1);
            if (SDKManager* s = self.Get()) s->InitSdk();
        },
        [self] {
#ifdef __ANDROID__
            // Refusing stores nothing, so the next start asks again. On other platforms this
            // callback does nothing, and the SDKs stay uncreated while the dialog waits.
            if (SDKManager* s = self.Get(); s && s->world()) s->world()->RequestQuit();
#endif
        });
}

void SDKManager::InitSdk() {
    engine::World* w = world();
    if (!w) {
        LogError("the ad facade is not in a scene; SDKs not created");
        return;
    }
    const Main* main = FindMain(w);
    const EGameType title = main ? main->gameType : EGameType::None;
    // Each object goes under the facade before its component, so the component's creation
    // already sees where it lives.
    auto child = [&](const char* name) {
        engine::GameObject* obj = w->CreateObject(name);
        SetParent(obj);
        return obj;
    };
    // Only a named object is made here; TalvoAdapter adds the working component under an object of
    // its own when it is first needed.
    if (GameTalvo) child("GameTalvo");
    if (TopOn) child("TopOnSDK");
    if (sorvikFcm && title != kNoFcmTitles[0] && title != kNoFcmTitles[1]) {
        auto* fcm = child("SorvikFcm")->AddComponent<SorvikFcm>();
        if (sorvikFcmHost) sorvikFcmHost(*fcm);
    }
    if (Admob) {
        // Registered at once, so that Reach returns this component and does not search for or
        // create another.
        AdmobSDK::SetInstance(child("AdmobSDK")->AddComponent<AdmobSDK>());
        LogInfo(std::string("admobtest") + (AdmobTest ? "True" : "False"));
    }
    if (EngineAds) child("EngineAdsSDK")->AddComponent<EngineAdsSDK>();
    if (Gad) child("GdtSDK");
    if (Umeng) {
        child("UMengSDK")->AddComponent<UmengSDK>();
        LogInfo("init umeng");
    }
    if (TT) child("TTSDK");
    // Raised last, so no load or show call gets through before the enabled objects exist.
    sdkInitialized_ = true;
    LogInfo("sdk manager init finish");
}

template <class T>
T* SDKManager::Reach(const char* name) {
    // The order is the registered instance, then one already in the world, then a new one under
    // the facade. Whatever is found is registered, so the search runs once. The provider's switch
    // is not checked here: a queue entry is enough to have its adapter created. Without an
    // instance, the result is null if there is no world.
    if (!T::HasInstance()) {
        engine::World* w = world();
        if (!w) return nullptr;
        T* found = w->FindObjectOfType<T>(true);
        if (!found) {
            engine::GameObject* obj = w->CreateObject(name);
            SetParent(obj);
            found = obj->AddComponent<T>();
        }
        T::SetInstance(found);
    }
    return T::Instance();
}

AdmobSDK* SDKManager::AdmobAdapter() {
    return Reach<AdmobSDK>("AdmobSDK");
}

TalvoSDK* SDKManager::TalvoAdapter() {
    return Reach<TalvoSDK>("TalvoSDK");
}

// ----- rewarded videos

EADType SDKManager::GetNextRewardVideoType() {
    return NextInQueue(rewardVideoQueue, curRewardVideoIndex, "rewarded video");
}

EADType SDKManager::GetNextInterType() {
    return NextInQueue(interQueue, curInterIndex, "interstitial");
}

void SDKManager::LoadRewardVideo() {
    if (!sdkInitialized_) return;
    // Every enabled provider is loaded, not just the next in the queue, so that later turns find a
    // video waiting.
    if (Admob) LoadAdmobRewardVideo();
    if (GameTalvo) LoadTalvoRewardVideo();
}

void SDKManager::LoadAdmobRewardVideo() {
    AdmobSDK* admob = AdmobAdapter();
    if (admob && !admob->IsRewardVideoReady()) admob->LoadRewardVideo();
}

void SDKManager::LoadTalvoRewardVideo() {
    TalvoSDK* talvo = TalvoAdapter();
    if (talvo && !talvo->IsRewardVideoReady()) {
        LogInfo("sdk manager load Talvo rewardVideo");
        talvo->LoadRewardVideo();
    }
}

void SDKManager::ShowRewardVideo(RewardVideoCallBack callback) {
    if (!sdkInitialized_) return;
    // Stored before the turn is taken, because the handler given to the adapter carries no
    // callback and reads this field through onReward. A second call replaces the first one's
    // callback.
    rewardVideoCallBack = std::move(callback);
    // The turn is used up even when the video is not ready: with Admob, Talvo queued and Admob
    // still loading, the player sees the toast and the next call tries Talvo.
    switch (GetNextRewardVideoType()) {
        case EADType::Talvo:
            ShowTalvoRewardVideo();
            break;
        case EADType::Admob:
            ShowAdmobRewardVideo();
            break;
        default:
            break;
    }
}

void SDKManager::ShowAdmobRewardVideo() {
    AdmobSDK* admob = AdmobAdapter();
    if (admob && admob->IsRewardVideoReady()) {
        // The local network's screen in the language spoken now.
        auto* local = dynamic_cast<LocalAdNetwork*>(GetAdvertSdk());
        Main* main = world() ? world()->FindObjectOfType<Main>(true) : nullptr;
        // With any other advert network the cast above gives null and this step is skipped.
        if (local && main) main->DressLocalAdverts(*local);
        admob->ShowRewardVideo(RewardHandler());
        return;
    }
    // Nothing to show yet, so the player is told and a load is started for a later try.
    ShowNotReadyToast();
    LoadRewardVideo();
}

void SDKManager::ShowTalvoRewardVideo() {
    TalvoSDK* talvo = TalvoAdapter();
    if (talvo && talvo->IsRewardVideoReady()) {
        LogInfo("sdk manager show Talvo sdk rewardVideo");
        talvo->ShowRewardVideo(RewardHandler());
        return;
    }
    ShowNotReadyToast();
    LoadRewardVideo();
}

SDKManager::RewardVideoCallBack SDKManager::RewardHandler() {
    // A video may end after the facade was destroyed; the Ref then gives null and the reward call
    // does nothing.
    engine::Ref<SDKManager> self(this);
    return [self] {
        if (SDKManager* s = self.Get()) s->onReward();
    };
}

void SDKManager::onReward() {
    // Taken out first: the callback may ask for the next video itself.
    RewardVideoCallBack callback = std::move(rewardVideoCallBack);
    // A moved-from std::function has an unspecified value, and OnRewardVideoClosedEarly reads this
    // field to see whether a reward is still due, so it is cleared explicitly.
    rewardVideoCallBack = nullptr;
    if (callback) {
        // The video counted and its reward given: one commit.
        StoreTransaction watched;
        PlayerStatistics::AddVideo();
        callback();
    }
    // Outside the block, so the transaction has ended before the next load begins. It also runs
    // when no callback was pending, in which case no video is counted.
    LoadRewardVideo();
}

void SDKManager::OnRewardVideoClosedEarly() {
    // onReward empties the callback, so a close that follows an earned reward ends here without
    // the tip.
    if (!rewardVideoCallBack) return;
    const std::string tip = Localization::Text(kNoRewardTipKey);
    engine::World* w = world();
    if (UIManager* ui = w ? w->FindObjectOfType<UIManager>() : nullptr; ui && !tip.empty()) {
        ui->ShowMessageTip(tip, kNoRewardTipSeconds);
    } else {
        LogInfo("reward video closed before its end: no reward");
    }
}

bool SDKManager::IsRewardVideoReady() {
    // Before the gate has passed there is no provider to ask (and none may be created).
    if (!sdkInitialized_ || rewardVideoQueue.empty()) return false;
    size_t index = static_cast<size_t>(curRewardVideoIndex);
    // The same wrap as in NextInQueue but without moving the turn, so the provider asked is the
    // one ShowRewardVideo would pick next. With two entries and the index at 2, that is entry 0.
    if (curRewardVideoIndex < 0 || index >= rewardVideoQueue.size()) index = 0;
    switch (rewardVideoQueue[index]) {
        case EADType::Talvo: {
            TalvoSDK* talvo = TalvoAdapter();
            return talvo && talvo->IsRewardVideoReady();
        }
        case EADType::Admob: {
            AdmobSDK* admob = AdmobAdapter();
            return admob && admob->IsRewardVideoReady();
        }
        default:
            return true;
    }
}

void SDKManager::ShowNotReadyToast() {
    const std::string text = Localization::Text(kNotReadyToast);
    if (Platform::HasDevice()) {
        Platform::Device().Toast(text);
    } else {
        LogInfo("toast (no device): " + text);
    }
}

// ----- interstitials

void SDKManager::LoadInterAd() {
    if (!sdkInitialized_) return;
    LogInfo("load inter ad");
    if (Admob) {
        if (AdmobSDK* admob = AdmobAdapter()) admob->LoadInterAd();
    }
    if (GameTalvo) {
        if (TalvoSDK* talvo = TalvoAdapter()) {
            // Both kinds are loaded because ShowInterAd alternates between them.
            talvo->LoadFullScreenVideo();
            talvo->LoadInterstitial();
        }
    }
}

void SDKManager::ShowInterAd() {
    if (!sdkInitialized_) return;
    switch (GetNextInterType()) {
        case EADType::Talvo:
            if (TalvoSDK* talvo = TalvoAdapter()) {
                // The flag changes only on a Talvo turn that reaches the adapter. With Talvo,
                // Admob queued and the flag set, the calls show full screen video, Admob,
                // interstitial, Admob, and then full screen video again.
                if (interFullScreen) {
                    talvo->ShowFullScreenVideo();
                    interFullScreen = false;
                } else {
                    talvo->ShowInterstitial();
                    interFullScreen = true;
                }
            }
            break;
        case EADType::Admob:
            if (AdmobSDK* admob = AdmobAdapter()) admob->ShowInterAd();
            break;
        default:
            break;
    }
}

}  // namespace zorbel
