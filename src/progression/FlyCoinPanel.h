#pragma once
// The layer of coin and diamond bursts, over every screen: each reward of the game
// starts one burst here where it was granted (FlyCoin). Bursts are independent; two
// rewards in the same moment fly side by side.
#include "economy/GameLinks.h"
#include "economy/MoneyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace zorbel {

class FlyCoin;

class FlyCoinPanel : public engine::Component, public FlyCoinPanelLink {
public:
    // The template of one burst (hidden).
    engine::Ref<FlyCoin> flyTemplate;

    // A new burst of `mt` icons from world position `startPos` to its counter.
    void ShowFlyMoney(MoneyType mt, engine::Vector3 startPos) override;
};

}  // namespace zorbel
