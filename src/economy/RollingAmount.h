#pragma once
// RollingAmount: a coin counter that counts up. Its Text holds the new value at once (what
// scripts and tests read, like the saved state); only the drawing rolls from the value
// drawn before to the new one over a fraction of a second, easing out. A smaller value is
// drawn at once: a payment shows its result straight away.
#include "economy/BigAmount.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

namespace zorbel {

class RollingAmount : public engine::Component {
public:
    static constexpr float kRollSeconds = 0.6f;

    engine::Ref<engine::Text> text;

    // Sets the counter to `value`; the first value is drawn at once.
    void Show(const BigAmount& value);
    bool Rolling() const { return rolling_; }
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
    bool shown_ = false;
};

}  // namespace zorbel
