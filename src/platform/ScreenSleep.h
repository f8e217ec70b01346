#pragma once
// Keeping the screen awake while the game runs, and giving the choice back to the system.
namespace zorbel {

void KeepScreenOn(bool on);

}  // namespace zorbel
