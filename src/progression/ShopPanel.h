#pragma once
// The shop: three rows of coins worth hours of the current output and three rows of
// speed x2 minutes, each for a watched video or for diamonds, with the player's two
// balances at the top. Opened from the main screen's shop button and both counters.
//
// The rows are set up every time the shop opens; amounts and price colours then stay as
// shown until it opens again. The balances follow the wallet while it is open (the main
// screen forwards every change, also while the shop is hidden).
#include "platform/engine/Button.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "progression/MainPanelInterfaces.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class ShopMoneyItem;
class ShopSpeedItem;

class ShopPanel : public BasePanelUI, public IShopPanel {
public:
    // The six rows: hours of output and their prices; minutes of speed x2 and theirs.
    static constexpr float kMoneyAdHours = 1;
    static constexpr int kMoneyAdLabelPrice = 29;  // shown only by the hidden price label
    static constexpr float kMoneyDiamond1Hours = 6;
    static constexpr int kMoneyDiamond1Price = 99;
    static constexpr float kMoneyDiamond2Hours = 12;
    static constexpr int kMoneyDiamond2Price = 189;
    static constexpr int kSpeedAdMinutes = 10;
    static constexpr int kSpeedDiamond1Minutes = 20;
    static constexpr int kSpeedDiamond1Price = 99;
    static constexpr int kSpeedDiamond2Minutes = 50;
    static constexpr int kSpeedDiamond2Price = 199;

    // ----- layout data
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> diamondBtn;
    engine::Ref<engine::Button> moneyBtn;
    engine::Ref<engine::Text> coinTitle;
    engine::Ref<engine::Text> speedTitle;
    engine::Ref<ShopMoneyItem> moneyAdItem;
    engine::Ref<ShopMoneyItem> moneyDiamondItem1;
    engine::Ref<ShopMoneyItem> moneyDiamondItem2;
    engine::Ref<ShopSpeedItem> speedAdItem;
    engine::Ref<ShopSpeedItem> speedDiamondItem1;
    engine::Ref<ShopSpeedItem> speedDiamondItem2;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> moneyText;
    engine::Color colorEnable = engine::Color::FromHex(0xF6C945);
    engine::Color adBtnColor = engine::Color::FromHex(0x4FA3E0);
    // Carried by the layout; the shop leaves them as they are.
    engine::Ref<engine::GameObject> coinTip;
    engine::Ref<engine::GameObject> speedTip;
    engine::Color colorDisable = engine::Color::FromHex(0x9A9A9A);

    void BtnEvent() override;
    using BasePanelUI::Show;
    // Shows, sets up the rows, both balances and the section titles, and asks for a video.
    void Show() override;
    void InitItem();

    // IShopPanel
    void UpdateDiamondText() override;
    void UpdateMoneyText() override;
};

}  // namespace zorbel
