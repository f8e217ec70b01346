#pragma once
// One speed row of the shop: `min` minutes of speed x2 for a watched video or for
// `diamondCount` diamonds. Time bought while the boost runs is added to its end.
#include <cstdint>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "progression/ShopItemType.h"

namespace zorbel {

class ShopPanel;

class ShopSpeedItem : public engine::Component {
public:
    // Language keys of the video button's label and of the boost's minutes.
    static constexpr const char* kFreeText = "shop_free";
    static constexpr const char* kMinutesText = "shop_minutes";

    // ----- layout data
    engine::Ref<engine::Button> diamondGetBtn;
    engine::Ref<engine::Button> adGetBtn;
    engine::Ref<engine::Text> adGetText;
    engine::Ref<engine::Text> diamondGetText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<ShopPanel> shop;

    ShopItemType itemType = ShopItemType::AD;
    int32_t min = 0;
    int32_t diamondCount = 0;

    void Init(ShopItemType type, int32_t m, int32_t dc);

protected:
    void Awake() override;

private:
    void GetByVideo();
    void GetByDiamond();
    class BuyBoostWithDiamonds;
};

}  // namespace zorbel
