#pragma once
// The four achievements of every farm: how many eggs each counts towards, and from which
// line. Each one claimed adds the same to its farm's output.
#include <cstdint>

#include "progression/AchievementType.h"

namespace zorbel {

struct AchievementRow {
    AchievementType type;
    int32_t target;  // eggs
    int32_t line;    // the line (from 0) whose eggs count; -1: every line's
};

namespace AchievementTable {

inline constexpr AchievementRow kRows[kAchievementTypeCount] = {
    {AchievementType::Egg5000, 5000, -1},
    {AchievementType::Egg50000, 50000, -1},
    {AchievementType::Line5_1000, 1000, 4},
    {AchievementType::Line10_1000, 1000, 9},
};

// What each claimed achievement adds to its farm's output (the output addition's units).
inline constexpr int32_t kAdditionPerClaim = 2;

constexpr const AchievementRow& Of(AchievementType type) {
    return kRows[static_cast<int>(type)];
}

}  // namespace AchievementTable
}  // namespace zorbel
