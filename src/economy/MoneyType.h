#pragma once
// Which counter a reward burst flies to.
#include <cstdint>

namespace zorbel {

enum class MoneyType : int32_t { Coin = 0, Diamond = 1 };

}  // namespace zorbel
