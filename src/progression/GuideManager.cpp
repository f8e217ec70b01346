/*
 * Runs the tutorial's progress from the fixed step table. InitGuideManager must come first: it
 * loads the saved index and builds guideList, without which TriggerGuide shows no step.
 * TriggerGuide then tests the current step's rule, finds the button for a hand step and passes
 * both to GuidePanel. It does not move the index itself; UpdateCurGuide does that and saves it.
 * The rules come in two layers, one gathering facts from the running game and one judging them
 * without touching any screen.
 */
#include "progression/GuideManager.h"

#include <string>

#include "economy/FactoryPanel.h"
#include "economy/GameManager.h"
#include "economy/UnitData.h"
#include "economy/UnitItem.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "progression/GuidePanel.h"
#include "progression/GuideSteps.h"
#include "progression/LuckWheelPanel.h"
#include "progression/MainPanel.h"
#include "progression/MissionPanel.h"
#include "ui/Localization.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"

namespace zorbel {

// Ties the saved key's upper limit to the step count. If they drifted apart, a finished tutorial
// could not be stored as finished, or an index past the end would be accepted.
static_assert(SavedKeys::Row(UConst::Key_CurGuideIndex).max == GuideManager::kStepCount,
              "the saved step reaches the end of the tutorial");

namespace {

using GT = GuideType;
using GH = GuideHandType;
using GuideSteps::kSteps;

// Indexes count from 0, so with 21 steps the last is 20, and an index of 21 means the tutorial is
// over.
constexpr int32_t kLastStep = GuideManager::kStepCount - 1;

void SetVisible(const engine::Ref<engine::Button>& button, bool visible) {
    if (button && button->gameObject()) button->gameObject()->SetActive(visible);
}

}  // namespace

MainPanel* GuideManager::Main() {
    GameManager* game = GameManager::Instance();
    return game ? As<MainPanel>(game->mainPnael) : nullptr;
}

FactoryPanel* GuideManager::Farm() {
    GameManager* game = GameManager::Instance();
    return game ? As<FactoryPanel>(game->factoryPanel) : nullptr;
}

int32_t GuideManager::ReadSavedStep() {
    // Below the first step the tutorial starts from its beginning; past the last it is over.
    return StoredValues::ReadInt(UConst::Key_CurGuideIndex);
}

void GuideManager::InitGuideManager() {
    curGuideIndex = ReadSavedStep();
    // Emptying the list first lets a repeated call rebuild the steps, for example with texts in
    // another language, instead of appending a second set.
    guideList.clear();
    for (int32_t i = 0; i < kStepCount; ++i) {
        const GuideStep& s = kSteps[i];
        GuideData gd;
        // The id is one above the index: the step at index 0 has id 1. The log lines below use the
        // id, while the saved progress uses the index.
        gd.id = i + 1;
        gd.guideType = s.type;
        if (s.type == GT::Dialog) gd.dialog = Localization::Text(s.dialogKey);
        gd.handType = s.hand;
        gd.condition = s.condition;
        gd.conditionValue1 = s.value1;
        gd.conditionValue2 = s.value2;
        guideList.push_back(std::move(gd));
    }
}

void GuideManager::TriggerGuide() {
    GuidePanel* panel = guidePanel.Get();
    // Leaves before the menu buttons are updated too, so nothing changes under a step that is
    // still on screen.
    if (panel && panel->inGuide) return;
    const GuideData* gd =
        curGuideIndex >= 0 && curGuideIndex < static_cast<int32_t>(guideList.size())
            ? &guideList[static_cast<size_t>(curGuideIndex)]
            : nullptr;
    if (gd && curGuideIndex <= kLastStep && RuleHolds(curGuideIndex)) {
        // Opening comes before the target lookup because HandTarget returns the spin button
        // without checking that the wheel is open.
        if (gd->handType == GH::FreeSpin) OpenWheel();
        engine::Button* target = nullptr;
        if (gd->guideType == GT::Hand) target = HandTarget(gd->handType);
        if (!panel) {
            // TriggerGuide can meet the same obstacle on every call, so the missing overlay is
            // logged once per manager.
            if (!warnedNoPanel_)
                LogError("GuideManager: there is no tutorial overlay to show step " +
                         std::to_string(gd->id) + " on");
            warnedNoPanel_ = true;
        } else if (gd->guideType == GT::Hand && !target) {
            // A hand with nothing to press would lock the game behind its dim: wait instead.
            if (warnedNoTargetAt_ != curGuideIndex) {
                LogInfo("GuideManager: the button of step " + std::to_string(gd->id) +
                        " is not on screen; the step waits");
                // Remembers the step and not just a flag, so a later step with the same trouble
                // gets its own log line.
                warnedNoTargetAt_ = curGuideIndex;
            }
        } else {
            panel->Show(*gd, target);
        }
    }
    // Runs whether or not a step was shown, so the buttons match the index even while a step waits
    // or after the tutorial has ended.
    UpdateMainPanelBtn();
}

void GuideManager::UpdateCurGuide(int32_t index) {
    // At index 5, a call with 3 or 5 does nothing and one with 6 is stored. A late or repeated
    // call therefore can't bring back a finished step.
    if (curGuideIndex >= index) return;
    curGuideIndex = index;
    Platform::Store().SetInt(UConst::Key_CurGuideIndex, index);
}

void GuideManager::UpdateMainPanelBtn() {
    MainPanel* main = Main();
    if (!main) return;
    // The comparison is strict: at index 6 the mission button is still hidden, at 7 it shows. Each
    // call sets both states, so a button made visible elsewhere is hidden again below its
    // threshold.
    SetVisible(main->missionBtn, curGuideIndex > kMissionBtnAfter);
    SetVisible(main->luckWheelBtn, curGuideIndex > kLuckWheelBtnAfter);
    SetVisible(main->scienceBtn, curGuideIndex > kScienceBtnAfter);
    SetVisible(main->shopBtn, curGuideIndex > kShopBtnAfter);
    SetVisible(main->achievementBtn, curGuideIndex > kAchievementBtnAfter);
}

engine::Button* GuideManager::MissionCollectBtn() {
    // Only while the screen is open: a closed screen keeps the button of its last fill.
    GameManager* game = GameManager::Instance();
    auto* missions = game ? As<MissionPanel>(game->missionPanel) : nullptr;
    return missions && missions->IsShow() ? missions->canGetBtn.Get() : nullptr;
}

void GuideManager::OpenWheel() {
    // After a restart in the middle of the wheel's steps the wheel is closed: the hand
    // would point at a spin button that is not on screen.
    GameManager* game = GameManager::Instance();
    auto* wheel = game ? As<LuckWheelPanel>(game->luckWheelPanel) : nullptr;
    // A wheel that is already open is left as it is, since the step may be triggered while the
    // player is looking at it.
    if (wheel && !wheel->IsShow()) wheel->Show();
}

int32_t GuideManager::RowLevel(int row) {
    FactoryPanel* farm = Farm();
    UnitItem* item = farm ? farm->GetUnitItem(row) : nullptr;
    if (!item) return -1;
    const UnitData* unit = item->unitData;
    return unit && unit->level > 0 ? unit->level : 0;
}

// Collects the present state for the static overload, which makes the decision. The uncollected
// coins are those of the chicken farm whichever farm is shown, but the row levels come from the
// farm on screen.
bool GuideManager::RuleHolds(int32_t index) const {
    Facts facts;
    GameManager* game = GameManager::Instance();
    const FactoryData* chicken = game ? game->GetFactoryData(FactoryType::Chicken) : nullptr;
    facts.coinsToCollect = chicken && chicken->unGetMoney > BigAmount::Zero();
    // No wallet: no amount of coins is enough.
    facts.coins = game && game->playerData ? game->playerData->money.AsDouble() : -1.0;
    // The mission screen is consulted just for the steps that wait on it; for others the fact
    // stays false and is not read.
    if (index >= 0 && index <= kLastStep && kSteps[index].waits == GuideWait::MissionToCollect)
        facts.missionToCollect = MissionCollectBtn() != nullptr;
    for (int row = 0; row < static_cast<int>(facts.rowLevels.size()); ++row) {
        facts.rowLevels[static_cast<size_t>(row)] = RowLevel(row);
    }
    return RuleHolds(index, facts);
}

// Uses nothing but the step table and the given facts, so it gives the same answer for simulated
// farms as for the running game.
bool GuideManager::RuleHolds(int32_t index, const Facts& facts) {
    if (index < 0 || index > kLastStep) return false;
    const GuideStep& step = kSteps[index];
    switch (step.waits) {
        case GuideWait::Nothing:
            return true;
        case GuideWait::CoinsToCollect:
            return facts.coinsToCollect;
        case GuideWait::CoinsHeld:
            // Reaching the amount exactly is enough: 120 coins satisfy a step that asks for 120.
            return facts.coins >= step.value1;
        case GuideWait::MissionToCollect:
            return facts.missionToCollect;
        case GuideWait::LineLevel:
            // The table's row is used as an index without a check, so a LineLevel step must name a
            // row from 0 to 9, the size of rowLevels.
            return facts.rowLevels[static_cast<size_t>(step.row)] >= step.level;
    }
    return false;
}

// Looks the button up anew on each call, because the farm's open button and the mission's collect
// button change as the game goes on. A missing screen or row gives null, which makes TriggerGuide
// wait.
engine::Button* GuideManager::HandTarget(GuideHandType type) const {
    GameManager* game = GameManager::Instance();
    if (!game) return nullptr;
    FactoryPanel* farm = Farm();
    MainPanel* main = Main();
    switch (type) {
        case GH::NewProductLine1:
            return farm ? farm->curOpenBtn.Get() : nullptr;
        case GH::CollectCoin:
            return farm ? farm->getBtn.Get() : nullptr;
        case GH::Line1Upgrade: {
            // The first row of whichever farm is on screen.
            UnitItem* row = farm ? farm->GetUnitItem(0) : nullptr;
            return row ? row->upgradeBtn.Get() : nullptr;
        }
        case GH::OpenMission:
            return main ? main->missionBtn.Get() : nullptr;
        case GH::GetMissionReward:
            // This case also requires its screen to be open, which the other lookups here do not
            // test.
            return MissionCollectBtn();
        case GH::LuckWheel:
            return main ? main->luckWheelBtn.Get() : nullptr;
        case GH::FreeSpin: {
            auto* wheel = As<LuckWheelPanel>(game->luckWheelPanel);
            return wheel ? wheel->btnSpin.Get() : nullptr;
        }
        case GH::Science:
            return main ? main->scienceBtn.Get() : nullptr;
        case GH::Shop:
            return main ? main->shopBtn.Get() : nullptr;
        case GH::Achievenment:
            return main ? main->achievementBtn.Get() : nullptr;
        case GH::DuckTab:
            return farm ? farm->factoryDuckBtn.Get() : nullptr;
        case GH::None:
            break;
    }
    return nullptr;
}

}  // namespace zorbel
