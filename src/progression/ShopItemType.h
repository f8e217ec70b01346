#pragma once
// How a shop row is paid.
#include <cstdint>

namespace zorbel {

enum class ShopItemType : int32_t { AD = 0, Diamond = 1 };

}  // namespace zorbel
