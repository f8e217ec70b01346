#pragma once
// The device's local date and time. The game's time base is derived from it:
// 100-nanosecond ticks of the local date-time since 0001-01-01 00:00.
#include <cstdint>

namespace zorbel {

inline constexpr int64_t kTicksPerSecond = 10'000'000;

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    // Local date and time, in 100 ns ticks since 0001-01-01 00:00 (local).
    virtual int64_t LocalTicks() const = 0;
    // Offset of local time from UTC, in seconds (local = UTC + offset).
    virtual int64_t UtcOffsetSeconds() const = 0;
};

// The real clock of the machine, optionally shifted by a number of seconds
// (the command line's --clock-offset and the scripts' clock command).
class SystemClock final : public DeviceClock {
public:
    // The farthest the clock may be shifted either way: 2000 years, which keeps the
    // shifted ticks well inside 64 bits and the date inside the years 1 to 9999.
    static constexpr int64_t kMaxOffsetSeconds = 2000LL * 365 * 86400;

    // `offsetSeconds` must lie within ±kMaxOffsetSeconds (it is clamped to it).
    explicit SystemClock(int64_t offsetSeconds = 0);
    int64_t LocalTicks() const override;
    int64_t UtcOffsetSeconds() const override;
    // False (and no change) when the shift would take the offset beyond the limit.
    bool Shift(int64_t seconds);
    int64_t OffsetSeconds() const { return offsetSeconds_; }

private:
    int64_t offsetSeconds_;
};

}  // namespace zorbel
