/*
 * Hands out coin and diamond bursts and takes ended ones back. A waiting burst from the pool is
 * reused; with no pool or none waiting, the template is copied, so a reward does not depend on the
 * pool being there.
 */
#include "progression/FlyCoinPanel.h"

#include "platform/engine/GameObject.h"
#include "progression/FlyCoin.h"
#include "ui/PoolManager.h"
#include "ui/UtilObjects.h"

namespace zorbel {

SceneObjectPool* FlyCoinPanel::Pool() {
    if (!usePool) return nullptr;
    PoolManager* manager = PoolManager::Instance();
    if (!manager) return nullptr;
    // The controller may not be set up at the first reward, so it is initialised here and checked
    // again before use.
    if (!manager->UIControler()) manager->Init();
    return manager->UIControler() ? manager->UIControler()->GetPool(kPoolName) : nullptr;
}

void FlyCoinPanel::ShowFlyMoney(MoneyType mt, engine::Vector3 startPos) {
    FlyCoin* burst = nullptr;
    if (SceneObjectPool* pool = Pool()) {
        if (engine::GameObject* waiting = pool->Get()) {
            waiting->SetParent(gameObject(), false);
            burst = waiting->GetComponent<FlyCoin>();
        }
    }
    if (!burst) burst = Util::CreateItem<FlyCoin>(flyTemplate.Get(), gameObject());
    if (burst) {
        burst->gameObject()->SetName("FlyCoin");
        burst->Show(mt, startPos);
    }
}

void FlyCoinPanel::Recycle(FlyCoin& burst) {
    if (SceneObjectPool* pool = Pool()) {
        pool->Recycle(burst.gameObject());
    } else {
        burst.gameObject()->Destroy();
    }
}

}  // namespace zorbel
