/*
 * Offers a farm's expansion or level-up for coins, then counts down the running timer and
 * completes it. UpdateItem either shows the timer or works out the price in upgradeUse, which the
 * tint, the confirmation and the payment all read afterwards. A press leads through
 * OnUpgradeBtnClick to PayAndStart, whose StartFarmUpgrade action carries the price, the refusal
 * and the start of the timer. Init has to come before UpdateItem, since both the farm and the kind
 * of offer are read there.
 */
#include "economy/FactoryUpgradeItem.h"

#include "economy/AmountNotation.h"
#include "economy/FactoryData.h"
#include "economy/FactoryPanel.h"
#include "economy/GameManager.h"
#include "economy/PlayerAction.h"
#include "platform/engine/World.h"
#include "ui/Localization.h"
#include "ui/MessageBoxUI.h"
#include "ui/UConst.h"
#include "ui/UIManager.h"
#include "ui/Util.h"

namespace zorbel {

void FactoryUpgradeItem::Init(FactoryUpgradeType type, FactoryData* farm) {
    factoryUpgradeType = type;
    factoryData = farm;
}

// Listeners are added without removing earlier ones, so a second call would bind each button
// twice.
void FactoryUpgradeItem::BtnEvent() {
    FactoryTimerItem::BtnEvent();
    if (upgradeBtn) upgradeBtn->onClick.AddListener([this] { OnUpgradeBtnClick(); });
}

void FactoryUpgradeItem::UpdateItem() {
    const bool levelUp = factoryUpgradeType == FactoryUpgradeType::LevelUp;
    // When this returns true, the first countdown step has already run, and upgradeUse keeps its
    // old value.
    if (ShowTimerState(levelUp ? "factoryLevelUping" : "factoryGrowing")) return;
    if (!factoryData) return;
    if (levelUp) {
        upgradeUse = GameManager::FactoryLevelUpUse(factoryData->index);
        if (nameText) nameText->SetText(Localization::Text("btnLevelUp"));
    } else {
        upgradeUse = GameManager::OpenUse(factoryData->index, 5);
        if (nameText) nameText->SetText(Localization::Text("btnGrow"));
    }
    if (useText) useText->SetText(Notation::Shown(upgradeUse));
    GameManager* game = Game();
    // Without a wallet the offer counts as unaffordable, so the red point stays hidden.
    const bool affordable = game && game->playerData && game->playerData->money >= upgradeUse;
    TintByAffordability(upgradeBtn.Get(), upgradeRedPoint.Get(), affordable);
}

void FactoryUpgradeItem::CDText() {
    // This check ends the chain of steps once the timer is over, so a late step cannot finish the
    // same upgrade twice.
    if (!factoryData || factoryData->upgradeIng <= 0) return;
    const int64_t remaining = Remaining();
    // With an end time of 1000, a step at 997 shows 3 seconds and schedules another, while one at
    // 1000 gets 0 and finishes. A skip sets the end to 0, which makes the remainder negative and
    // takes the same path.
    if (remaining > 0) {
        if (cdText) cdText->SetText(Util::GetStringByTime(remaining));
        ScheduleNextStep();
        return;
    }
    if (factoryUpgradeType == FactoryUpgradeType::LevelUp) {
        // The farm changes first, so that the panel redraws from the finished state.
        factoryData->FactoryLevelUpFinish();
        if (panel) {
            panel->ShowFactory();
            panel->Celebrate(FarmMoment::LevelledUp);
        }
    } else {
        factoryData->FactoryGrowFinish();
        if (panel) {
            panel->UpdateItemList();
            // The slot count in the farm's info changed too.
            panel->UpdateFactoryOPSpeed();
            panel->Celebrate(FarmMoment::Expanded);
        }
    }
}

void FactoryUpgradeItem::OnUpgradeBtnClick() {
    GameManager* game = Game();
    // The offer is hidden while a timer runs; a press arriving anyway must not pay twice.
    if (!game || !factoryData || factoryData->upgradeIng > 0) return;
    // A level-up the player cannot afford skips the question and goes straight to PayAndStart.
    if (factoryUpgradeType == FactoryUpgradeType::LevelUp && game->playerData &&
        game->playerData->money >= upgradeUse) {
        // A level-up empties every line: the player says yes first, and pays only then.
        engine::World* w = world();
        UIManager* ui = w ? w->FindObjectOfType<UIManager>() : nullptr;
        if (auto* box =
                ui ? ui->GetPanel<MessageBoxUI>(UConst::MessageBoxUI_TemplateName) : nullptr) {
            engine::Ref<FactoryUpgradeItem> self(this);
            // Kept only to compare with the item's current farm; the callback never reads through
            // it.
            FactoryData* farm = factoryData;
            box->ShowMessageTwoBtn(
                Localization::Format("levelUpConfirm", factoryData->factoryLevel + 1),
                Localization::Text("Btn_OK"), Localization::Text("Btn_Cancel"),
                [self, farm] {
                    FactoryUpgradeItem* item = self.Get();
                    // The same offer still on screen: nothing changed while the box was up.
                    if (item && item->factoryData == farm &&
                        item->factoryUpgradeType == FactoryUpgradeType::LevelUp) {
                        item->PayAndStart();
                    }
                },
                nullptr);
            // The answer arrives through the callback, so falling through here would start the
            // payment before the player agreed.
            return;
        }
    }
    PayAndStart();
}

// A farm's expansion or level-up started: the price and the timer are saved together.
class FactoryUpgradeItem::StartFarmUpgrade final : public RegisteredAction<StartFarmUpgrade> {
public:
    static constexpr std::string_view kName = "StartFarmUpgrade";
    StartFarmUpgrade(FactoryUpgradeItem& item, FactoryData& farm) : item_(item), farm_(farm) {}

    Refusal CanRun() const override {
        // The confirmation callback does not look at upgradeIng itself, so a timer started while
        // the box was open is caught here.
        return farm_.upgradeIng > 0 ? Refusal::Unavailable : Refusal::None;
    }
    Price Cost() const override { return Price::Coins(item_.upgradeUse); }
    void Apply() override {
        if (item_.factoryUpgradeType == FactoryUpgradeType::LevelUp) {
            farm_.FactoryLevelUp(kLevelUpSeconds);
        } else {
            farm_.FactoryGrow(kGrowSeconds);
        }
        // Follows the farm call so that the item is redrawn from the state that call left.
        item_.UpdateItem();
    }

private:
    FactoryUpgradeItem& item_;
    FactoryData& farm_;
};

void FactoryUpgradeItem::PayAndStart() {
    if (!Game() || !factoryData) return;
    StartFarmUpgrade action(*this, *factoryData);
    RunAction(action);
}

}  // namespace zorbel
