/*
 * Gives each shop row its offer and writes the wallet's two balances into their labels. Show lets
 * the base class open the panel, then sets up the rows, the balances and the titles, and ends by
 * asking for a reward video for the video rows. The rows handle their own purchases; this class
 * passes them only a type, an amount and a price.
 */
#include "progression/ShopPanel.h"

#include <string>

#include "economy/AmountNotation.h"
#include "economy/GameManager.h"
#include "progression/RewardFeedback.h"
#include "progression/ShopMoneyItem.h"
#include "progression/ShopSpeedItem.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"

namespace zorbel {

void ShopPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            SoundManager::Play("Button");
            Hide();
        });
    }
    // The balances are buttons in the layout; pressing them only sounds.
    for (const engine::Ref<engine::Button>* button : {&diamondBtn, &moneyBtn}) {
        if (*button) (*button)->onClick.AddListener([] { SoundManager::Play("Button"); });
    }
}

void ShopPanel::Show() {
    BasePanelUI::Show();
    InitItem();
    UpdateDiamondText();
    UpdateMoneyText();
    if (coinTitle) coinTitle->SetText(Localization::Text("shopCoinTitle"));
    if (speedTitle) speedTitle->SetText(Localization::Text("shopSpeedTitle"));
    RewardFeedback::LoadRewardVideo();
}

// Each call overwrites the offer a row held before. A row missing from the layout is skipped and
// the others are still set up.
void ShopPanel::InitItem() {
    if (moneyAdItem) moneyAdItem->Init(ShopItemType::AD, kMoneyAdHours, kMoneyAdLabelPrice);
    if (moneyDiamondItem1) {
        moneyDiamondItem1->Init(ShopItemType::Diamond, kMoneyDiamond1Hours, kMoneyDiamond1Price);
    }
    if (moneyDiamondItem2) {
        moneyDiamondItem2->Init(ShopItemType::Diamond, kMoneyDiamond2Hours, kMoneyDiamond2Price);
    }
    // A video row costs no diamonds, hence the price of 0.
    if (speedAdItem) speedAdItem->Init(ShopItemType::AD, kSpeedAdMinutes, 0);
    if (speedDiamondItem1) {
        speedDiamondItem1->Init(ShopItemType::Diamond, kSpeedDiamond1Minutes, kSpeedDiamond1Price);
    }
    if (speedDiamondItem2) {
        speedDiamondItem2->Init(ShopItemType::Diamond, kSpeedDiamond2Minutes, kSpeedDiamond2Price);
    }
}

void ShopPanel::UpdateDiamondText() {
    GameManager* game = GameManager::Instance();
    // Without a game, player data or label, the old text simply stays.
    if (!game || !game->playerData || !diamondText) return;
    diamondText->SetText(std::to_string(game->playerData->diamond));
}

void ShopPanel::UpdateMoneyText() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->playerData || !moneyText) return;
    // Coins are a BigAmount and need the notation; diamonds above print as plain digits.
    moneyText->SetText(Notation::Shown(game->playerData->money));
}

}  // namespace zorbel
