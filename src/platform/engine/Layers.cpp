/*
 * Maps render layer numbers to names and back through one table of 32 slots, where an empty string
 * marks an unnamed layer.
 */
#include "platform/engine/Layers.h"

#include <array>

#include "platform/Log.h"

namespace zorbel::engine::Layers {

namespace {
std::array<std::string, 32>& Names() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int NameToLayer(std::string_view name) {
    // An empty name would otherwise match the first unnamed slot, 3.
    if (name.empty()) return -1;
    const auto& names = Names();
    // With duplicate names the lowest layer wins.
    for (int i = 0; i < 32; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Names()[layer];
}

bool Define(int layer, std::string name) {
    if (layer < 0 || layer > 31 || name.empty()) {
        LogError("render layer " + std::to_string(layer) + " '" + name + "' cannot be defined");
        return false;
    }
    // Replaces an existing name, built-in ones included.
    Names()[layer] = std::move(name);
    return true;
}

}  // namespace zorbel::engine::Layers
