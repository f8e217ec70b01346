#include "economy/UnitItem.h"

#include <string>

#include "economy/FactoryData.h"
#include "economy/FactoryPanel.h"
#include "economy/GameManager.h"
#include "economy/PlayerAction.h"
#include "economy/UnitData.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "ui/LanguageFile.h"
#include "ui/Localization.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {
GameManager* Game() {
    return GameManager::Instance();
}
}  // namespace

UnitData* UnitItem::CurrentUnit() const {
    if (!factoryData || lineIndex_ < 0) return nullptr;
    if (static_cast<size_t>(lineIndex_) >= factoryData->unitList.size()) return nullptr;
    return factoryData->unitList[static_cast<size_t>(lineIndex_)].get();
}

void UnitItem::BtnEvent() {
    if (running_.bound) return;
    running_.bound = true;
    if (openBtn) openBtn->onClick.AddListener([this] { OnOpenBtnClick(); });
    if (upgradeBtn) upgradeBtn->onClick.AddListener([this] { OnUpgradeBtnClick(); });
}

void UnitItem::Init(UnitData* unit, FactoryData* farm) {
    unitData = unit;
    factoryData = farm;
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
    const int32_t next = factoryData->maxOpenUnitIndex + 1;
    if (gameObject()) gameObject()->SetActive(i <= next && i < factoryData->unitMaxCount);

    GameManager* game = Game();
    const BigAmount money = game && game->playerData ? game->playerData->money : BigAmount::Zero();

    if (canUpgradeTip) canUpgradeTip->SetActive(false);
    if (openRoot) openRoot->SetActive(unit->level > 0);

    if (i == next) {
        if (lockRoot) lockRoot->SetActive(true);
        if (openUseText) openUseText->SetText(unit->openUse.ToString());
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
        nameText->SetText(
            FormatComposite("{0}.{1} <size=25>L{2}</size>",
                            {std::to_string(i + 1), unit->unitName, std::to_string(unit->level)}));
    }
    if (outPutSpeedText) {
        outPutSpeedText->SetText(FormatComposite("{0}/s", {unit->outputSpeed.ToString()}));
    }
    if (unit->level >= UConst::Value_LevelMax) {
        ShowUpgradeFinished(true);
        if (upgradeText) upgradeText->SetText(Localization::Text("maxLevel"));
        return;
    }
    ShowUpgradeFinished(false);
    if (upgradeText) upgradeText->SetText(unit->updrageUse.ToString());
    const bool affordable = money >= unit->updrageUse;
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
    running_.eggTween = w->tweens().Fill(eggCDImage.Get(), 0.0f, unit->layEggTime);
    running_.eggTween->SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<UnitItem>(this)] {
            if (UnitItem* row = self.Get()) row->OnEggLaid();
        });
}

void UnitItem::OnEggLaid() {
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
    Price Cost() const override { return Price::Coins(unit_.openUse); }
    void Apply() override {
        unit_.UpdateUnitData(1);
        row_.factoryData->UpdateFactoryOutputSpeed();
        FactoryPanel* panel = row_.panel.Get();
        if (panel) panel->UpdateItemList();
        row_.UpdateUnitItem();
        row_.LayEgg();
        if (panel) panel->UpdateFactoryOPSpeed();
        if (panel) panel->Celebrate(FarmMoment::LineBought, row_.gameObject());
        if (MissionLink* missions = game_.Missions()) {
            missions->FactoryMission(MissionType::FactoryUnitCount);
        }
    }

private:
    UnitItem& row_;
    GameManager& game_;
    UnitData& unit_;
};

// An open line one level up.
class UnitItem::UpgradeLine final : public RegisteredAction<UpgradeLine> {
public:
    static constexpr std::string_view kName = "UpgradeLine";
    UpgradeLine(UnitItem& row, UnitData& unit) : row_(row), unit_(unit) {}

    Refusal CanRun() const override {
        const bool open = unit_.level > 0 && unit_.level < UConst::Value_LevelMax;
        return open ? Refusal::None : Refusal::Unavailable;
    }
    Price Cost() const override { return Price::Coins(unit_.updrageUse); }
    void Apply() override {
        unit_.UpdateUnitData(unit_.level + 1);
        row_.factoryData->UpdateFactoryOutputSpeed();
        row_.UpdateUnitItem();
        FactoryPanel* panel = row_.panel.Get();
        if (panel) panel->UpdateItemList();
        if (panel) panel->UpdateFactoryOPSpeed();
    }

private:
    UnitItem& row_;
    UnitData& unit_;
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
    UpgradeLine action(*this, *unit);
    RunAction(action);
}

}  // namespace zorbel
