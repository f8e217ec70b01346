#pragma once
// Reading saved values and checking them against their meaning: integers in their
// range, amounts that are not negative, times in a sane span of the seconds clock.
// A value that fails is replaced by the nearest valid one (or read as absent), and
// one log line names the key, what it held and what is used instead. Integers and
// amounts replaced so are written back, so the next start finds the valid value.
#include <cstdint>
#include <string>
#include <string_view>

#include "economy/BigAmount.h"

namespace zorbel::StoredValues {

// The latest time the game accepts from its saved state: the end of the year 9999 on
// the seconds clock (whole seconds since the start of the year 1).
inline constexpr int64_t kLatestTime = 315537897599;

// The amount under `key`; zero when absent or empty, and zero with a log line (saved so)
// when the text does not parse or the amount is negative.
BigAmount ReadAmount(std::string_view key);

// The time under `key`. False when absent or empty; false with a log line when the
// text is not a decimal integer or lies outside 0 … kLatestTime.
bool ReadTime(std::string_view key, int64_t& out);

// The integer under `key`, `defaultValue` when absent; a value outside min … max is
// read as the nearer bound, with a log line.
int32_t ReadInt(std::string_view key, int32_t defaultValue, int32_t min, int32_t max);

// Reports that the integer under `key` was replaced by `used` and writes that back;
// for checks of their own.
void Replace(std::string_view key, int64_t stored, int32_t used);

// A whole text as a decimal 64-bit integer (optional leading minus).
bool ParseTime(std::string_view text, int64_t& out);

}  // namespace zorbel::StoredValues
