#include "progression/OfflinePanel.h"

#include <string>

#include "economy/AmountNotation.h"
#include "economy/GameManager.h"
#include "platform/Log.h"
#include "platform/StoreTransaction.h"
#include "platform/engine/GameObject.h"
#include "progression/RewardFeedback.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void OfflinePanel::Show() {
    BasePanelUI::Show();
    SetText(titleText, Localization::Text("title_offline"));
    SetText(tipText, Localization::Text("offlineTip"));
    SetText(freeText, Localization::Text("free"));
    SetText(x2Text, "X2");
    SetText(x3Text, "X3");
    SetText(diamondText, std::to_string(UConst::Value_DiamondOfflineUse));
}

void OfflinePanel::Show(int64_t rewardTime) {
    Show();
    GameManager* game = GameManager::Instance();
    reward =
        game ? game->GetTotalFactorySpeed() * static_cast<double>(rewardTime) : BigAmount::Zero();
    SetText(coinText, Notation::Shown(reward));
    RewardFeedback::LoadRewardVideo();
}

void OfflinePanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            SoundManager::Play("Button");
            Take(1);
        });
    }
    if (btnAd) {
        btnAd->onClick.AddListener([this] {
            SoundManager::Play("Button");
            AdvertLink* adverts = RewardFeedback::Adverts("offline earnings");
            if (!adverts) return;
            engine::Ref<OfflinePanel> self(this);
            adverts->ShowRewardVideo([self] {
                if (OfflinePanel* panel = self.Get()) panel->Take(kVideoMultiple);
                RewardFeedback::LoadRewardVideo();
            });
        });
    }
    if (btnDiamond) {
        btnDiamond->onClick.AddListener([this] {
            GameManager* game = GameManager::Instance();
            if (!IsShow() || !game) return;
            // The diamonds, the offer's clearing and the coins are saved together.
            StoreTransaction action;
            if (!game->UseDiamond(UConst::Value_DiamondOfflineUse)) {
                SoundManager::Play("Error");
                RewardFeedback::Tip(Localization::Text("tip_diamondNotEnough"));
                return;
            }
            SoundManager::Play("Button");
            Take(kDiamondMultiple);
        });
    }
}

void OfflinePanel::Take(int multiple) {
    GameManager* game = GameManager::Instance();
    // A video that ends after the offer was taken another way pays nothing more.
    if (!IsShow() || !game) return;
    // Cleared and paid in one commit: a kill leaves the offer on the books or paid, never
    // both and never neither.
    {
        StoreTransaction action;
        game->TakeOfflineReward();
        game->AddMoney(reward * multiple);
    }
    RewardFeedback::Burst(MoneyType::Coin, gameObject()->position());
    Hide();
}

}  // namespace zorbel
