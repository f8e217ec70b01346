/*
 * Converts channels to names and back through one table, and narrows which names are accepted from
 * the Android side.
 */
#include "app/EChannelType.h"

#include <array>

namespace zorbel {

namespace {

// A name's position is its enumeration value, in both directions, so the order must match
// EChannelType exactly.
constexpr std::array<std::string_view, 12> kNames{"GooglePlay", "AppleStore", "Sorvik", "CoolApk",
                                                  "GameTalvo",  "WDJ",        "TapTap", "Game7723",
                                                  "CCZS",       "TapIO",      "MoMoYu", "None"};

}  // namespace

std::string_view ChannelTypeName(EChannelType channel) {
    const auto i = static_cast<int32_t>(channel);
    if (i < 0 || i >= static_cast<int32_t>(kNames.size())) return "None";
    return kNames[static_cast<size_t>(i)];
}

std::optional<EChannelType> ChannelTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<EChannelType>(i);
    }
    return std::nullopt;
}

EChannelType ChannelFromCompanionText(std::string_view text) {
    const std::optional<EChannelType> c = ChannelTypeFromName(text);
    // AppleStore is a valid name but not one the Android side can report, so it is turned into
    // None like unknown text.
    if (!c || *c == EChannelType::AppleStore) return EChannelType::None;
    return *c;
}

}  // namespace zorbel
