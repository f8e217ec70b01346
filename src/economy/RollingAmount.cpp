/*
 * Keeps a coin label's text exact while a separate drawn text counts up to it. Show sets the
 * target and picks between a jump, a fade and a roll; Update then advances the fade and the roll
 * independently each frame, and Finish clears the drawn text once the roll arrives.
 */
#include "economy/RollingAmount.h"

#include <algorithm>
#include <cmath>

#include "economy/AmountNotation.h"
#include "ui/ReducedMotion.h"

namespace zorbel {

void RollingAmount::Show(const BigAmount& value) {
    engine::Text* label = text.Get();
    if (label) label->SetText(Notation::Shown(value));
    const bool first = !shown_;
    if (first || !(value > drawn_) || ReducedMotion::On()) {
        shown_ = true;
        const bool more = value > drawn_;
        to_ = drawn_ = value;
        if (rolling_ && label) label->ClearDrawnText();
        rolling_ = false;
        if (!first && more && label) {
            // A second rise during a fade finds the label already dimmed, so its own opacity is
            // read only when no fade is running; otherwise each rise would leave the label fainter
            // for good.
            if (!fading_) restAlpha_ = label->color.a;
            fading_ = true;
            fadeElapsed_ = 0;
            label->color.a = restAlpha_ * kFaintAlpha;
        }
        return;
    }
    // From what the player sees now, also when a roll was still on its way.
    from_ = drawn_;
    to_ = value;
    elapsed_ = 0;
    rolling_ = true;
    if (label) label->SetDrawnText(Notation::Shown(drawn_));
}

void RollingAmount::Update(float deltaTime) {
    if (fading_) {
        fadeElapsed_ += std::max(0.0f, deltaTime);
        const float t = std::min(1.0f, fadeElapsed_ / ReducedMotion::kFadeSeconds);
        if (engine::Text* label = text.Get()) {
            label->color.a = restAlpha_ * (kFaintAlpha + (1.0f - kFaintAlpha) * t);
        }
        if (t >= 1.0f) fading_ = false;
    }
    if (!rolling_) return;
    elapsed_ += std::max(0.0f, deltaTime);
    const float t = std::min(1.0f, elapsed_ / kRollSeconds);
    if (t >= 1.0f) {
        Finish();
        return;
    }
    // Cubic ease-out: at half the time t = 0.5 gives 1 - 0.125 = 0.875, so a roll from 100 to 200
    // already draws 187.5.
    const double eased = 1.0 - std::pow(1.0 - t, 3.0);
    drawn_ = from_ + (to_ - from_) * eased;
    if (engine::Text* label = text.Get()) label->SetDrawnText(Notation::Shown(drawn_));
}

void RollingAmount::Finish() {
    rolling_ = false;
    drawn_ = to_;
    if (engine::Text* label = text.Get()) label->ClearDrawnText();
}

}  // namespace zorbel
