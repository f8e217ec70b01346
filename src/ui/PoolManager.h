#pragma once
// PoolManager: the scene's pools of reusable objects, under the scene object named
// "PoolManager", in three controllers: models, effects and UI pieces. The pools go with
// the scene (Release at destruction).
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/SceneObjectPool.h"
#include "ui/Singleton.h"

namespace zorbel {

class PoolManager : public Singleton<PoolManager> {
public:
    static constexpr int SceneObjectPoolSize = 10;

    PoolManager() = default;
    PoolManager(const PoolManager&) : PoolManager() {}

    // Finds the "PoolManager" object and makes the missing controllers under it.
    void Init();
    // Destroys each controller with its pools.
    void Release();

    SceneObjectPoolCtrl* ModelControler() const { return model_.get(); }
    SceneObjectPoolCtrl* EffectControler() const { return effect_.get(); }
    SceneObjectPoolCtrl* UIControler() const { return ui_.get(); }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> m_root;
    std::unique_ptr<SceneObjectPoolCtrl> model_;
    std::unique_ptr<SceneObjectPoolCtrl> effect_;
    std::unique_ptr<SceneObjectPoolCtrl> ui_;
};

}  // namespace zorbel
