#pragma once
// One coin row of the shop: a lump of coins worth `hour` hours of the current output of
// all open farms, for a watched video or for `diamondCount` diamonds. The amount and the
// price colour are fixed when the shop opens.
#include <cstdint>

#include "economy/BigAmount.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "progression/ShopItemType.h"

namespace zorbel {

class ShopPanel;

class ShopMoneyItem : public engine::Component {
public:
    // ----- layout data
    engine::Ref<engine::Text> getCountText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Button> diamondGetBtn;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Button> adGetBtn;
    engine::Ref<engine::Text> adGetText;
    // The shop whose colours the buttons take.
    engine::Ref<ShopPanel> shop;

    ShopItemType itemType = ShopItemType::AD;
    float hour = 0.0f;
    int32_t diamondCount = 0;
    // The coins paid out, as shown.
    BigAmount getCount;

    void Init(ShopItemType type, float h, int32_t dc);

protected:
    // Bound when the row first wakes, i.e. the first time the shop shows.
    void Awake() override;

private:
    void GetByVideo();
    void GetByDiamond();
    class BuyCoinsWithDiamonds;
    // Pays `amount` with its burst from this row and its tip.
    void Pay(const BigAmount& amount);
};

}  // namespace zorbel
