#pragma once
// EngineAdsSDK: the engine vendor's ad network. It reads its game ids and does nothing
// more in this game.
#include <string>

#include "ui/Singleton.h"

namespace zorbel {

class EngineAdsSDK : public Singleton<EngineAdsSDK> {
public:
    std::string androidGameId;
    std::string IOSGameId;
    std::string placements1 = "rewardedVideo";
    std::string placements2 = "video";

    void InitEngineAds() {}

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace zorbel
