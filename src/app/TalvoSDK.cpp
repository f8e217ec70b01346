/*
 * Holds the network's four ids: the constructor fills in built-in ones, and InitId replaces them
 * as a set.
 */
#include "app/TalvoSDK.h"

#include "app/SDKManager.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace zorbel {

// The studio's own placement ids of the publisher's network.
TalvoSDK::TalvoSDK()
    : appId("tlv-zorbel-app"),
      interPosId("tlv-zorbel-inter"),
      rewardPosId("tlv-zorbel-reward"),
      fullScreenPosId("tlv-zorbel-fullscreen") {}

void TalvoSDK::InitId() {
    // The parents are searched before the whole world, and gameObject() and world() may each be
    // null. If neither search finds a facade, the current ids stay.
    SDKManager* facade = gameObject() ? gameObject()->GetComponentInParent<SDKManager>() : nullptr;
    if (!facade && world()) facade = world()->FindObjectOfType<SDKManager>(true);
    if (!facade) {
        LogError("Talvo: no ad facade to read the ids from");
        return;
    }
    const SDKData& data = facade->SdkData();
    // Copied unconditionally: an empty id in the data replaces the built-in one.
    appId = data.adTalvoAppid;
    interPosId = data.adTalvoInterPosId;
    rewardPosId = data.adTalvoRewardPosId;
    fullScreenPosId = data.adTalvoFullScreenPosId;
}

void TalvoSDK::LoadRewardVideo() {
    LogInfo("加载激励视频广告  " + rewardPosId);
}

}  // namespace zorbel
