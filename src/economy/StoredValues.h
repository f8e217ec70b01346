#pragma once
// Reading the two text encodings of the saved state: amounts and seconds-clock times.
// Each one-line log message names the key whose text could not be read.
#include <cstdint>
#include <string>
#include <string_view>

#include "economy/BigAmount.h"

namespace zorbel::StoredValues {

// The amount under `key`; zero when absent or empty, and zero with a log line when the
// text does not parse.
BigAmount ReadAmount(std::string_view key);

// The time under `key`. False when absent or empty; false with a log line when the
// text is not a decimal integer.
bool ReadTime(std::string_view key, int64_t& out);

// A whole text as a decimal 64-bit integer (optional leading minus).
bool ParseTime(std::string_view text, int64_t& out);

}  // namespace zorbel::StoredValues
