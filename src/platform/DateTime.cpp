/*
 * Implements a date-time held as a count of ticks since 0001-01-01 plus a kind, local or UTC.
 * Fields are turned into ticks once, on construction, and worked out again from the ticks by each
 * getter. Arithmetic and conversions saturate and then clamp, so results stay between 0 and
 * kMaxTicks instead of wrapping or failing. The current time and the UTC offset both come from the
 * platform's clock, so a shift applied there reaches everything here.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/Platform.h"

namespace zorbel {
namespace {

using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// Days from 1970-01-01 back to 0001-01-01.
constexpr int64_t kUnixEpochDays = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;

int64_t Clamp(int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
    return ticks;
}

// Saturating addition: the valid range is far inside int64, so saturation only
// has to keep the clamp meaningful.
int64_t AddSaturated(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum can overflow only when both operands have the same sign, so the sign of b tells
        // which end was passed.
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

// Relies on ticks not being negative, so that the division rounds down to the day. chrono counts
// from 1970, hence the subtraction: a dayNumber equal to kUnixEpochDays gives 1970-01-01.
year_month_day CivilDate(int64_t ticks) {
    const int64_t dayNumber = ticks / DateTime::kTicksPerDay;
    return year_month_day{sys_days{days{dayNumber - kUnixEpochDays}}};
}

int64_t TimeOfDay(int64_t ticks) {
    return ticks % DateTime::kTicksPerDay;
}

}  // namespace

std::optional<DateTime> DateTime::FromFields(int y, int m, int d, int hour, int minute, int second,
                                             DateTimeKind kind) {
    // The ranges are checked as ints first, because chrono's month and day hold only small
    // unsigned values and would not reliably keep -1 or 257 invalid.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)},
                              day{static_cast<unsigned>(d)}};
    // Catches days the month does not have: 2023-02-29 is refused, 2024-02-29 passes.
    if (!date.ok()) return std::nullopt;
    const int64_t dayNumber = sys_days{date}.time_since_epoch().count() + kUnixEpochDays;
    // 01:02:03 gives 3600 + 120 + 3 = 3723 seconds.
    const int64_t seconds = hour * 3600LL + minute * 60LL + second;
    return DateTime(dayNumber * kTicksPerDay + seconds * kTicksPerSecond, kind);
}

// Throws on invalid fields; FromFields makes the same checks but returns nothing instead.
DateTime::DateTime(int y, int m, int d, int hour, int minute, int second, DateTimeKind kind) {
    const auto value = FromFields(y, m, d, hour, minute, second, kind);
    if (!value) {
        throw std::out_of_range("not a valid date-time: " + std::to_string(y) + "-" +
                                std::to_string(m) + "-" + std::to_string(d) + " " +
                                std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                                std::to_string(second));
    }
    *this = *value;
}

// Out-of-range ticks are moved to the nearest end, not refused: -5 becomes 0.
DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    return DateTime(Clamp(ticks), kind);
}

DateTime DateTime::Now() {
    return FromTicks(Platform::Clock().LocalTicks(), DateTimeKind::Local);
}

// Derived from the local time, so it needs the clock's offset to match its local ticks.
DateTime DateTime::UtcNow() {
    return Now().ToUniversalTime();
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(ticks_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(ticks_) / (3600 * kTicksPerSecond));
}
int DateTime::Minute() const {
    // At 3723 seconds into the day, 3723 / 60 is 62 whole minutes, and 62 % 60 leaves 2.
    return static_cast<int>(TimeOfDay(ticks_) / (60 * kTicksPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(ticks_) / kTicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(TimeOfDay(ticks_) / kTicksPerMillisecond % 1000);
}

// Midnight of the same day, with the kind kept.
DateTime DateTime::Date() const {
    return DateTime(ticks_ - TimeOfDay(ticks_), kind_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The clock is asked for its offset without a date, so one offset serves past and future dates
    // alike. With 28800 seconds, 20:00 local becomes 12:00 UTC.
    const int64_t offset = Platform::Clock().UtcOffsetSeconds() * kTicksPerSecond;
    return DateTime(Clamp(AddSaturated(ticks_, -offset)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const int64_t offset = Platform::Clock().UtcOffsetSeconds() * kTicksPerSecond;
    // Clamping can make a round trip lossy at the ends: local tick 0 at an offset of 28800 stays 0
    // in UTC and comes back as 08:00.
    return DateTime(Clamp(AddSaturated(ticks_, offset)), DateTimeKind::Local);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(Clamp(AddSaturated(ticks_, ticks)), kind_);
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    int64_t ticks = 0;
    if (__builtin_mul_overflow(seconds, kTicksPerSecond, &ticks)) {
        // The product takes the sign of `seconds`, so saturating by that sign lets AddTicks end at
        // the right limit.
        ticks =
            seconds > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return AddTicks(ticks);
}

}  // namespace zorbel
