#pragma once
// KeyboardControl: the keys of the desktop and the page, pressing what a tap would press.
// Enter and Space answer the topmost dialog (or take the tutorial's next step); with none,
// Space collects the farm and Enter presses the marked row. 1 … 6 open the menus, Esc closes
// the topmost window, or on the farm screen asks before quitting (where the program can
// quit). Every press goes to a KeyTarget that is active and uncovered, so the keys obey the
// same gates as taps; the arrows belong to the list they move through (the farm screen).
#include "platform/engine/Component.h"
#include "platform/engine/World.h"

namespace zorbel {

class KeyTarget;

class KeyboardControl : public engine::Component {
public:
    // Whether Esc on the main screen offers to quit (false where the program cannot end
    // itself, as in a browser's page).
    bool quitAsks = true;

protected:
    void Update(float deltaTime) override;

private:
    // The first target with `role` (or `digit`) that a tap at its centre would reach.
    KeyTarget* Reachable(int role, int digit = 0) const;
    bool Press(KeyTarget* target) const;
    void AskToQuit();
};

}  // namespace zorbel
