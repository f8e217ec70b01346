#pragma once
// RollingAmount: a coin counter that counts up. Its Text holds the new value at once (what
// scripts and tests read, like the saved state); only the drawing rolls from the value
// drawn before to the new one over a fraction of a second, easing out. A smaller value is
// drawn at once: a payment shows its result straight away. With reduced motion a larger
// value is drawn at once too, fading in from faint instead of counting up.
#include "economy/BigAmount.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

namespace zorbel {

class RollingAmount : public engine::Component {
public:
    static constexpr float kRollSeconds = 0.6f;
    // How faint a new value starts when it fades in instead.
    static constexpr float kFaintAlpha = 0.35f;

    engine::Ref<engine::Text> text;

    // Sets the counter to `value`; the first value is drawn at once.
    void Show(const BigAmount& value);
    bool Rolling() const { return rolling_; }
    bool Fading() const { return fading_; }
    // The value drawn now.
    const BigAmount& Drawn() const { return drawn_; }

protected:
    void Update(float deltaTime) override;

private:
    void Finish();

    BigAmount from_;
    BigAmount to_;
    BigAmount drawn_;
    float elapsed_ = 0;
    bool rolling_ = false;
    // The fade that stands for the roll: its time, and the label's own opacity.
    float fadeElapsed_ = 0;
    float restAlpha_ = 1;
    bool fading_ = false;
    bool shown_ = false;
};

}  // namespace zorbel
