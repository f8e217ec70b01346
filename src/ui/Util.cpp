#include "ui/Util.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Log.h"
#include "platform/Md5.h"
#include "ui/PromotionLinks.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"

namespace zorbel::Util {
namespace {

// Floor division and its remainder in [0, divisor).
int64_t FloorDiv(int64_t value, int64_t divisor, int64_t& remainder) {
    // C++ division truncates toward zero, so a negative value needs the correction below: -7 by 5
    // gives -1 rest -2, which becomes -2 rest 3.
    int64_t q = value / divisor;
    remainder = value % divisor;
    if (remainder < 0) {
        remainder += divisor;
        --q;
    }
    return q;
}

// Blanks that number parsing accepts around the digits.
bool IsAsciiBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Accepts blanks around the number and one leading sign, so " +12 " gives 12. Throws
// invalid_argument for text that is no integer and out_of_range for one beyond 32 bits.
int32_t ParseInt32(std::string_view text) {
    std::string_view digits = text;
    while (!digits.empty() && IsAsciiBlank(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && IsAsciiBlank(digits.back())) digits.remove_suffix(1);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    const auto notAnInteger = [&] {
        return std::invalid_argument("'" + std::string(text) + "' is not an integer");
    };
    // Needed for empty text above all: from_chars would stop at the end with magnitude still 0,
    // and the text would pass as zero.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') throw notAnInteger();
    // Read the magnitude wide, then apply the sign, so that -2147483648 fits.
    uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // Comes before the range check, so a number that is both too long and followed by other
    // characters is reported as not an integer.
    if (end != digits.data() + digits.size()) throw notAnInteger();
    const uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
    // When even 64 bits overflow, from_chars leaves magnitude at 0, so the limit alone would not
    // catch it; the error code does.
    if (ec == std::errc::result_out_of_range || magnitude > limit) {
        throw std::out_of_range("'" + std::string(text) + "' does not fit a 32-bit integer");
    }
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                    : static_cast<int32_t>(magnitude);
}

// Byte length of the white-space character that starts at `pos`, or 0. The set is
// Unicode's white space, as the language files may use full-width blanks.
size_t WhiteSpaceAt(std::string_view s, size_t pos) {
    // Plain char may be signed, and then bytes from 0x80 up would compare as negative numbers.
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const size_t left = s.size() - pos;
    const unsigned char c = b(pos);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (c == 0xC2 && left >= 2 && (b(pos + 1) == 0x85 || b(pos + 1) == 0xA0)) return 2;
    if (left >= 3) {
        // Joins the payload bits of a three-byte UTF-8 sequence: E3 80 80 becomes 0x3000, the
        // full-width blank. The value counts only once the next test has confirmed the lead and
        // continuation bytes.
        const unsigned cp =
            ((c & 0x0Fu) << 12) | ((b(pos + 1) & 0x3Fu) << 6) | (b(pos + 2) & 0x3Fu);
        if ((c & 0xF0) != 0xE0 || (b(pos + 1) & 0xC0) != 0x80 || (b(pos + 2) & 0xC0) != 0x80)
            return 0;
        if (cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 ||
            cp == 0x202F || cp == 0x205F || cp == 0x3000) {
            return 3;
        }
    }
    return 0;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty()) {
        const size_t n = WhiteSpaceAt(s, 0);
        if (n == 0) break;
        s.remove_prefix(n);
    }
    while (!s.empty()) {
        // UTF-8 can't be read backwards directly, so step back over at most two continuation bytes
        // to where the last character may start.
        size_t start = s.size() - 1;
        while (start > 0 && s.size() - start < 3 &&
               (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) {
            --start;
        }
        // The blank must reach exactly to the end of the text; otherwise the tail is part of
        // another character and trimming stops.
        if (WhiteSpaceAt(s, start) != s.size() - start) break;
        s.remove_suffix(s.size() - start);
    }
    return s;
}

}  // namespace

int64_t DateTime2SecondTime(const DateTime& dt) {
    // Whole seconds on the scale of Ticks. No 1970 epoch is subtracted, so don't mix the result
    // with the milliseconds of DateTime2Mesc.
    return dt.Ticks() / kTicksPerSecond;
}

int64_t NowSeconds() {
    return DateTime2SecondTime(DateTime::Now());
}

int64_t DateTime2Mesc(const DateTime& date) {
    const int64_t ticks = date.ToUniversalTime().Ticks() - DateTime::kUnixEpochTicks;
    int64_t rest = 0;
    int64_t msec = FloorDiv(ticks, DateTime::kTicksPerMillisecond, rest);
    constexpr int64_t kHalf = DateTime::kTicksPerMillisecond / 2;
    // Rounds to the nearest millisecond, with an exact half going to the even neighbour: 2.5
    // becomes 2 and 3.5 becomes 4. Flooring first keeps the rest non-negative, so dates before
    // 1970 follow the same rule.
    if (rest > kHalf || (rest == kHalf && (msec & 1) != 0)) ++msec;
    return msec;
}

DateTime Msec2DateTime(int64_t t) {
    constexpr int64_t kMinMsec = -DateTime::kUnixEpochTicks / DateTime::kTicksPerMillisecond;
    constexpr int64_t kMaxMsec =
        (DateTime::kMaxTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerMillisecond;
    // Clamping has to precede the multiplication below, which could overflow for a large t.
    if (t < kMinMsec || t > kMaxMsec) {
        LogError("Msec2DateTime: " + std::to_string(t) +
                 " ms from 1970 is outside the years 1..9999, clamped");
        t = std::clamp(t, kMinMsec, kMaxMsec);
    }
    const int64_t ticks = DateTime::kUnixEpochTicks + t * DateTime::kTicksPerMillisecond;
    return DateTime::FromTicks(ticks, DateTimeKind::Utc).ToLocalTime();
}

bool DateTimeLimit(int year, int month, int day) {
    const auto limit = DateTime::FromFields(year, month, day);
    if (!limit) {
        LogError("DateTimeLimit: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                 std::to_string(day) + " is not a valid date");
        return false;
    }
    // The time of day is dropped, so the limit counts as reached from the start of the named day.
    // An invalid date answered false above.
    return DateTime::Now().Date() >= *limit;
}

std::string NumFormatting(int64_t num) {
    // Magnitude as unsigned, so that the most negative value has one too.
    const uint64_t magnitude =
        num < 0 ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    std::string text;
    if (num < 0) text.push_back('-');
    // Pads to two digits and never cuts: 5 gives "05", -5 gives "-05" and 123 stays "123".
    if (end - digits < 2) text.push_back('0');
    text.append(digits, end);
    return text;
}

// Hours appear from 3600 seconds on: 125 gives "02:05" and 3725 gives "01:02:05". Hours are not
// wrapped into days, so 90000 gives "25:00:00".
std::string GetStringByTime(int64_t sec) {
    const int64_t r = sec % 3600;
    if (sec < 3600) return NumFormatting(r / 60) + ":" + NumFormatting(r % 60);
    return NumFormatting(sec / 3600) + ":" + NumFormatting(r / 60) + ":" + NumFormatting(r % 60);
}

bool IsTodayFirstEnterGame() {
    KeyValueStore& store = Platform::Store();
    const DateTime today = DateTime::Now();
    const int year = today.Year();
    const int month = today.Month();
    const int day = today.Day();
    if (StoredValues::ReadInt(UConst::Key_LastEnterYear) == year &&
        StoredValues::ReadInt(UConst::Key_LastEnterMonth) == month &&
        StoredValues::ReadInt(UConst::Key_LastEnterDay) == day) {
        return false;
    }
    store.SetInt(UConst::Key_LastEnterYear, year);
    store.SetInt(UConst::Key_LastEnterMonth, month);
    store.SetInt(UConst::Key_LastEnterDay, day);
    return true;
}

bool IsFirstEnterGame() {
    KeyValueStore& store = Platform::Store();
    if (StoredValues::ReadInt(UConst::Key_IsFirstEnterGame) > 0) return false;
    store.SetInt(UConst::Key_IsFirstEnterGame, 1);
    return true;
}

bool IsIntExistArray(int32_t val, std::span<const int32_t> arr) {
    return std::find(arr.begin(), arr.end(), val) != arr.end();
}

bool IsIntExistIntList(int32_t val, const std::vector<int32_t>* arr) {
    // A null list counts as empty.
    return arr != nullptr && IsIntExistArray(val, *arr);
}

std::vector<int32_t> ConventStringList2IntList(const std::vector<std::string>* strList) {
    std::vector<int32_t> values;
    if (strList == nullptr) return values;
    values.reserve(strList->size());
    // One bad entry throws and the whole result is lost; no entry is skipped.
    for (const std::string& text : *strList) values.push_back(ParseInt32(text));
    return values;
}

std::vector<int32_t> ConventString2IntBySplitSign(std::string_view splitStr, char sign) {
    std::vector<int32_t> values;
    for (;;) {
        const size_t cut = splitStr.find(sign);
        // Without a further sign, cut is npos and substr takes the rest. "3,5" split at ',' gives
        // 3 and 5, but an empty piece, as in "3,,5", "3," or an empty text, makes ParseInt32
        // throw.
        values.push_back(ParseInt32(splitStr.substr(0, cut)));
        if (cut == std::string_view::npos) break;
        splitStr.remove_prefix(cut + 1);
    }
    return values;
}

TextMap String2Map(std::span<const std::string> lines) {
    TextMap map;
    for (const std::string& line : lines) {
        const size_t first = line.find('=');
        if (first == std::string::npos) continue;
        // A second '=' ends the value: "a = b = c" stores "b" under "a", and the rest is ignored.
        const size_t second = line.find('=', first + 1);
        const std::string_view view(line);
        const std::string_view key = Trim(view.substr(0, first));
        const std::string_view value = Trim(view.substr(
            first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
        // For a repeated key the last line wins.
        map.insert_or_assign(std::string(key), std::string(value));
    }
    return map;
}

// Length of the path from currentPos through the points in order. From the origin through (3,0,0)
// and (3,4,0) it is 3 + 4 = 7; an empty list gives 0.
float Vector3ListDistance(std::span<const engine::Vector3> vList, engine::Vector3 currentPos) {
    float distance = 0.0f;
    engine::Vector3 from = currentPos;
    for (const engine::Vector3& point : vList) {
        distance += engine::Vector3::Distance(from, point);
        from = point;
    }
    return distance;
}

engine::Vector3 Vector2ToVector3(engine::Vector2 point) {
    return {point.x, point.y, 0.0f};
}

std::string GetMD5HashFromFile(const std::filesystem::path& filePath) {
    std::string error;
    auto digest = Md5HexOfFile(filePath, error);
    if (!digest) {
        LogError("GetMD5HashFromFile() fail, error: " + error);
        // An empty string is the caller's only sign of failure.
        return {};
    }
    return *digest;
}

// ----- links

namespace {
void OpenLink(const std::string& url) {
    // Checked first, so Device() is not asked for when none is installed.
    if (!Platform::HasDevice()) {
        LogError("link not opened, no device: '" + url + "'");
        return;
    }
    Platform::Device().OpenLink(url);
}
}  // namespace

void OpenOnMarket(std::string_view bundleId) {
    if (bundleId.empty()) {
        LogError("store page not opened: no package id");
        return;
    }
    // A copy, because the id is written into it and the shared links must keep their template.
    std::string link = GetPromotionLinks().marketDetails;
    if (const size_t at = link.find("{0}"); at != std::string::npos) {
        link.replace(at, 3, bundleId);
    } else {
        // A template without a place gets the id at its end.
        link += bundleId;
    }
    OpenLink(link);
}

void JionQQ() {
    const std::string& link = GetPromotionLinks().joinGroup;
    if (link.empty()) {
        LogError("the players' group link is not configured (promotion.joinGroup)");
        return;
    }
    OpenLink(link);
}

}  // namespace zorbel::Util
