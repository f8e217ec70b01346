#pragma once
// The layer of coin and diamond bursts, over every screen: each reward of the game
// starts one burst here where it was granted (FlyCoin). Bursts are independent; two
// rewards in the same moment fly side by side.
#include "economy/MoneyType.h"
#include "economy/UpwardInterfaces.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace zorbel {

class FlyCoin;
class SceneObjectPool;

class FlyCoinPanel : public engine::Component, public IFlyCoinPanel {
public:
    static constexpr const char* kPoolName = "FlyCoin";

    // The template of one burst (hidden).
    engine::Ref<FlyCoin> flyTemplate;
    // Bursts that have ended wait in the scene's UI pool (PoolManager) for the next
    // reward instead of being destroyed and copied again.
    bool usePool = true;

    // A new burst of `mt` icons from world position `startPos` to its counter.
    void ShowFlyMoney(MoneyType mt, engine::Vector3 startPos) override;
    // A burst that has ended: into the pool, or destroyed when there is none.
    void Recycle(FlyCoin& burst);

private:
    // The pool of bursts; null without a PoolManager in the scene (or with usePool off).
    SceneObjectPool* Pool();
};

}  // namespace zorbel
