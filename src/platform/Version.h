#pragma once
// The game's version, from the build's project version: the one place it is written.
#include <string_view>

namespace zorbel {

// e.g. "1.0.0"
std::string_view GameVersion();

}  // namespace zorbel
