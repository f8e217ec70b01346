#pragma once
// A message of its own window, for what the player must read when the game does not start.
#include <string>

namespace zorbel {

// Shows `text` under `title` and returns once the player has closed it; false when the
// desktop has no way to show one.
bool ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace zorbel
