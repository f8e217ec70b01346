#pragma once
// What a side button of the main screen offers.
#include <cstdint>

namespace zorbel {

enum class MainPanelButtonType : int32_t {
    GameTip = 0,
    FreeCoin = 1,
    FreeDiamond = 2,
    News = 3,
    ChickenEgg = 4,
    DuckEgg = 5,
    GooseEgg = 6,
};

}  // namespace zorbel
