#pragma once
// One game tip: which feature it recommends, its sentence and its go button's label.
#include <cstdint>
#include <string>
#include <string_view>

namespace zorbel {

enum class GameTipType : int32_t {
    ScienceNormal = 0,
    ScienceDiamond = 1,
    Achievement = 2,
    Mission = 3,
    Shop = 4,
    LuckWheel = 5,
    ProductLineUpgrade = 6,
    None = 7,
};

// The enumeration name, as in the tip's language key "tip_<name>".
std::string_view GameTipTypeName(GameTipType type);

struct GameTipData {
    // Texts in the current language, looked up now.
    explicit GameTipData(GameTipType type);

    GameTipType gameTipType;
    std::string desc;
    std::string btnDesc;
};

}  // namespace zorbel
