/*
 * Checks a date type that holds ticks counted from the start of the year 1 together with a kind,
 * local or UTC. Fields go through the constructor, which throws on an impossible date, or through
 * FromFields, which returns an empty result; tick values and arithmetic that leave the years 1 to
 * 9999 are held at the nearest limit instead. The current time and the UTC offset come from the
 * fixture's fake clock, so a test sets them before it asks for Now or converts.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/DateTime.h"
#include "support/PlatformFixture.h"

namespace zorbel {
namespace {

using DateTimeTest = testing::PlatformFixture;

struct Fields {
    int year, month, day, hour, minute, second;
};

std::string Label(const Fields& f) {
    return std::to_string(f.year) + "-" + std::to_string(f.month) + "-" + std::to_string(f.day) +
           " " + std::to_string(f.hour) + ":" + std::to_string(f.minute) + ":" +
           std::to_string(f.second);
}

// The rows sit on edges: the first and last second, the leap days of 2000 and 2024, and 1 March
// 2100, which would be a day off if 2100 counted as a leap year.
TEST_F(DateTimeTest, FieldsRoundTripThroughTicks) {
    const Fields cases[] = {
        {1, 1, 1, 0, 0, 0},      {1, 12, 31, 23, 59, 59},  {1970, 1, 1, 0, 0, 0},
        {1900, 2, 28, 12, 0, 0}, {2000, 2, 29, 6, 30, 15}, {2024, 2, 29, 23, 59, 59},
        {2026, 3, 14, 10, 0, 0}, {2100, 3, 1, 0, 0, 1},    {9999, 12, 31, 23, 59, 59},
    };
    for (const Fields& f : cases) {
        SCOPED_TRACE(Label(f));
        const DateTime dt(f.year, f.month, f.day, f.hour, f.minute, f.second);
        // Compared with the clock's own figure, since a round trip alone would pass with the same
        // error in both directions.
        EXPECT_EQ(dt.Ticks(),
                  testing::FakeClock::TicksOf(f.year, f.month, f.day, f.hour, f.minute, f.second));
        const DateTime back = DateTime::FromTicks(dt.Ticks());
        EXPECT_EQ(back.Year(), f.year);
        EXPECT_EQ(back.Month(), f.month);
        EXPECT_EQ(back.Day(), f.day);
        EXPECT_EQ(back.Hour(), f.hour);
        EXPECT_EQ(back.Minute(), f.minute);
        EXPECT_EQ(back.Second(), f.second);
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks() + kTicksPerSecond - 1,
              DateTime::kMaxTicks);
}

// Each row breaks one field. 1900 is divisible by 100 but not by 400, so it has no 29 February.
TEST_F(DateTimeTest, FieldsThatNameNoDateAreRefused) {
    const Fields cases[] = {
        {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2023, 2, 29, 0, 0, 0},
        {1900, 2, 29, 0, 0, 0}, {2026, 4, 31, 0, 0, 0}, {2026, 13, 1, 0, 0, 0},
        {2026, 0, 1, 0, 0, 0},  {2026, 1, 0, 0, 0, 0},  {2026, 1, 1, 24, 0, 0},
        {2026, 1, 1, 0, 60, 0}, {2026, 1, 1, 0, 0, 60}, {2026, 1, 1, -1, 0, 0},
    };
    for (const Fields& f : cases) {
        SCOPED_TRACE(Label(f));
        EXPECT_FALSE(DateTime::FromFields(f.year, f.month, f.day, f.hour, f.minute, f.second));
        EXPECT_THROW(DateTime(f.year, f.month, f.day, f.hour, f.minute, f.second),
                     std::out_of_range);
    }
}

TEST_F(DateTimeTest, SubSecondPartsAndDate) {
    // The extra 4567 ticks are less than a millisecond and must not raise the 123.
    const DateTime dt = DateTime::FromTicks(DateTime(2026, 3, 14, 10, 20, 30).Ticks() +
                                            123 * DateTime::kTicksPerMillisecond + 4567);
    EXPECT_EQ(dt.Second(), 30);
    EXPECT_EQ(dt.Millisecond(), 123);
    EXPECT_EQ(dt.Date(), DateTime(2026, 3, 14));
}

TEST_F(DateTimeTest, NowIsTheClocksLocalTime) {
    clock.SetTicks(testing::FakeClock::TicksOf(2026, 7, 1, 8, 15, 0));
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    // Equality ignores the kind, which is why Kind is checked on its own.
    EXPECT_EQ(now, DateTime(2026, 7, 1, 8, 15, 0));
}

TEST_F(DateTimeTest, ConversionsApplyTheUtcOffset) {
    clock.SetUtcOffsetSeconds(8 * 3600);  // local = UTC + 8 h
    const DateTime local(2026, 1, 1, 3, 0, 0, DateTimeKind::Local);
    const DateTime utc = local.ToUniversalTime();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    // Taking 8 hours from 03:00 crosses the day, the month and the year.
    EXPECT_EQ(utc, DateTime(2025, 12, 31, 19, 0, 0));
    EXPECT_EQ(utc.ToLocalTime(), local);
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    // A value already of the wanted kind is not shifted again.
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToLocalTime(), local);

    clock.SetUtcOffsetSeconds(-5 * 3600);
    EXPECT_EQ(DateTime::UtcNow(), DateTime::Now().AddSeconds(5 * 3600));
}

TEST_F(DateTimeTest, ResultsStayInsideTheValidYears) {
    clock.SetUtcOffsetSeconds(3600);
    EXPECT_EQ(DateTime(1, 1, 1).ToUniversalTime().Ticks(), 0);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 30, 0, DateTimeKind::Utc).ToLocalTime().Ticks(),
              DateTime::kMaxTicks);
    EXPECT_EQ(DateTime::FromTicks(-1).Ticks(), 0);
    EXPECT_EQ(DateTime::FromTicks(INT64_MAX).Ticks(), DateTime::kMaxTicks);
    // Seconds become ticks by a large factor, so the limit must act before that product overflows.
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(INT64_MAX).Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(INT64_MIN).Ticks(), 0);
}

}  // namespace
}  // namespace zorbel
