/*
 * Copies the two game ids from the ad facade's data at Start; without a facade they stay empty and
 * an error is logged.
 */
#include "app/EngineAdsSDK.h"

#include "app/SDKManager.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace zorbel {

void EngineAdsSDK::Awake() {
    if (gameObject() && !gameObject()->parent()) world()->DontDestroyOnLoad(gameObject());
}

void EngineAdsSDK::Start() {
    SDKManager* facade = gameObject()->GetComponentInParent<SDKManager>();
    // The facade may sit outside this object's own branch, so the whole world is searched second.
    if (!facade) facade = world()->FindObjectOfType<SDKManager>(true);
    if (!facade) {
        LogError("EngineAds: no ad facade to read the game ids from");
        return;
    }
    androidGameId = facade->SdkData().engineAdsAndroidGameId;
    IOSGameId = facade->SdkData().engineAdsIOSGameId;
}

}  // namespace zorbel
