/*
 * Computes local time as ticks from the system's UTC clock, the time zone offset and an adjustable
 * shift. The constructor clamps the shift and Shift refuses to pass the same limit, so LocalTicks
 * can rely on its range.
 */
#include "platform/DeviceClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace zorbel {
namespace {

// Ticks between 0001-01-01 and 1970-01-01 (719162 days).
constexpr int64_t kUnixEpochTicks = 719162LL * 86400LL * kTicksPerSecond;

int64_t LocalOffsetAt(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace

SystemClock::SystemClock(int64_t offsetSeconds)
    : offsetSeconds_(std::clamp(offsetSeconds, -kMaxOffsetSeconds, kMaxOffsetSeconds)) {}

bool SystemClock::Shift(int64_t seconds) {
    int64_t shifted = 0;
    // The overflow test comes first, since a wrapped sum could land back inside the limits.
    if (__builtin_add_overflow(offsetSeconds_, seconds, &shifted)) return false;
    if (shifted > kMaxOffsetSeconds || shifted < -kMaxOffsetSeconds) return false;
    offsetSeconds_ = shifted;
    return true;
}

int64_t SystemClock::LocalTicks() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const int64_t unixTicks =
        duration_cast<duration<int64_t, std::ratio<1, kTicksPerSecond>>>(now.time_since_epoch())
            .count();
    const std::time_t seconds = system_clock::to_time_t(now);
    // At UTC+1 with a shift of 60, this adds 3660 seconds' worth of ticks to the UTC count.
    return kUnixEpochTicks + unixTicks +
           (LocalOffsetAt(seconds) + offsetSeconds_) * kTicksPerSecond;
}

int64_t SystemClock::UtcOffsetSeconds() const {
    // The shift is left out here, and the zone offset is the one in force at the real current
    // time.
    return LocalOffsetAt(std::time(nullptr));
}

}  // namespace zorbel
