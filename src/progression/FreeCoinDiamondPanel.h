#pragma once
// The free offer of a side button: five minutes of the current output in coins, or 5
// diamonds, taken once for free or ten times after a watched video. The amounts are
// fixed when the screen opens.
#include <cstdint>

#include "economy/BigAmount.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "progression/MainPanelButtonType.h"
#include "progression/MainPanelInterfaces.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class FreeCoinDiamondPanel : public BasePanelUI, public IFreeCoinDiamondPanel {
public:
    static constexpr double kCoinSeconds = 300;
    static constexpr int32_t kDiamonds = 5;
    static constexpr int kVideoMultiple = 10;

    // ----- layout data
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> rewardNameText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> rewardX10Text;
    engine::Ref<engine::Text> collectText;
    engine::Ref<engine::Image> bigCoin;
    engine::Ref<engine::Image> smallCoin;
    engine::Ref<engine::Image> smallCoin2;
    engine::Ref<engine::Image> bigDiamond;
    engine::Ref<engine::Image> smallDiamond;
    engine::Ref<engine::Image> smallDiamond2;
    engine::Ref<engine::Button> collectBtn;
    engine::Ref<engine::Button> collect10Btn;

    BigAmount rewardCoin;
    int32_t rewardDiamond = 0;
    MainPanelButtonType mainPanelButtonType = MainPanelButtonType::FreeCoin;

    using BasePanelUI::Show;
    void Show(MainPanelButtonType mpbt) override;
    void BtnEvent() override;
    // Pays the offer `multiple` times with its burst; nothing for other kinds.
    void AddReward(int multiple);

private:
    class TakeFreeOffer;
};

}  // namespace zorbel
