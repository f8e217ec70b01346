#pragma once
// Small helpers used all over the game: the seconds clock and other time
// conversions, countdown texts, first-entry checks, random choice, list and text
// conversions, key-value text parsing, vector helpers and file digests.
//
// Failures: the text-to-integer conversions throw std::invalid_argument for a text
// that is not an integer and std::out_of_range for one that does not fit 32 bits;
// GetRandomValueInArray throws std::out_of_range for an empty array. Both derive
// from std::logic_error, so a caller can catch either kind in one place.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Platform.h"
#include "platform/engine/Math.h"

namespace zorbel::Util {

// --- Time ---------------------------------------------------------------------

// Whole seconds from 0001-01-01 00:00 to `dt` (ticks / 10,000,000, truncated).
// Applied to the current local date-time this is the game's seconds clock.
int64_t DateTime2SecondTime(const DateTime& dt);

// The seconds clock now: DateTime2SecondTime(DateTime::Now()).
int64_t NowSeconds();

// Milliseconds from 1970-01-01 00:00 UTC to `date` (converted to UTC), rounded to
// the nearest integer with halves to even.
int64_t DateTime2Mesc(const DateTime& date);

// The local date-time `t` milliseconds after 1970-01-01 00:00 UTC. A `t` beyond the
// years 1..9999 is logged and clamped to the nearest end.
DateTime Msec2DateTime(int64_t t);

// True when today's local date is on or after the given date. A date that does not
// exist is logged and answers false.
bool DateTimeLimit(int year, int month, int day);

// --- Texts of numbers and countdowns --------------------------------------------

// `num` in decimal with at least two digits: 7 -> "07", 123 -> "123", -7 -> "-07".
std::string NumFormatting(int64_t num);

// "mm:ss" below one hour, "hh:mm:ss" from one hour on; hours are not limited to two
// digits (360000 -> "100:00:00").
std::string GetStringByTime(int64_t sec);

// --- First-entry checks (saved state) -------------------------------------------

// True on the first call of each local calendar day; stores the day when it says yes.
bool IsTodayFirstEnterGame();

// True on the first call ever; stores the answer.
bool IsFirstEnterGame();

// --- Collections ----------------------------------------------------------------

// An element at a uniformly random index drawn from Platform::Random().
// Throws std::out_of_range for an empty array.
template <std::ranges::random_access_range R>
std::ranges::range_value_t<const R> GetRandomValueInArray(const R& tarray) {
    const auto size = std::ranges::size(tarray);
    if (size == 0) throw std::out_of_range("GetRandomValueInArray: the array is empty");
    const auto upper = static_cast<int32_t>(std::min<std::size_t>(size, INT32_MAX));
    return std::ranges::begin(tarray)[Platform::Random().Range(0, upper)];
}

// Whether `val` occurs in the array (an empty span stands for a missing one).
bool IsIntExistArray(int32_t val, std::span<const int32_t> arr);

// Whether `val` occurs in the list; false for a missing list (nullptr).
bool IsIntExistIntList(int32_t val, const std::vector<int32_t>* arr);

// --- Text conversions -----------------------------------------------------------

// Each text parsed as a 32-bit integer (surrounding blanks and a leading sign
// allowed), in order; empty for a missing list (nullptr). Throws, see above.
std::vector<int32_t> ConventStringList2IntList(const std::vector<std::string>* strList);

// The text cut at every `sign`, each piece parsed as a 32-bit integer; an empty
// piece is not an integer. Throws, see above.
std::vector<int32_t> ConventString2IntBySplitSign(std::string_view splitStr, char sign);

// Key-value lines: each line is cut at every "="; a line with at least two pieces
// maps its trimmed first piece to its trimmed second piece. Later pieces are
// dropped, lines without "=" ignored, and a later line overwrites an earlier key.
// Trimming removes Unicode white space (including the ideographic space).
using TextMap = std::map<std::string, std::string, std::less<>>;
TextMap String2Map(std::span<const std::string> lines);

// --- Vectors --------------------------------------------------------------------

// Length of the path from `currentPos` through the points of `vList` in order.
float Vector3ListDistance(std::span<const engine::Vector3> vList, engine::Vector3 currentPos);

engine::Vector3 Vector2ToVector3(engine::Vector2 point);

// --- Links ----------------------------------------------------------------------

// Opens the app store's page of the package `bundleId` (PromotionLinks::marketDetails).
void OpenOnMarket(std::string_view bundleId);

// Opens the link that joins the players' chat group (PromotionLinks::joinGroup); with
// none configured it is logged and nothing opens.
void JionQQ();

// --- Files ----------------------------------------------------------------------

// MD5 of the file as 32 lower-case hexadecimal digits; on any error the message is
// logged and the empty text returned.
std::string GetMD5HashFromFile(const std::filesystem::path& filePath);

}  // namespace zorbel::Util
