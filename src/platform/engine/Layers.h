#pragma once
// Render layers by name: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI", and any the game defines (6..31).
#include <string>
#include <string_view>

namespace zorbel::engine::Layers {

// -1 when no layer has that name.
int NameToLayer(std::string_view name);
// Empty for an unnamed or invalid layer.
std::string LayerToName(int layer);
// Names layer 0..31; false (with a log line) for an invalid index or empty name.
bool Define(int layer, std::string name);

}  // namespace zorbel::engine::Layers
