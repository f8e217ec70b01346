/*
 * Draws one row of a farm's line list and turns its button presses into purchases. Init ties the
 * row to a line and farm, UpdateUnitItem redraws it from the line's state, and LayEgg and
 * OnEggLaid call each other through a tween to keep the eggs coming. A press builds a BuyLine or
 * UpgradeLine and hands it to RunAction; the action changes the UnitData, then refreshes the
 * farm's speed, the row and the panel. The farm and lineIndex_ are the lasting link to the line,
 * so CurrentUnit is asked afresh where the line is needed.
 */
#include "economy/UnitItem.h"

#include <string>

#include "economy/AmountNotation.h"
#include "economy/BulkBuy.h"
#include "economy/FactoryData.h"
#include "economy/FactoryPanel.h"
#include "economy/GameManager.h"
#include "economy/PlayerAction.h"
#include "economy/UnitData.h"
#include "platform/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "ui/LanguageFile.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {
GameManager* Game() {
    return GameManager::Instance();
}
}  // namespace

// The farm's unitList owns the lines, so a stored pointer dies with a rebuilt list, while the
// index still finds the line now in that place.
UnitData* UnitItem::CurrentUnit() const {
    if (!factoryData || lineIndex_ < 0) return nullptr;
    if (static_cast<size_t>(lineIndex_) >= factoryData->unitList.size()) return nullptr;
    return factoryData->unitList[static_cast<size_t>(lineIndex_)].get();
}

void UnitItem::BtnEvent() {
    // A second call would add the listeners again and make one press run the action twice. Copies
    // start with bound false, so each row binds its own buttons.
    if (running_.bound) return;
    running_.bound = true;
    if (openBtn) openBtn->onClick.AddListener([this] { OnOpenBtnClick(); });
    if (upgradeBtn) upgradeBtn->onClick.AddListener([this] { OnUpgradeBtnClick(); });
}

void UnitItem::Init(UnitData* unit, FactoryData* farm) {
    unitData = unit;
    factoryData = farm;
    // Must be set before UpdateUnitItem, which finds the line through it; a null unit gives -1 and
    // hides the row.
    lineIndex_ = unit ? unit->index : -1;
    UpdateUnitItem();
    // The same farm at the same level keeps its cycle; after a level-up the line is a
    // new one, with no eggs and no countdown yet.
    if (!farm || (curLayingFactory == farm->factoryType && curLayingIndex == farm->index)) return;
    if (eggIcon && panel) {
        const auto& pictures = panel->EggIconList(farm->factoryType);
        if (lineIndex_ >= 0 && static_cast<size_t>(lineIndex_) < pictures.size()) {
            eggIcon->sprite = pictures[static_cast<size_t>(lineIndex_)];
            // The countdown is the egg's own shadow sweeping off it.
            if (eggCDImage) eggCDImage->sprite = eggIcon->sprite;
        }
    }
    // Remembered so that the next Init for the same farm and level returns early above and does
    // not throw the running countdown back to full.
    curLayingFactory = farm->factoryType;
    curLayingIndex = farm->index;
    LayEgg();
}

void UnitItem::UpdateUnitItem() {
    UnitData* unit = CurrentUnit();
    unitData = unit;
    if (!unit) {
        if (gameObject()) gameObject()->SetActive(false);
        return;
    }
    const int32_t i = unit->index;
    // Bought lines and the one next for sale are shown: with maxOpenUnitIndex at 2, rows 0 to 3
    // are visible, if unitMaxCount allows, and row 3 gets the price and lock.
    const int32_t next = factoryData->maxOpenUnitIndex + 1;
    if (gameObject()) gameObject()->SetActive(i <= next && i < factoryData->unitMaxCount);

    GameManager* game = Game();
    const BigAmount money = game && game->playerData ? game->playerData->money : BigAmount::Zero();

    // Turned on again only at the end, so the early returns for closed and finished lines leave it
    // off.
    if (canUpgradeTip) canUpgradeTip->SetActive(false);
    if (openRoot) openRoot->SetActive(unit->level > 0);

    if (i == next) {
        if (lockRoot) lockRoot->SetActive(true);
        if (openUseText) openUseText->SetText(Notation::Shown(unit->openUse));
        if (lockTipText) lockTipText->SetText(Localization::Text("newProductionLine"));
        if (panel) panel->curOpenBtn = openBtn;
        const bool affordable = !(unit->openUse > money);
        if (openBtn && game) {
            if (auto* image = openBtn->GetComponent<engine::Image>()) {
                image->color = affordable ? game->colorGreen : game->colorGray;
            }
        }
        if (openRedPoint) openRedPoint->SetActive(affordable);
    } else if (lockRoot) {
        lockRoot->SetActive(false);
    }

    if (unit->level <= 0) return;
    if (nameText) {
        nameText->SetText(Localization::Format("unitTitle", i + 1, unit->unitName, unit->level));
    }
    if (outPutSpeedText) {
        outPutSpeedText->SetText(
            Localization::Format("perSecond", Notation::Shown(unit->outputSpeed)));
    }
    if (unit->level >= UConst::Value_LevelMax) {
        // Lifts the price label back to its own height, which ShowUpgradeFinished does not touch:
        // it moves the label only sideways.
        ShowLevelCount(0);
        ShowUpgradeFinished(true);
        if (upgradeText) upgradeText->SetText(Localization::Text("maxLevel"));
        return;
    }
    ShowUpgradeFinished(false);
    const BulkBuyMode mode = panel ? panel->bulkBuyMode : BulkBuyMode::One;
    // UpgradeLine plans from the same inputs, so a press plans for the price shown as long as the
    // wallet and mode stay the same.
    const BulkPurchase plan = BulkBuy::Plan(unit->factoryIndex, i, unit->level, money, mode);
    if (upgradeText) upgradeText->SetText(Notation::Shown(plan.price));
    ShowLevelCount(mode == BulkBuyMode::One ? 0 : plan.levels);
    const bool affordable = plan.affordable;
    if (canUpgradeTip) canUpgradeTip->SetActive(affordable);
    if (upgradeBtnImage) upgradeBtnImage->color = affordable ? colorNormal : colorDis;
}

void UnitItem::ShowUpgradeFinished(bool finished) {
    if (upgradeCoin) upgradeCoin->SetActive(!finished);
    if (upgradeBtn) upgradeBtn->interactable = !finished;
    if (finished && upgradeBtnImage) upgradeBtnImage->color = colorMax;
    if (!upgradeText) return;
    upgradeText->color = finished ? maxTextColor : upgradeTextColor;
    if (engine::RectTransform* rect = upgradeText->rectTransform();
        rect && upgradeTextWidth > 0 && maxTextWidth > 0) {
        rect->anchoredPosition.x = finished ? 0 : upgradeTextX;
        rect->sizeDelta.x = finished ? maxTextWidth : upgradeTextWidth;
    }
}

void UnitItem::ShowLevelCount(int32_t levels) {
    const bool shown = levels > 0;
    if (upgradeCountText) {
        upgradeCountText->gameObject()->SetActive(shown);
        if (shown) upgradeCountText->SetText(FormatComposite("+{0}", {std::to_string(levels)}));
    }
    // The move below is relative, so it may run only on a change. With priceDrop 12 and y at 30,
    // showing gives 18, a second show must leave 18, and hiding returns to 30.
    if (shown == countShown_) return;
    countShown_ = shown;
    const float dy = shown ? -priceDrop : priceDrop;
    for (engine::GameObject* part :
         {upgradeText ? upgradeText->gameObject() : nullptr, upgradeCoin.Get()}) {
        if (engine::RectTransform* rect = part ? part->rectTransform() : nullptr) {
            rect->anchoredPosition.y += dy;
        }
    }
}

void UnitItem::StopEggCycle() {
    if (running_.eggTween) running_.eggTween->Kill();
    running_.eggTween.reset();
}

void UnitItem::LayEgg() {
    StopEggCycle();
    if (eggCDImage) eggCDImage->SetFillAmount(1.0f);
    UnitData* unit = CurrentUnit();
    const bool bought = unit && unit->level > 0;
    if (eggCount) {
        eggCount->gameObject()->SetActive(bought);
        if (bought) eggCount->SetText(std::to_string(unit->eggCount));
    }
    engine::World* w = world();
    if (!bought || !eggCDImage || !w) return;
    // The time is read once per countdown, so an upgrade during it speeds up the next egg, not
    // this one.
    running_.eggTween = w->tweens().Fill(eggCDImage.Get(), 0.0f, unit->layEggTime);
    // The callback holds a Ref, not a bare this, so a row destroyed before the countdown ends is
    // skipped.
    running_.eggTween->SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<UnitItem>(this)] {
            if (UnitItem* row = self.Get()) row->OnEggLaid();
        });
}

void UnitItem::OnEggLaid() {
    // Dropped first, so that StopEggCycle inside LayEgg does not kill the tween whose completion
    // is running.
    running_.eggTween.reset();
    // A level-up may have closed the line while its egg was on the way.
    if (UnitData* unit = CurrentUnit(); unit && unit->level > 0) unit->AddEgg();
    LayEgg();
}

// A closed line bought: the price and the line are saved together.
class UnitItem::BuyLine final : public RegisteredAction<BuyLine> {
public:
    static constexpr std::string_view kName = "BuyLine";
    BuyLine(UnitItem& row, GameManager& game, UnitData& unit)
        : row_(row), game_(game), unit_(unit) {}

    // Only a line that is still closed can be bought.
    Refusal CanRun() const override {
        return unit_.level > 0 ? Refusal::Unavailable : Refusal::None;
    }
    // Only names the price; Apply takes no coins itself.
    Price Cost() const override { return Price::Coins(unit_.openUse); }
    void Apply() override {
        unit_.UpdateUnitData(1);
        row_.factoryData->UpdateFactoryOutputSpeed();
        FactoryPanel* panel = row_.panel.Get();
        if (panel) panel->UpdateItemList();
        row_.UpdateUnitItem();
        // LayEgg starts no countdown for a closed line, and Init does not restart the cycle for
        // the same farm and level, so it is started here.
        row_.LayEgg();
        if (panel) panel->UpdateFactoryOPSpeed();
        if (panel) panel->Celebrate(FarmMoment::LineBought, row_.gameObject());
        if (IMissions* missions = game_.Missions()) {
            missions->FactoryMission(MissionType::FactoryUnitCount);
        }
    }

private:
    UnitItem& row_;
    GameManager& game_;
    UnitData& unit_;
};

// An open line up by the levels of the farm's bulk mode (one, ten, a hundred, as many as the
// wallet pays): every level and its price are saved together.
class UnitItem::UpgradeLine final : public RegisteredAction<UpgradeLine> {
public:
    static constexpr std::string_view kName = "UpgradeLine";
    // The plan is made here and not renewed, so CanRun and Apply work from the same one; build a
    // new action for each press.
    UpgradeLine(UnitItem& row, GameManager& game, UnitData& unit)
        : row_(row), game_(game), unit_(unit), plan_(Plan(row, game, unit)) {}

    Refusal CanRun() const override {
        if (unit_.level <= 0 || unit_.level >= UConst::Value_LevelMax) return Refusal::Unavailable;
        return plan_.affordable ? Refusal::None : Refusal::NotEnoughCoins;
    }
    // Paid level by level in Apply, as presses of x1 would: the wallet, the coin missions
    // and the line end exactly where those presses would leave them.
    void Apply() override {
        for (int32_t k = 0; k < plan_.levels; ++k) {
            // UpdateUnitData renews updrageUse on each pass, so every level pays its own price.
            // Three levels from 7 pay for 8, 9 and 10; a refusal at 9 leaves the line at 8, paid
            // for.
            if (!game_.UseMoney(unit_.updrageUse)) {
                LogError("Bulk upgrade: the wallet refused level " +
                         std::to_string(unit_.level + 1) + " of a planned " +
                         std::to_string(plan_.levels) + "; stopped there");
                break;
            }
            unit_.UpdateUnitData(unit_.level + 1);
        }
        SoundManager::Play("UseMoney");
        row_.factoryData->UpdateFactoryOutputSpeed();
        row_.UpdateUnitItem();
        FactoryPanel* panel = row_.panel.Get();
        if (panel) panel->UpdateItemList();
        if (panel) panel->UpdateFactoryOPSpeed();
    }

private:
    static BulkPurchase Plan(const UnitItem& row, const GameManager& game, const UnitData& unit) {
        const BulkBuyMode mode = row.panel ? row.panel->bulkBuyMode : BulkBuyMode::One;
        const BigAmount money = game.playerData ? game.playerData->money : BigAmount::Zero();
        return BulkBuy::Plan(unit.factoryIndex, unit.index, unit.level, money, mode);
    }

    UnitItem& row_;
    GameManager& game_;
    UnitData& unit_;
    BulkPurchase plan_;
};

void UnitItem::OnOpenBtnClick() {
    GameManager* game = Game();
    UnitData* unit = CurrentUnit();
    if (!game || !unit) return;
    BuyLine action(*this, *game, *unit);
    RunAction(action);
}

void UnitItem::OnUpgradeBtnClick() {
    GameManager* game = Game();
    UnitData* unit = CurrentUnit();
    if (!game || !unit) return;
    // Holds plain references to the row, game and line, so it must not outlive this call.
    UpgradeLine action(*this, *game, *unit);
    RunAction(action);
}

}  // namespace zorbel
