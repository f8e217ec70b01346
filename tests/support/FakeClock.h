#pragma once
// A device clock that only moves when the test moves it.
#include "platform/DeviceClock.h"

namespace zorbel::testing {

class FakeClock final : public DeviceClock {
public:
    // Default start: 2026-03-14 10:00:00 local.
    explicit FakeClock(int64_t localTicks = DefaultStart()) : ticks_(localTicks) {}

    int64_t LocalTicks() const override { return ticks_; }
    int64_t UtcOffsetSeconds() const override { return utcOffset_; }

    void AdvanceSeconds(int64_t seconds) { ticks_ += seconds * kTicksPerSecond; }
    void SetTicks(int64_t ticks) { ticks_ = ticks; }
    void SetUtcOffsetSeconds(int64_t offset) { utcOffset_ = offset; }
    int64_t Seconds() const { return ticks_ / kTicksPerSecond; }

    // Ticks of a local date-time (proleptic Gregorian calendar, days since 0001-01-01).
    static constexpr int64_t TicksOf(int year, int month, int day, int hour = 0, int minute = 0,
                                     int second = 0) {
        return (DaysFromCivil(year, month, day) * 86400LL + hour * 3600LL + minute * 60LL +
                second) *
               kTicksPerSecond;
    }
    static constexpr int64_t DefaultStart() { return TicksOf(2026, 3, 14, 10, 0, 0); }

private:
    static constexpr int64_t DaysFromCivil(int y, int m, int d) {
        // Days since 0001-01-01 of a Gregorian date.
        y -= m <= 2;
        const int64_t era = (y >= 0 ? y : y - 399) / 400;
        const int64_t yoe = y - era * 400;
        const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 306;
    }

    int64_t ticks_;
    int64_t utcOffset_ = 0;
};

}  // namespace zorbel::testing
