/*
 * Starts analytics with the app key held by an SDKManager and the name of Main's channel type,
 * falling back to an empty key or the None channel when either object is absent.
 */
#include "app/UmengSDK.h"

#include "app/Main.h"
#include "app/SDKManager.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace zorbel {

void UmengSDK::Start() {
    // The nearest SDKManager up the hierarchy wins; the whole world is searched otherwise.
    SDKManager* facade = gameObject()->GetComponentInParent<SDKManager>();
    if (!facade) facade = world()->FindObjectOfType<SDKManager>(true);
    const Main* main = world()->FindObjectOfType<Main>(true);
    const std::string key = facade ? facade->SdkData().umAndroidKey : std::string();
    const std::string_view channel = ChannelTypeName(main ? main->channelType : EChannelType::None);
    AnalyticsSdk* analytics = GetAnalyticsSdk();
    if (!analytics) {
        LogInfo("umeng: no analytics SDK in this build; not started (channel " +
                std::string(channel) + ")");
        return;
    }
    analytics->Start(key, channel);
}

}  // namespace zorbel
