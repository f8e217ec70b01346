#pragma once
// Reading saved amounts by their rows in ui/SavedKeys.h, and the check of any saved key
// by its row (the integers, times and names of ui/StoredValues.h, amounts here).
#include <string_view>

#include "ui/StoredValues.h"

namespace zorbel {
// Named only: the amount's header is left to the callers that do sums.
class BigAmount;
}  // namespace zorbel

namespace zorbel::StoredValues {

// The amount under `key`; zero when absent or empty, and zero with a log line (saved so)
// when the text does not parse or the amount is negative.
BigAmount ReadAmount(std::string_view key);

// Checks the value under `key` as the game's loading reads it, mending it as the read
// would. False when the key has no row.
bool Check(std::string_view key);

}  // namespace zorbel::StoredValues
