#pragma once
// What the farm screen's expand / level-up item offers.
#include <cstdint>

namespace zorbel {

enum class FactoryUpgradeType : int32_t { Grow = 0, LevelUp = 1 };

}  // namespace zorbel
