#pragma once
// Less motion on screen, for players who find it uncomfortable: coin bursts, counter
// roll-ups, pops and celebrations become short fades in place; nothing that a player needs
// to see is left out. The player's choice is saved under "reducedMotion" (0 or 1); until
// one is made the device's preference holds (the page's prefers-reduced-motion).
#include <string_view>

namespace zorbel::ReducedMotion {

// How long a fade that stands for a motion lasts.
inline constexpr float kFadeSeconds = 0.35f;

bool On();
// Saves the choice.
void Set(bool on);
// The saved choice checked as loaded: anything but 0 or 1 is read as the nearer one, with a
// log line, and written back. Nothing is written while the player has made no choice.
void Load();

}  // namespace zorbel::ReducedMotion
