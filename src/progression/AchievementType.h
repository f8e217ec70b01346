#pragma once
// The four achievements every farm has. The value is part of saved-state keys.
#include <cstdint>

namespace zorbel {

enum class AchievementType : int32_t {
    Egg5000 = 0,
    Egg50000 = 1,
    Line5_1000 = 2,
    Line10_1000 = 3,
};
inline constexpr int kAchievementTypeCount = 4;

}  // namespace zorbel
