#pragma once
// Reading saved values by their rows in SavedKeys.h: the default while a key is absent,
// and a check against what the key may hold. A value that fails is read as its row says
// (the nearest valid integer, the default, or absent), and one log line names the key,
// what it held and what is used instead; integers and names replaced so are written
// back, so the next start finds the valid value. Amounts: economy/StoredAmount.h.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/SavedKeys.h"

namespace zorbel::StoredValues {

// The latest time the game accepts from its saved state: the end of the year 9999 on
// the seconds clock (whole seconds since the start of the year 1).
inline constexpr int64_t kLatestTime = 315537897599;

// A key's row and the arguments of its places.
struct Declared {
    const SavedKey* row = nullptr;
    int32_t place0 = 0;
    int32_t place1 = 0;
};

// The row of `key` (null row when it has none).
Declared Find(std::string_view key);

// The integer under `key`: the row's default while absent; a value it cannot hold is read
// as the row says, with a log line, and saved so.
int32_t ReadInt(std::string_view key);
// The default of an integer key.
int32_t DefaultInt(std::string_view key);

// The time under `key`. False when absent or empty; false with a log line when the
// text is not a decimal integer or lies outside 0 … kLatestTime.
bool ReadTime(std::string_view key, int64_t& out);

// The text under a name or text key: the empty text while absent. A name that is none of
// its row's, or an integer, is read as absent, with a log line, and saved so.
std::string ReadText(std::string_view key);

// Checks the value under `key` as a read would (an amount is left to
// StoredValues::Check of economy/StoredAmount.h). False when it has no row.
bool CheckPlain(std::string_view key);

// Reports that the integer under `key` was replaced by `used` and writes that back.
void Replace(std::string_view key, int64_t stored, int32_t used);

// A whole text as a decimal 64-bit integer (optional leading minus).
bool ParseTime(std::string_view text, int64_t& out);

// The store reads a value of the other kind as absent: whether `key` is there but holds
// the other kind.
bool HoldsTextNotInteger(std::string_view key);
bool HoldsIntegerNotText(std::string_view key);
// The log line of a text key that holds an integer.
void ReportIntegerForText(std::string_view key, std::string_view what);

}  // namespace zorbel::StoredValues
