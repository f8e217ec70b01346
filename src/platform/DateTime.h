#pragma once
// A calendar date and time as 100-nanosecond ticks since 0001-01-01 00:00
// (proleptic Gregorian calendar), either in local time or in UTC. Years run from
// 1 to 9999; results that would leave that range are clamped to its ends.
#include <compare>
#include <cstdint>
#include <optional>

#include "platform/DeviceClock.h"

namespace zorbel {

enum class DateTimeKind { Local, Utc };

class DateTime {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;
    // Ticks at 1970-01-01 00:00.
    static constexpr int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

    // 0001-01-01 00:00 local.
    constexpr DateTime() = default;

    // The fields must name a real date and time of years 1..9999; otherwise
    // std::out_of_range is thrown. Use FromFields where the fields come from outside.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Local);

    // Empty when the fields do not name a real date and time.
    static std::optional<DateTime> FromFields(int year, int month, int day, int hour = 0,
                                              int minute = 0, int second = 0,
                                              DateTimeKind kind = DateTimeKind::Local);

    // Ticks outside 0..kMaxTicks are clamped.
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Local);

    // The device's current local date-time, and the same moment in UTC.
    static DateTime Now();
    static DateTime UtcNow();

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    // Midnight at the start of the same day, same kind.
    DateTime Date() const;

    // Conversions use the device clock's current UTC offset; a value already of
    // the wanted kind is returned as it is.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Clamped to the valid range.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(int64_t seconds) const;

    // Compares the tick counts only, whatever the kinds.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks_ <=> b.ticks_;
    }

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Local;
};

}  // namespace zorbel
