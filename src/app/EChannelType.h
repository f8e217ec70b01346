#pragma once
// The distribution channels a copy of the game can come through.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorbel {

enum class EChannelType : int32_t {
    GooglePlay = 0,
    AppleStore = 1,
    Sorvik = 2,
    CoolApk = 3,
    GameTalvo = 4,
    WDJ = 5,
    TapTap = 6,
    Game7723 = 7,
    CCZS = 8,
    TapIO = 9,
    MoMoYu = 10,
    None = 11,
};

// The enumeration name ("Sorvik"); "None" for values outside the enumeration.
std::string_view ChannelTypeName(EChannelType channel);
// Any enumeration name (exact letters), "AppleStore" and "None" included; else nothing.
std::optional<EChannelType> ChannelTypeFromName(std::string_view name);
// The channel the Android side reports by its name: exact letters, and only the channels
// that side can report; "AppleStore", "None" and every other text give None.
EChannelType ChannelFromCompanionText(std::string_view text);

}  // namespace zorbel
