/*
 * Draws either the running build timer or the offer to build the farm, and starts the build when
 * the offer is pressed. UpdateItem works out the price and keeps it in openUse, the press pays
 * that amount through a StartBuildingFarm action, and CDText then counts down until the farm is
 * finished and the panel is redrawn. Init has to give the item its farm first, as UpdateItem draws
 * no offer without one.
 */
#include "economy/FactoryOpenItem.h"

#include "economy/AmountNotation.h"
#include "economy/FactoryData.h"
#include "economy/FactoryPanel.h"
#include "economy/GameManager.h"
#include "economy/PlayerAction.h"
#include "ui/Localization.h"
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
    // Kept in the field because StartBuildingFarm::Cost charges this same value, so the price
    // shown and the price paid cannot differ.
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
        // The farm is completed before the panel redraws, so ShowFactory reads its new state.
        // Returning without scheduling another step ends the countdown.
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

// The next farm's building started: the price and the timer are saved together.
class FactoryOpenItem::StartBuildingFarm final : public RegisteredAction<StartBuildingFarm> {
public:
    static constexpr std::string_view kName = "StartBuildingFarm";
    StartBuildingFarm(FactoryOpenItem& item, FactoryData& farm) : item_(item), farm_(farm) {}

    // The offer is hidden while a timer runs; a press arriving anyway must not pay twice.
    Refusal CanRun() const override {
        return farm_.upgradeIng > 0 ? Refusal::Unavailable : Refusal::None;
    }
    Price Cost() const override { return Price::Coins(item_.openUse); }
    void Apply() override {
        farm_.OpenFactory(kBuildSeconds);
        if (FactoryPanel* panel = item_.panel.Get()) panel->ShowFactory();
        // Drawn here as well because the panel reference may be empty, and then ShowFactory above
        // is skipped.
        item_.UpdateItem();
    }

private:
    FactoryOpenItem& item_;
    FactoryData& farm_;
};

void FactoryOpenItem::OnOpenBtnClick() {
    if (!Game() || !factoryData) return;
    StartBuildingFarm action(*this, *factoryData);
    RunAction(action);
}

}  // namespace zorbel
