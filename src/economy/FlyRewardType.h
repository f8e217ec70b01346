#pragma once
// What the flying reward bubble carries; drawn uniformly from the three.
#include <cstdint>

namespace zorbel {

enum class FlyRewardType : int32_t { AutoCollect = 0, FreeCoin = 1, Speed3 = 2 };

inline constexpr int kFlyRewardTypeCount = 3;

}  // namespace zorbel
