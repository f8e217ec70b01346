/*
 * Splits a counter in two: the label's text takes the new value at once, while a drawn override
 * follows it frame by frame until Finish removes it.
 */
#include "economy/RollingAmount.h"

#include <algorithm>
#include <cmath>

namespace zorbel {

void RollingAmount::Show(const BigAmount& value) {
    engine::Text* label = text.Get();
    if (label) label->SetText(value.ToString());
    if (!shown_ || !(value > drawn_)) {
        shown_ = true;
        to_ = drawn_ = value;
        rolling_ = false;
        return;
    }
    // From what the player sees now, also when a roll was still on its way.
    from_ = drawn_;
    to_ = value;
    elapsed_ = 0;
    rolling_ = true;
    if (label) label->SetDrawnText(drawn_.ToString());
}

void RollingAmount::Update(float deltaTime) {
    if (!rolling_) return;
    elapsed_ += std::max(0.0f, deltaTime);
    const float t = std::min(1.0f, elapsed_ / kRollSeconds);
    if (t >= 1.0f) {
        Finish();
        return;
    }
    // Cubic ease-out: halfway through the time this is 1 - 0.125 = 0.875, so a roll from 100 to
    // 200 already stands at 187.5.
    const double eased = 1.0 - std::pow(1.0 - t, 3.0);
    drawn_ = from_ + (to_ - from_) * eased;
    if (engine::Text* label = text.Get()) label->SetDrawnText(drawn_.ToString());
}

void RollingAmount::Finish() {
    rolling_ = false;
    // Lands on the exact target, free of rounding from the eased steps.
    drawn_ = to_;
    if (engine::Text* label = text.Get()) label->ClearDrawnText();
}

}  // namespace zorbel
