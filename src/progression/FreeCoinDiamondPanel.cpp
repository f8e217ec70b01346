#include "progression/FreeCoinDiamondPanel.h"

#include <string>

#include "economy/AmountNotation.h"
#include "economy/GameManager.h"
#include "platform/engine/GameObject.h"
#include "progression/RewardFeedback.h"
#include "ui/Localization.h"

namespace zorbel {

namespace {
void ShowIf(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
engine::Vector3 PlaceOf(const engine::Ref<engine::Image>& image, const engine::Component& panel) {
    return image ? image->gameObject()->position() : panel.gameObject()->position();
}
}  // namespace

void FreeCoinDiamondPanel::Show(MainPanelButtonType mpbt) {
    RewardFeedback::LoadRewardVideo();
    mainPanelButtonType = mpbt;
    SetText(titleText, Localization::Text("randomRewardTitle"));
    SetText(collectText, Localization::Text("Btn_Collect"));
    const bool coins = mpbt == MainPanelButtonType::FreeCoin;
    const bool diamonds = mpbt == MainPanelButtonType::FreeDiamond;
    if (coins) {
        GameManager* game = GameManager::Instance();
        SetText(rewardNameText, Localization::Text("randomCoin"));
        // Plain output: the free-coin research raises only the bubble's lump.
        rewardCoin = game ? game->GetTotalFactorySpeed() * kCoinSeconds : BigAmount::Zero();
        SetText(rewardText, Notation::Shown(rewardCoin));
        SetText(rewardX10Text, Notation::Shown(rewardCoin * kVideoMultiple));
    } else if (diamonds) {
        SetText(rewardNameText, Localization::Text("randomDiamond"));
        rewardDiamond = kDiamonds;
        SetText(rewardText, std::to_string(rewardDiamond));
        SetText(rewardX10Text, std::to_string(rewardDiamond * kVideoMultiple));
    }
    for (const auto* image : {&bigCoin, &smallCoin, &smallCoin2}) ShowIf(*image, coins);
    for (const auto* image : {&bigDiamond, &smallDiamond, &smallDiamond2}) ShowIf(*image, diamonds);
    BasePanelUI::Show();
}

void FreeCoinDiamondPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (collectBtn) {
        collectBtn->onClick.AddListener([this] {
            AddReward(1);
            Hide();
        });
    }
    if (collect10Btn) {
        collect10Btn->onClick.AddListener([this] {
            IAdverts* adverts = RewardFeedback::Adverts("free offer");
            if (!adverts) return;
            engine::Ref<FreeCoinDiamondPanel> self(this);
            adverts->ShowRewardVideo([self] {
                FreeCoinDiamondPanel* panel = self.Get();
                if (!panel) return;
                panel->AddReward(kVideoMultiple);
                panel->Hide();
                RewardFeedback::LoadRewardVideo();
            });
        });
    }
}

void FreeCoinDiamondPanel::AddReward(int multiple) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    switch (mainPanelButtonType) {
        case MainPanelButtonType::FreeDiamond:
            game->AddDiamond(multiple * rewardDiamond);
            RewardFeedback::Burst(MoneyType::Diamond, PlaceOf(bigDiamond, *this));
            break;
        case MainPanelButtonType::FreeCoin:
            game->AddMoney(rewardCoin * multiple);
            RewardFeedback::Burst(MoneyType::Coin, PlaceOf(bigCoin, *this));
            break;
        default:
            break;
    }
}

}  // namespace zorbel
