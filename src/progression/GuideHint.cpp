/*
 * Decides what a waiting tutorial step still needs and shows it as a text box with a tapping hand.
 * Update counts idle time and, once the player has been still long enough, asks Current for a hint
 * at a fixed interval. Current reads the step from GuideManager and builds the hint from a fresh
 * Farm snapshot, choosing a button the player can afford or Collect. Show then places the hand and
 * box, while a new input, a covered farm or the lack of a hint leads to Hide. Nothing here changes
 * the tutorial's progress.
 */
#include "progression/GuideHint.h"

#include <cmath>

#include "economy/FactoryData.h"
#include "economy/FactoryPanel.h"
#include "economy/FactoryUpgradeItem.h"
#include "economy/GameManager.h"
#include "economy/PlayerData.h"
#include "economy/UnitData.h"
#include "economy/UnitItem.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "progression/GuideManager.h"
#include "progression/GuidePanel.h"
#include "progression/GuideSteps.h"
#include "progression/MainPanel.h"
#include "ui/Localization.h"
#include "ui/ReducedMotion.h"

namespace zorbel {

namespace {

constexpr int kLineCount = 10;
constexpr float kTapDistance = 8;
constexpr float kTapsPerSecond = 1.4f;
constexpr float kTwoPi = 6.28318530718f;

// A view of the farm on screen, gathered anew for each use and not kept between frames. The
// pointers may be null, and the methods answer with zero or null then, so the hint builders can
// call them without checking first.
struct Farm {
    GameManager* game = nullptr;
    FactoryPanel* screen = nullptr;
    FactoryData* data = nullptr;

    BigAmount Money() const {
        return game && game->playerData ? game->playerData->money : BigAmount::Zero();
    }
    const UnitData* Line(int row) const {
        UnitItem* item = screen ? screen->GetUnitItem(row) : nullptr;
        return item ? item->unitData : nullptr;
    }
    // A missing row and a line not yet bought both count as level 0.
    int32_t Level(int row) const {
        const UnitData* unit = Line(row);
        return unit && unit->level > 0 ? unit->level : 0;
    }
    // Collect, when there is something to collect.
    engine::Button* Collect() const {
        if (!screen || !data || !(BigAmount::Zero() < data->unGetMoney)) return nullptr;
        return screen->getBtn.Get();
    }
    // `button` when the player can pay `price` now, else Collect.
    engine::Button* PayOrCollect(engine::Button* button, const BigAmount& price) const {
        // The price check is inclusive: with exactly 120 coins a price of 120 picks the button. A
        // null button also falls back to Collect, which may itself be null when nothing is
        // waiting.
        return button && price <= Money() ? button : Collect();
    }
};

Farm ShownFarm() {
    Farm farm;
    farm.game = GameManager::Instance();
    if (!farm.game) return farm;
    farm.screen = As<FactoryPanel>(farm.game->factoryPanel);
    // The data follows the farm type the screen shows now, so Collect looks at the same farm whose
    // button it returns.
    if (farm.screen) farm.data = farm.game->GetFactoryData(farm.screen->curFactoryType);
    return farm;
}

std::string OutOf(const std::string& have, const std::string& need) {
    return have + " / " + need;
}

WaitingHint UpgradeHint(const Farm& farm, int row, int32_t goal) {
    WaitingHint hint;
    hint.label = Localization::Format("guideHintUpgrade", row + 1, goal);
    hint.progress = OutOf(std::to_string(farm.Level(row)), std::to_string(goal));
    UnitItem* item = farm.screen ? farm.screen->GetUnitItem(row) : nullptr;
    const UnitData* unit = farm.Line(row);
    hint.target =
        item && unit ? farm.PayOrCollect(item->upgradeBtn.Get(), unit->updrageUse) : farm.Collect();
    return hint;
}

WaitingHint BuyHint(const Farm& farm, int row) {
    WaitingHint hint;
    hint.label = Localization::Format("guideHintBuy", row + 1);
    UnitItem* item = farm.screen ? farm.screen->GetUnitItem(row) : nullptr;
    const UnitData* unit = farm.Line(row);
    if (!item || !unit) {
        // Without the row there is no price to show, so the progress stays empty and Collect is
        // the one button left to suggest.
        hint.target = farm.Collect();
        return hint;
    }
    hint.progress = OutOf(farm.Money().ToString(), unit->openUse.ToString());
    hint.target = farm.PayOrCollect(item->openBtn.Get(), unit->openUse);
    return hint;
}

// All ten lines: the next line, or the expansion that makes room for it, whichever the
// player can pay; Collect otherwise.
WaitingHint LinesHint(const Farm& farm) {
    WaitingHint hint;
    hint.label = Localization::Text("guideHintLines");
    int bought = 0;
    for (int row = 0; row < kLineCount; ++row) bought += farm.Level(row) > 0 ? 1 : 0;
    hint.progress = OutOf(std::to_string(bought), std::to_string(kLineCount));
    // Collect is the starting answer; the steps below replace it when a line can be opened or the
    // farm expanded.
    hint.target = farm.Collect();
    if (!farm.screen) return hint;
    for (int row = 0; row < kLineCount; ++row) {
        UnitItem* item = farm.screen->GetUnitItem(row);
        const UnitData* unit = farm.Line(row);
        if (!item || !unit || unit->level > 0) continue;
        // Several rows can be unbought, but only the one whose button the screen holds as its
        // current open button can be bought next. It must also be visible; otherwise the search
        // goes on and ends at the expansion button.
        if (item->openBtn && item->openBtn.Get() == farm.screen->curOpenBtn.Get() &&
            item->openBtn->gameObject()->activeInHierarchy()) {
            hint.target = farm.PayOrCollect(item->openBtn.Get(), unit->openUse);
            return hint;
        }
    }
    if (FactoryUpgradeItem* grow = farm.screen->factoryUpgradeItem.Get()) {
        engine::Button* button = grow->upgradeBtn.Get();
        if (button && button->gameObject()->activeInHierarchy())
            hint.target = farm.PayOrCollect(button, grow->upgradeUse);
    }
    return hint;
}

}  // namespace

// The checks run from cheap to costly: a step index in range, no step on screen, and a rule that
// does not hold yet. A step whose rule holds needs no hint, because TriggerGuide can show it. The
// remaining waits are turned into a label, a progress text and a button.
std::optional<WaitingHint> GuideHint::Current(const GuideManager& guide) {
    const int32_t step = guide.curGuideIndex;
    if (step < 0 || step >= GuideManager::kStepCount) return std::nullopt;
    if (const GuidePanel* panel = guide.guidePanel.Get(); !panel || panel->inGuide)
        return std::nullopt;
    if (guide.RuleHolds(step)) return std::nullopt;
    const Farm farm = ShownFarm();
    const GuideStep& wait = GuideSteps::kSteps[step];
    switch (wait.waits) {
        case GuideWait::CoinsHeld: {
            WaitingHint hint;
            hint.label = Localization::Text("guideHintCollect");
            hint.progress = OutOf(farm.Money().ToString(), std::to_string(wait.value1));
            hint.target = farm.Collect();
            return hint;
        }
        case GuideWait::MissionToCollect: {
            // After a restart the mission screen is closed: open it again.
            WaitingHint hint;
            hint.label = Localization::Text("guideHintMissions");
            MainPanel* main = farm.game ? As<MainPanel>(farm.game->mainPnael) : nullptr;
            hint.target = main ? main->missionBtn.Get() : nullptr;
            return hint;
        }
        case GuideWait::LineLevel:
            // The last line is bought after all the others.
            if (wait.row == kLineCount - 1) return LinesHint(farm);
            // A goal above level 1 means upgrading; level 1 is reached by buying the line, so that
            // case shows the price instead of levels.
            if (wait.level > 1) return UpgradeHint(farm, wait.row, wait.level);
            return BuyHint(farm, wait.row);
        case GuideWait::Nothing:
        case GuideWait::CoinsToCollect:
            // These end within a second on their own.
            break;
    }
    return std::nullopt;
}

bool GuideHint::showing() const {
    return hintRoot && hintRoot->activeSelf();
}

void GuideHint::Start() {
    // The tap moves the picture away from this position, so it is stored once before any movement.
    // Reading it later would let the offset add up.
    if (handPicture) pictureRest_ = handPicture->localPosition();
    // Starting from the present count keeps inputs made before this component started from being
    // taken for a new one in the first Update.
    if (engine::World* w = world()) seenInputs_ = w->pointerDispatcher().inputCount();
    Hide();
}

void GuideHint::Hide() {
    if (hintRoot && hintRoot->activeSelf()) hintRoot->SetActive(false);
}

bool GuideHint::Reachable(const engine::Button& button) const {
    engine::World* w = world();
    const engine::GameObject* object = button.gameObject();
    if (!w || !object || !object->activeInHierarchy() || !object->rectTransform()) return false;
    const auto centre = engine::PointerDispatcher::ScreenCentre(object);
    // Casts a ray at the button's centre just as a press would. A hit on a child, such as the
    // button's label, still counts; a hit on something else means the button is covered.
    const engine::GameObject* hit = centre ? w->pointerDispatcher().Raycast(*centre) : nullptr;
    return hit && hit->IsChildOf(object);
}

void GuideHint::Update(float dt) {
    engine::World* w = world();
    if (!w) return;
    const uint64_t inputs = w->pointerDispatcher().inputCount();
    // A changed count means the player did something, whatever it was. The idle time starts again
    // and the hint goes in the same frame.
    if (inputs != seenInputs_) {
        seenInputs_ = inputs;
        idle_ = 0;
        Hide();
        return;
    }
    idle_ += dt;
    if (idle_ < kIdleSeconds) return;

    // Runs every frame, ahead of the refresh interval below, since twice a second would be too
    // coarse for a smooth movement.
    if (showing() && handPicture && hand && hand->activeSelf() && !ReducedMotion::On()) {
        tapTime_ += dt;
        // Turns the cosine into a smooth 0 to 1 and back: 0 at time 0, 1 after about 0.36 seconds,
        // 0 again after about 0.71. At 1 the picture sits 8 units below its rest.
        const float phase = 0.5f - 0.5f * std::cos(tapTime_ * kTapsPerSecond * kTwoPi);
        handPicture->SetLocalPosition(
            {pictureRest_.x, pictureRest_.y - kTapDistance * phase, pictureRest_.z});
    }
    // Finding the hint walks the farm's rows and casts rays, so it is done every half second. The
    // countdown begins at 0, so the first idle period gets its hint without a further delay.
    refresh_ -= dt;
    if (refresh_ > 0) return;
    refresh_ = kRefreshSeconds;

    GuideManager* guide = GuideManager::Instance();
    std::optional<WaitingHint> hint = guide ? Current(*guide) : std::nullopt;
    // Only in front of the farm: a screen over it has the player's attention.
    const Farm farm = ShownFarm();
    // The farm's Collect button serves as the probe: if a press at its centre would not reach it,
    // another screen lies in front and the hint stays away.
    const engine::Button* front = farm.screen ? farm.screen->getBtn.Get() : nullptr;
    if (!hint || !front || !Reachable(*front)) {
        Hide();
        return;
    }
    Show(*hint);
}

void GuideHint::Show(const WaitingHint& hint) {
    if (!hintRoot) return;
    if (!hintRoot->activeSelf()) {
        hintRoot->SetActive(true);
        // Reset only when the hint appears, so that the periodic refreshes don't make the tap jump
        // back to its start.
        tapTime_ = 0;
    }
    if (labelText && labelText->text() != hint.label) labelText->SetText(hint.label);
    if (progressText && progressText->text() != hint.progress) progressText->SetText(hint.progress);

    // An unreachable button loses the hand, but the label and progress are still shown.
    engine::Button* target = hint.target && Reachable(*hint.target) ? hint.target : nullptr;
    float boxY = boxRestY;
    if (hand) {
        hand->SetActive(target != nullptr);
        if (target) {
            const engine::Vector3 where = target->gameObject()->position();
            hand->SetPosition(where);
            // From the side with room; always from below, clear of the counters at the top.
            const engine::Vector3 local =
                hand->parent() ? hand->parent()->InverseTransformPoint(where) : where;
            // Right of the middle the hand is mirrored, so that it reaches in from the left.
            hand->SetLocalScale({local.x > 0 ? -1.0f : 1.0f, 1, 1});
            // The box moves when the hand is less than twice boxAboveHand above the resting
            // height. With a rest of 0 and a distance of 150, a hand at 100 puts the box at 250,
            // while one at 400 leaves it at 0.
            if (local.y - boxAboveHand < boxRestY + boxAboveHand) boxY = local.y + boxAboveHand;
        }
    }
    if (box) {
        const engine::Vector3 at = box->localPosition();
        if (at.y != boxY) box->SetLocalPosition({at.x, boxY, at.z});
    }
}

}  // namespace zorbel
