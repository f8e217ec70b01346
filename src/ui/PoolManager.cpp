/*
 * Builds three pool controllers under one scene object and tears them down together when the
 * component is destroyed.
 */
#include "ui/PoolManager.h"

#include "platform/Log.h"
#include "platform/engine/World.h"

namespace zorbel {

void PoolManager::Init() {
    engine::World* w = world() ? world() : engine::World::Current();
    engine::GameObject* root = w ? w->Find("PoolManager") : nullptr;
    if (!root) {
        LogError("PoolManager: 没有找到对象池根节点 \"PoolManager\"");
        return;
    }
    m_root = root;
    // A controller that exists is kept with its pools, so Init can run again; after Release it
    // makes all three anew.
    if (!model_) model_ = std::make_unique<SceneObjectPoolCtrl>("Model", root);
    if (!effect_) effect_ = std::make_unique<SceneObjectPoolCtrl>("Effect", root);
    if (!ui_) ui_ = std::make_unique<SceneObjectPoolCtrl>("UI", root);
}

void PoolManager::Release() {
    for (auto* ctrl : {&model_, &effect_, &ui_}) {
        // Destroy has to come before reset, because the controller's destructor does not call it.
        if (*ctrl) (*ctrl)->Destroy();
        ctrl->reset();
    }
}

void PoolManager::OnDestroy() {
    Release();
}

}  // namespace zorbel
