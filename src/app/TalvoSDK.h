#pragma once
// TalvoSDK: the adapter of the store publisher's ad network. It keeps the network's
// interface but is inert in this game: it never has an advert loaded, so every rewarded
// turn that falls on it ends in the facade's "not ready" notice.
#include <functional>
#include <string>

#include "ui/Singleton.h"

namespace zorbel {

class TalvoSDK : public Singleton<TalvoSDK> {
public:
    using RewardVideoCallBack = std::function<void()>;

    TalvoSDK();

    std::string appId;
    std::string interPosId;
    std::string rewardPosId;
    std::string fullScreenPosId;

    // Copies the network's ids from the facade's SDKData; nothing calls it.
    void InitId();
    void InitSDK() {}
    void LoadRewardVideo();
    bool IsRewardVideoReady() const { return false; }
    void ShowRewardVideo(RewardVideoCallBack) {}
    void LoadFullScreenVideo() {}
    bool IsFullScreenVideoReady() const { return false; }
    void ShowFullScreenVideo() {}
    void LoadInterstitial() {}
    void ShowInterstitial() {}
};

}  // namespace zorbel
