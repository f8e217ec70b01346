#pragma once
// KeyTarget: marks a button that a key presses, as a tap on it would (KeyboardControl).
// A key reaches a target only while a tap could: active, and not covered by anything drawn
// over it (a dialog, the tutorial's dim).
#include <cstdint>

#include "platform/engine/Component.h"

namespace zorbel {

class KeyTarget : public engine::Component {
public:
    // What the button answers to; a button may answer to several.
    enum Role : uint8_t {
        Confirm = 1,  // Enter and Space: a dialog's answer, the tutorial's next step
        Cancel = 2,   // Esc: a close button, a dialog's refusal
        Collect = 4,  // Space when no dialog asks: the farm's collect button
        Select = 8,   // Enter when no dialog asks: the marked row of a list
        Home = 16,    // shown uncovered only on the game's main working screen
    };

    uint8_t roles = 0;
    // 1 … 6 for the digit that opens it (a menu button), 0 for none.
    int digit = 0;
    // A target that is built but not meant yet (a row not marked) stays out of reach.
    bool armed = true;

    bool Has(Role role) const { return armed && (roles & role) != 0; }
};

}  // namespace zorbel
