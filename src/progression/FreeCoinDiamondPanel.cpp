/*
 * Offers free coins or diamonds, paid once at a press or ten times after a video. Show stores the
 * kind and the amount in fields, and both buttons end in AddReward, whose TakeFreeOffer action
 * reads those fields back. The amount paid is therefore the one on the screen, and Show has to run
 * before either button means anything. The kind decides the texts, icons, payment and burst; a
 * kind other than these two is refused by the action.
 */
#include "progression/FreeCoinDiamondPanel.h"

#include <string>

#include "economy/AmountNotation.h"
#include "economy/GameManager.h"
#include "economy/PlayerAction.h"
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
// Bursts start from the big icon of the offer, or from the middle of things, the panel's own
// position, when the layout has no such icon.
engine::Vector3 PlaceOf(const engine::Ref<engine::Image>& image, const engine::Component& panel) {
    return image ? image->gameObject()->position() : panel.gameObject()->position();
}
}  // namespace

void FreeCoinDiamondPanel::Show(MainPanelButtonType mpbt) {
    RewardFeedback::LoadRewardVideo();
    mainPanelButtonType = mpbt;
    SetText(titleText, Localization::Text("randomRewardTitle"));
    SetText(collectText, Localization::Text("Btn_Collect"));
    // For another kind both flags are false: the coin and diamond images are hidden, the reward
    // texts keep their last content and the screen still opens.
    const bool coins = mpbt == MainPanelButtonType::FreeCoin;
    const bool diamonds = mpbt == MainPanelButtonType::FreeDiamond;
    if (coins) {
        GameManager* game = GameManager::Instance();
        SetText(rewardNameText, Localization::Text("randomCoin"));
        // Plain output: the free-coin research raises only the bubble's lump.
        rewardCoin = game ? game->GetTotalFactorySpeed() * kCoinSeconds : BigAmount::Zero();
        SetText(rewardText, Notation::Shown(rewardCoin));
        // An output of 1,000 gives 300,000 for the plain button and 3,000,000 here. Only the
        // single amount is stored; the multiple is applied again at payment.
        SetText(rewardX10Text, Notation::Shown(rewardCoin * kVideoMultiple));
    } else if (diamonds) {
        SetText(rewardNameText, Localization::Text("randomDiamond"));
        rewardDiamond = kDiamonds;
        SetText(rewardText, std::to_string(rewardDiamond));
        SetText(rewardX10Text, std::to_string(rewardDiamond * kVideoMultiple));
    }
    // The lists hold pointers so that the references are not copied into them.
    for (const auto* image : {&bigCoin, &smallCoin, &smallCoin2}) ShowIf(*image, coins);
    for (const auto* image : {&bigDiamond, &smallDiamond, &smallDiamond2}) ShowIf(*image, diamonds);
    BasePanelUI::Show();
}

void FreeCoinDiamondPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (collectBtn) {
        collectBtn->onClick.AddListener([this] {
            // Paid before hiding, so the burst takes its place from the screen while it is open.
            // AddReward returns no result, so the screen closes even if the action was refused.
            AddReward(1);
            Hide();
        });
    }
    if (collect10Btn) {
        collect10Btn->onClick.AddListener([this] {
            IAdverts* adverts = RewardFeedback::Adverts("free offer");
            // The screen stays open here, so the single reward can still be collected.
            if (!adverts) return;
            // The panel may be gone by the time the video ends; the callback then finds the
            // reference empty and pays nothing.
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

// The free coins or diamonds of a side button's offer, once or ten times over.
class FreeCoinDiamondPanel::TakeFreeOffer final : public RegisteredAction<TakeFreeOffer> {
public:
    static constexpr std::string_view kName = "TakeFreeOffer";
    TakeFreeOffer(FreeCoinDiamondPanel& panel, int multiple) : panel_(panel), multiple_(multiple) {}

    // Apply relies on both conditions: it dereferences the game without a check and treats
    // whatever is not diamonds as coins.
    Refusal CanRun() const override {
        const MainPanelButtonType offer = panel_.mainPanelButtonType;
        const bool known =
            offer == MainPanelButtonType::FreeDiamond || offer == MainPanelButtonType::FreeCoin;
        return known && GameManager::Instance() ? Refusal::None : Refusal::Unavailable;
    }
    void Apply() override {
        GameManager& game = *GameManager::Instance();
        if (panel_.mainPanelButtonType == MainPanelButtonType::FreeDiamond) {
            // With 5 diamonds on offer this adds 5 for the plain button and 50 after a video.
            game.AddDiamond(multiple_ * panel_.rewardDiamond);
        } else {
            game.AddMoney(panel_.rewardCoin * multiple_);
        }
    }
    // One burst is started whatever the multiple, so a tenfold reward differs in the amount and
    // not in the number of bursts.
    void Shown() override {
        if (panel_.mainPanelButtonType == MainPanelButtonType::FreeDiamond) {
            RewardFeedback::Burst(MoneyType::Diamond, PlaceOf(panel_.bigDiamond, panel_));
        } else {
            RewardFeedback::Burst(MoneyType::Coin, PlaceOf(panel_.bigCoin, panel_));
        }
    }

private:
    FreeCoinDiamondPanel& panel_;
    int multiple_;
};

// The multiple is 1 from the collect button and kVideoMultiple from the video's callback; the kind
// and amount are taken from the fields.
void FreeCoinDiamondPanel::AddReward(int multiple) {
    TakeFreeOffer action(*this, multiple);
    RunAction(action);
}

}  // namespace zorbel
