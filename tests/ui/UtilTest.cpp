/*
 * Tests the general Util helpers: time conversion and formatting, first-entry checks, random
 * choice and membership, text parsing, path length and file digests. The fixture supplies a
 * settable clock, a key-value store, a scripted random source and the captured error lines, so
 * each result follows from values the test sets itself. The failure style differs by helper:
 * parsing and random choice throw, while date and file problems are logged and answered with a
 * fallback value. A second fixture gives the digest tests a folder on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Md5.h"
#include "support/PlatformFixture.h"
#include "ui/Util.h"

namespace zorbel {
namespace {

using testing::FakeClock;

class UtilTest : public testing::PlatformFixture {};

// --- Time -----------------------------------------------------------------------

TEST_F(UtilTest, SecondTimeCountsWholeSecondsFromTheYearOne) {
    // The first day of year 1 is the zero point, so the result is simply whole days times 86400
    // plus the time of day.
    EXPECT_EQ(Util::DateTime2SecondTime(DateTime(1, 1, 1)), 0);
    EXPECT_EQ(Util::DateTime2SecondTime(DateTime(1, 1, 2)), 86400);
    // Truncated, not rounded.
    EXPECT_EQ(Util::DateTime2SecondTime(DateTime::FromTicks(86400 * kTicksPerSecond + 9'999'999)),
              86400);
    // 719162 days lie between the start of year 1 and the Unix epoch.
    EXPECT_EQ(Util::DateTime2SecondTime(DateTime(1970, 1, 1)), 719162LL * 86400);

    // A tick is 100 nanoseconds, so 5,000,000 ticks put the clock half a second past 10:00:00.
    // That half must be dropped now and again after the 90 second step.
    clock.SetTicks(FakeClock::TicksOf(2026, 3, 14, 10, 0, 0) + 5'000'000);
    EXPECT_EQ(Util::NowSeconds(), FakeClock::TicksOf(2026, 3, 14, 10, 0, 0) / kTicksPerSecond);
    clock.AdvanceSeconds(90);
    EXPECT_EQ(Util::NowSeconds(), FakeClock::TicksOf(2026, 3, 14, 10, 1, 30) / kTicksPerSecond);
}

TEST_F(UtilTest, MescIsUnixMillisecondsOfTheUtcMoment) {
    EXPECT_EQ(Util::DateTime2Mesc(DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc)), 1000);
    // Moments before the epoch give negative results: one second earlier is -1000.
    EXPECT_EQ(Util::DateTime2Mesc(DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc)), -1000);
    EXPECT_EQ(Util::DateTime2Mesc(DateTime(2026, 3, 14, 10, 0, 0, DateTimeKind::Utc)),
              1773482400000LL);

    // A local date-time is converted to UTC first.
    clock.SetUtcOffsetSeconds(8 * 3600);
    // At eight hours ahead of UTC, 08:00:01 local is 00:00:01 UTC, hence 1000. The same reading
    // marked Utc on the next line is not shifted and gives 28801 seconds, or 28,801,000
    // milliseconds.
    EXPECT_EQ(Util::DateTime2Mesc(DateTime(1970, 1, 1, 8, 0, 1, DateTimeKind::Local)), 1000);
    EXPECT_EQ(Util::DateTime2Mesc(DateTime(1970, 1, 1, 8, 0, 1, DateTimeKind::Utc)),
              (8 * 3600 + 1) * 1000LL);
}

TEST_F(UtilTest, MescRoundsHalvesToEven) {
    struct Case {
        int64_t ticksFromEpoch;
        int64_t msec;
    };
    // One millisecond is 10,000 ticks, so 5,000 is an exact half. Halves go to the even neighbour:
    // 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and 3.5 gives 4. One tick past a half, as in 5,001,
    // rounds away normally, and negative values mirror the positive ones.
    const Case cases[] = {
        {4'999, 0},  {5'000, 0},  {5'001, 1},   {15'000, 2},   {25'000, 2},   {35'000, 4},
        {-4'999, 0}, {-5'000, 0}, {-5'001, -1}, {-15'000, -2}, {-25'000, -2}, {19'999, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticksFromEpoch);
        const DateTime dt =
            DateTime::FromTicks(DateTime::kUnixEpochTicks + c.ticksFromEpoch, DateTimeKind::Utc);
        EXPECT_EQ(Util::DateTime2Mesc(dt), c.msec);
    }
}

TEST_F(UtilTest, Msec2DateTimeGivesTheLocalDateTime) {
    clock.SetUtcOffsetSeconds(3600);
    const DateTime dt = Util::Msec2DateTime(1000);
    EXPECT_EQ(dt.Kind(), DateTimeKind::Local);
    // 1000 milliseconds is 00:00:01 UTC, which the one hour offset turns into 01:00:01 local time.
    EXPECT_EQ(dt, DateTime(1970, 1, 1, 1, 0, 1));

    // Round trips up to the ends of the range. The smallest value is the start of year 1 in UTC.
    // The largest lies one hour before the end of year 9999 in UTC, because the offset of one hour
    // then puts the local time on the very last millisecond.
    for (int64_t t : {0LL, 1LL, -1LL, 1773482400123LL, -62135596800000LL, 253402297199999LL}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Util::DateTime2Mesc(Util::Msec2DateTime(t)), t);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(UtilTest, Msec2DateTimeBeyondTheValidYearsIsLoggedAndClamped) {
    // The clamp lands on a whole millisecond: with 10,000 ticks in each, the last one begins 9,999
    // ticks before kMaxTicks.
    EXPECT_EQ(Util::Msec2DateTime(INT64_MAX).Ticks(), DateTime::kMaxTicks - 9'999);
    EXPECT_EQ(Util::Msec2DateTime(INT64_MIN).Ticks(), 0);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(UtilTest, DateTimeLimitComparesWithTodaysLocalDate) {
    // Midnight is the earliest moment of the day, so the true case for 14 March shows that a limit
    // is reached as soon as its own day begins.
    clock.SetTicks(FakeClock::TicksOf(2026, 3, 14, 0, 0, 0));
    struct Case {
        int year, month, day;
        bool reached;
    };
    // Dates are compared as a whole, not part by part: 31 December 2025 is reached although its
    // month and day are both larger than today's.
    const Case cases[] = {
        {2026, 3, 14, true},  {2026, 3, 13, true}, {2025, 12, 31, true}, {1, 1, 1, true},
        {2026, 3, 15, false}, {2026, 4, 1, false}, {2027, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        EXPECT_EQ(Util::DateTimeLimit(c.year, c.month, c.day), c.reached);
    }
    EXPECT_TRUE(errors.empty());

    // 30 February does not exist. It is logged and answered as not reached, rather than thrown at
    // the caller.
    EXPECT_FALSE(Util::DateTimeLimit(2026, 2, 30));
    EXPECT_EQ(errors.size(), 1u);
}

// --- Texts ----------------------------------------------------------------------

TEST_F(UtilTest, NumFormattingPadsToTwoDigits) {
    // Padding counts digits and leaves the sign out, so -7 becomes "-07". The smallest 64-bit
    // value is included because its positive counterpart does not fit the type, so flipping the
    // sign in place would overflow.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "00"},
        {7, "07"},
        {10, "10"},
        {59, "59"},
        {123, "123"},
        {-7, "-07"},
        {INT64_MIN, "-9223372036854775808"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(Util::NumFormatting(num), text) << num;
}

TEST_F(UtilTest, GetStringByTimeShowsMinutesBelowAnHourAndHoursFromThen) {
    // 3599 is the last value shown as minutes and seconds; 3600 brings in the hours part. Hours do
    // not roll over into days: 360000 / 3600 gives 100.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "00:00"},        {5, "00:05"},        {59, "00:59"},         {60, "01:00"},
        {61, "01:01"},       {3599, "59:59"},     {3600, "01:00:00"},    {3661, "01:01:01"},
        {86399, "23:59:59"}, {86400, "24:00:00"}, {360000, "100:00:00"},
    };
    for (const auto& [sec, text] : cases) EXPECT_EQ(Util::GetStringByTime(sec), text) << sec;
}

// --- First-entry checks ---------------------------------------------------------

TEST_F(UtilTest, TodayFirstEnterIsTrueOncePerLocalDay) {
    clock.SetTicks(FakeClock::TicksOf(2026, 3, 14, 23, 59, 58));
    // The call that answers true also stores today's date in three keys, so asking uses up the
    // answer: a second caller on the same day gets false.
    EXPECT_TRUE(Util::IsTodayFirstEnterGame());
    EXPECT_EQ(store.GetInt("lastEnterYear", 0), 2026);
    EXPECT_EQ(store.GetInt("lastEnterMonth", 0), 3);
    EXPECT_EQ(store.GetInt("lastEnterDay", 0), 14);
    clock.AdvanceSeconds(1);
    EXPECT_FALSE(Util::IsTodayFirstEnterGame());

    clock.AdvanceSeconds(1);  // local midnight
    EXPECT_TRUE(Util::IsTodayFirstEnterGame());
    EXPECT_FALSE(Util::IsTodayFirstEnterGame());
    EXPECT_EQ(store.GetInt("lastEnterDay", 0), 15);

    // The UTC offset plays no part: the day is the local one.
    clock.SetUtcOffsetSeconds(-10 * 3600);
    EXPECT_FALSE(Util::IsTodayFirstEnterGame());
}

TEST_F(UtilTest, TodayFirstEnterComparesTheWholeDate) {
    // Same day and month of another year, and a clock set back, are new days too.
    store.SetInt("lastEnterYear", 2025);
    store.SetInt("lastEnterMonth", 3);
    store.SetInt("lastEnterDay", 14);
    clock.SetTicks(FakeClock::TicksOf(2026, 3, 14, 12));
    // Only the year differs from the stored date here. The next two calls vary the day backwards
    // and then the month alone, so leaving any part out of the comparison would fail one of them.
    EXPECT_TRUE(Util::IsTodayFirstEnterGame());
    clock.SetTicks(FakeClock::TicksOf(2026, 3, 13, 12));
    EXPECT_TRUE(Util::IsTodayFirstEnterGame());
    clock.SetTicks(FakeClock::TicksOf(2026, 4, 13, 12));
    EXPECT_TRUE(Util::IsTodayFirstEnterGame());
}

TEST_F(UtilTest, FirstEnterIsTrueOnlyOnce) {
    EXPECT_TRUE(Util::IsFirstEnterGame());
    // The first call writes the flag itself, so this check too can be asked successfully just
    // once.
    EXPECT_EQ(store.GetInt("IsFirstEnterGame", 0), 1);
    EXPECT_FALSE(Util::IsFirstEnterGame());

    store.SetInt("IsFirstEnterGame", 0);
    EXPECT_TRUE(Util::IsFirstEnterGame());
    // Both 0 and -3 count as not entered yet, so the test is for a positive value and not merely
    // for a nonzero one. The 7 below counts as entered and is left as stored.
    store.SetInt("IsFirstEnterGame", -3);
    EXPECT_TRUE(Util::IsFirstEnterGame());
    store.SetInt("IsFirstEnterGame", 7);
    EXPECT_FALSE(Util::IsFirstEnterGame());
    EXPECT_EQ(store.GetInt("IsFirstEnterGame", 0), 7);
}

// --- Collections ----------------------------------------------------------------

TEST_F(UtilTest, RandomValueUsesTheWholeIndexRange) {
    const std::vector<std::string> names = {"a", "b", "c", "d"};
    random.Push(2);
    EXPECT_EQ(Util::GetRandomValueInArray(names), "c");
    random.Push(0);
    EXPECT_EQ(Util::GetRandomValueInArray(names), "a");
    // The fake clamps into the asked range, so the ends show the bounds passed.
    random.Push(1000);
    EXPECT_EQ(Util::GetRandomValueInArray(names), "d");

    const std::array<int, 1> single = {42};
    random.Push(5);
    EXPECT_EQ(Util::GetRandomValueInArray(single), 42);
}

TEST_F(UtilTest, RandomValueOfAnEmptyArrayThrows) {
    // An empty array has no valid index, so it must be refused instead of drawing from an empty
    // range.
    const std::vector<int> empty;
    EXPECT_THROW(Util::GetRandomValueInArray(empty), std::out_of_range);
    // Callers may catch every failure of the helpers as one kind.
    EXPECT_THROW(Util::GetRandomValueInArray(empty), std::logic_error);
}

TEST_F(UtilTest, IntExistenceInArraysAndLists) {
    // Holds a negative and a repeated value, neither of which may disturb the search.
    const std::vector<int32_t> list = {3, -1, 7, 7};
    for (int32_t v : {3, -1, 7}) {
        EXPECT_TRUE(Util::IsIntExistArray(v, list)) << v;
        EXPECT_TRUE(Util::IsIntExistIntList(v, &list)) << v;
    }
    for (int32_t v : {0, 1, 8}) {
        EXPECT_FALSE(Util::IsIntExistArray(v, list)) << v;
        EXPECT_FALSE(Util::IsIntExistIntList(v, &list)) << v;
    }
    const std::vector<int32_t> empty;
    EXPECT_FALSE(Util::IsIntExistArray(0, {}));
    EXPECT_FALSE(Util::IsIntExistIntList(0, &empty));
    // The list form takes a pointer, and null is treated like an empty list.
    EXPECT_FALSE(Util::IsIntExistIntList(0, nullptr));
}

// --- Text conversions -----------------------------------------------------------

TEST_F(UtilTest, SplitSignConversionParsesEveryPiece) {
    // Spaces around a piece and a leading plus sign are accepted.
    EXPECT_EQ(Util::ConventString2IntBySplitSign("1,-2, 3 ,+4", ','),
              (std::vector<int32_t>{1, -2, 3, 4}));
    EXPECT_EQ(Util::ConventString2IntBySplitSign("42", ','), (std::vector<int32_t>{42}));
    // The separator is the caller's choice. Both ends of the 32-bit range must parse, and 007 is
    // read as decimal 7.
    EXPECT_EQ(Util::ConventString2IntBySplitSign("-2147483648|2147483647|007", '|'),
              (std::vector<int32_t>{INT32_MIN, INT32_MAX, 7}));
}

TEST_F(UtilTest, TextsThatAreNotIntegersThrow) {
    // Empty pieces are errors and are not skipped, so a leading, trailing or doubled separator
    // fails. Pieces such as "1.5", "1 2" and "1e3" start with a valid number and check that the
    // whole piece has to be consumed.
    const char* notIntegers[] = {"",  "1,,2", "1,",  ",1",   "a",   "1,a", "1.5",
                                 "+", "-",    "1 2", "0x10", "--1", "1e3"};
    for (const char* text : notIntegers) {
        EXPECT_THROW(Util::ConventString2IntBySplitSign(text, ','), std::invalid_argument) << text;
    }
    // Well-formed numbers outside 32 bits get their own exception type. The first two are one step
    // past each end.
    const char* tooLarge[] = {"2147483648", "-2147483649", "99999999999999999999999"};
    for (const char* text : tooLarge) {
        EXPECT_THROW(Util::ConventString2IntBySplitSign(text, ','), std::out_of_range) << text;
    }
}

TEST_F(UtilTest, StringListConversion) {
    // Trimming covers tabs and line feeds as well as spaces.
    const std::vector<std::string> texts = {"5", " -6 ", "+7", "\t0\n"};
    EXPECT_EQ(Util::ConventStringList2IntList(&texts), (std::vector<int32_t>{5, -6, 7, 0}));
    EXPECT_TRUE(Util::ConventStringList2IntList(nullptr).empty());

    const std::vector<std::string> bad = {"1", "two"};
    // One bad entry fails the whole call; the caller does not receive the 1 that was already
    // valid.
    EXPECT_THROW(Util::ConventStringList2IntList(&bad), std::invalid_argument);
}

TEST_F(UtilTest, String2MapKeepsTrimmedFirstTwoPieces) {
    const std::vector<std::string> lines = {
        "title=Zorbel",
        "  spaced \t=\t value with spaces  ",
        "key=value=more=text",
        "no separator here",
        "",
        "title=Later wins",
        "=empty key",
        "emptyValue=",
        "doubled==x",
        "\xE3\x80\x80wide\xE3\x80\x80=\xC2\xA0\xE5\x86\x9C\xE5\x9C\xBA\xE3\x80\x80",
        "tip_1=\xE9\x87\x91\xE5\xB8\x81\xE4\xB8\x8D\xE8\xB6\xB3",
    };
    // Each line is cut at every equals sign and the first two pieces are kept, so "doubled==x" has
    // an empty value and the x is lost. Lines without a separator add nothing, an empty key is a
    // valid key, and a repeated key takes the later value. The line with "wide" shows that
    // trimming is not limited to ASCII blanks.
    const Util::TextMap expected = {
        {"title", "Later wins"},
        {"spaced", "value with spaces"},
        {"key", "value"},
        {"", "empty key"},
        {"emptyValue", ""},
        {"doubled", ""},
        {"wide", "\xE5\x86\x9C\xE5\x9C\xBA"},
        {"tip_1", "\xE9\x87\x91\xE5\xB8\x81\xE4\xB8\x8D\xE8\xB6\xB3"},
    };
    EXPECT_EQ(Util::String2Map(lines), expected);
    EXPECT_TRUE(Util::String2Map({}).empty());
}

// --- Vectors --------------------------------------------------------------------

TEST_F(UtilTest, PathDistanceRunsFromTheCurrentPositionThroughEveryPoint) {
    using engine::Vector3;
    const std::vector<Vector3> path = {{3, 4, 0}, {3, 4, 12}, {0, 0, 12}};
    // The legs are 5 from the start to the first point, 12 along z, then 5 back across x and y.
    // Starting on the first point instead makes the first leg zero.
    EXPECT_FLOAT_EQ(Util::Vector3ListDistance(path, {0, 0, 0}), 5.0f + 12.0f + 5.0f);
    EXPECT_FLOAT_EQ(Util::Vector3ListDistance(path, {3, 4, 0}), 12.0f + 5.0f);
    EXPECT_FLOAT_EQ(Util::Vector3ListDistance({}, {1, 2, 3}), 0.0f);
    EXPECT_EQ(Util::Vector2ToVector3({1.5f, -2.0f}), Vector3(1.5f, -2.0f, 0.0f));
}

// --- Files ----------------------------------------------------------------------

class Md5FileTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The process id and the test name keep runs that happen at the same time from sharing a
        // folder and deleting each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("zorbel-md5-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        PlatformFixture::TearDown();
    }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const auto path = dir / name;
        // Binary mode keeps the bytes exactly as given, since the digest depends on each one. The
        // temporary stream closes at the end of this statement, so the file is complete before its
        // path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir;
};

TEST_F(Md5FileTest, DigestOfKnownFiles) {
    EXPECT_EQ(Util::GetMD5HashFromFile(Write("abc.txt", "abc")),
              "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Util::GetMD5HashFromFile(Write("empty.txt", "")), "d41d8cd98f00b204e9800998ecf8427e");
    // Larger than one read buffer.
    EXPECT_EQ(Util::GetMD5HashFromFile(Write("million.txt", std::string(1'000'000, 'a'))),
              "7707d6ae4e027c70eea2a935c2296f21");
    // Hashing the text in memory must agree with hashing a file of the same content.
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(errors.empty());
}

TEST_F(Md5FileTest, UnreadableFileGivesEmptyTextAndOneLogLine) {
    const auto missing = dir / "missing.bin";
    EXPECT_EQ(Util::GetMD5HashFromFile(missing), "");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(missing.string()), std::string::npos) << errors[0];

    // A folder can exist and still not be readable as a file, so checking existence alone would
    // not be enough; this adds the second log line.
    EXPECT_EQ(Util::GetMD5HashFromFile(dir), "");  // a folder is not a file
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace zorbel
