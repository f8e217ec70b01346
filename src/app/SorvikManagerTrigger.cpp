/*
 * Finds the boot manager once the main scene starts, reads the channel and picks how the boot
 * layer goes away.
 */
#include "app/SorvikManagerTrigger.h"

#include "app/Main.h"
#include "app/SorvikManager.h"
#include "platform/Log.h"
#include "platform/engine/World.h"

namespace zorbel {

void SorvikManagerTrigger::Start() {
    engine::World* w = world();
    // Instance() is reached only after HasInstance() says yes; otherwise the world is searched,
    // and without a world the result is null.
    SorvikManager* manager = SorvikManager::HasInstance() ? SorvikManager::Instance()
                             : w                          ? w->FindObjectOfType<SorvikManager>(true)
                                                          : nullptr;
    if (!manager) {
        LogInfo("no boot manager: the main scene was opened without the boot scene");
        return;
    }
    const Main* main = w ? w->FindObjectOfType<Main>(true) : nullptr;
    // Without a Main the channel counts as None, which leads to Init below, not to the store
    // branch.
    const EChannelType channel = main ? main->channelType : EChannelType::None;
    if (channel == EChannelType::AppleStore || channel == EChannelType::GooglePlay) {
        manager->HideSorvikUIRoot();
        return;
    }
    manager->Init();
}

}  // namespace zorbel
