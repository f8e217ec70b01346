#pragma once
// Kinds of mission. Shared by the economy (which reports farm events) and the
// missions themselves; the value is part of saved-state keys.
#include <cstdint>

namespace zorbel {

enum class MissionType : int32_t {
    FactoryCount = 0,
    FactoryUnitCount = 1,
    UseCoin = 2,
    GetCoin = 3,
    PlayTime = 4,
    None = 5,
};

}  // namespace zorbel
