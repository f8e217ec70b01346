#include "economy/FactoryUpgradeItem.h"

#include "economy/FactoryData.h"
#include "economy/FactoryPanel.h"
#include "economy/GameManager.h"
#include "platform/StoreTransaction.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/Util.h"

namespace zorbel {

void FactoryUpgradeItem::Init(FactoryUpgradeType type, FactoryData* farm) {
    factoryUpgradeType = type;
    factoryData = farm;
}

void FactoryUpgradeItem::BtnEvent() {
    FactoryTimerItem::BtnEvent();
    if (upgradeBtn) upgradeBtn->onClick.AddListener([this] { OnUpgradeBtnClick(); });
}

void FactoryUpgradeItem::UpdateItem() {
    const bool levelUp = factoryUpgradeType == FactoryUpgradeType::LevelUp;
    if (ShowTimerState(levelUp ? "factoryLevelUping" : "factoryGrowing")) return;
    if (!factoryData) return;
    if (levelUp) {
        upgradeUse = GameManager::FactoryLevelUpUse(factoryData->index);
        if (nameText) nameText->SetText(Localization::Text("btnLevelUp"));
    } else {
        upgradeUse = GameManager::OpenUse(factoryData->index, 5);
        if (nameText) nameText->SetText(Localization::Text("btnGrow"));
    }
    if (useText) useText->SetText(upgradeUse.ToString());
    GameManager* game = Game();
    const bool affordable = game && game->playerData && game->playerData->money >= upgradeUse;
    TintByAffordability(upgradeBtn.Get(), upgradeRedPoint.Get(), affordable);
}

void FactoryUpgradeItem::CDText() {
    if (!factoryData || factoryData->upgradeIng <= 0) return;
    const int64_t remaining = Remaining();
    if (remaining > 0) {
        if (cdText) cdText->SetText(Util::GetStringByTime(remaining));
        ScheduleNextStep();
        return;
    }
    if (factoryUpgradeType == FactoryUpgradeType::LevelUp) {
        factoryData->FactoryLevelUpFinish();
        if (panel) panel->ShowFactory();
    } else {
        factoryData->FactoryGrowFinish();
        if (panel) {
            panel->UpdateItemList();
            // The slot count in the farm's info changed too.
            panel->UpdateFactoryOPSpeed();
        }
    }
}

void FactoryUpgradeItem::OnUpgradeBtnClick() {
    GameManager* game = Game();
    // The offer is hidden while a timer runs; a press arriving anyway must not pay twice.
    if (!game || !factoryData || factoryData->upgradeIng > 0) return;
    // The price and the started timer are saved together.
    StoreTransaction action;
    if (!game->UseMoney(upgradeUse)) {
        SoundManager::Play("Error");
        return;
    }
    SoundManager::Play("UseMoney");
    if (factoryUpgradeType == FactoryUpgradeType::LevelUp) {
        factoryData->FactoryLevelUp(kLevelUpSeconds);
    } else {
        factoryData->FactoryGrow(kGrowSeconds);
    }
    UpdateItem();
}

}  // namespace zorbel
