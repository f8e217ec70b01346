#include "economy/FactoryOpenItem.h"

#include "economy/AmountNotation.h"
#include "economy/FactoryData.h"
#include "economy/FactoryPanel.h"
#include "economy/GameManager.h"
#include "economy/PaymentRefusal.h"
#include "platform/StoreTransaction.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/Util.h"

namespace zorbel {

void FactoryOpenItem::Init(FactoryData* farm) {
    factoryData = farm;
}

void FactoryOpenItem::BtnEvent() {
    FactoryTimerItem::BtnEvent();
    if (openBtn) openBtn->onClick.AddListener([this] { OnOpenBtnClick(); });
}

void FactoryOpenItem::UpdateItem() {
    if (ShowTimerState("UnderConstruction")) return;
    if (!factoryData) return;
    if (tipText) {
        tipText->SetText(Localization::Text(
            factoryData->factoryType == FactoryType::Goose ? "BuildNewGoose" : "BuildNewDuck"));
    }
    openUse = GameManager::FactoryOpenUse(factoryData->index);
    if (openText) openText->SetText(Notation::Shown(openUse));
    GameManager* game = Game();
    const bool affordable = game && game->playerData && game->playerData->money >= openUse;
    TintByAffordability(openBtn.Get(), openRedPoint.Get(), affordable);
}

void FactoryOpenItem::CDText() {
    if (!factoryData || factoryData->upgradeIng <= 0) return;
    const int64_t remaining = Remaining();
    if (remaining <= 0) {
        factoryData->OpenFactoryFinish();
        if (panel) {
            panel->ShowFactory();
            panel->Celebrate(FarmMoment::Built);
        }
        return;
    }
    if (cdText) cdText->SetText(Util::GetStringByTime(remaining));
    ScheduleNextStep();
}

void FactoryOpenItem::OnOpenBtnClick() {
    GameManager* game = Game();
    // The offer is hidden while a timer runs; a press arriving anyway must not pay twice.
    if (!game || !factoryData || factoryData->upgradeIng > 0) return;
    // The price and the started timer are saved together.
    StoreTransaction action;
    if (!game->UseMoney(openUse)) {
        PaymentRefusal::NotEnoughCoins();
        return;
    }
    SoundManager::Play("UseMoney");
    factoryData->OpenFactory(kBuildSeconds);
    if (panel) panel->ShowFactory();
    UpdateItem();
}

}  // namespace zorbel
