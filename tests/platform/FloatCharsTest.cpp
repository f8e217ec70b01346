// The portable float text conversions stand in for std::from_chars / std::to_chars in the
// browser build: here (desktop) they are held to the standard ones, case by case; under node
// the same cases check them against the results the desktop gives.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "platform/FloatChars.h"

namespace zorbel {
namespace {

struct Parsed {
    bool ok = false;
    size_t used = 0;  // characters read
    double value = -1;
};

Parsed ParsePortable(std::string_view s) {
    Parsed p;
    const auto [ptr, ec] = portable::FromChars(s.data(), s.data() + s.size(), p.value);
    p.ok = ec == std::errc();
    p.used = static_cast<size_t>(ptr - s.data());
    return p;
}

// text, whether it reads, characters read, value (when read)
struct ParseCase {
    const char* text;
    bool ok;
    size_t used;
    double value;
};

const ParseCase kParseCases[] = {
    {"0", true, 1, 0},
    {"12.5", true, 4, 12.5},
    {"-3", true, 2, -3},
    {".5", true, 2, 0.5},
    {"5.", true, 2, 5},
    {"1e3", true, 3, 1000},
    {"1E-2", true, 4, 0.01},
    {"2e", true, 1, 2},  // an exponent without digits is not read
    {"2e+", true, 1, 2},
    {"0x10", true, 1, 0},  // no hexadecimal: "0" then a stop
    {"7abc", true, 1, 7},
    {"+1", false, 0, -1},  // no plus sign
    {" 1", false, 0, -1},  // no leading space
    {"", false, 0, -1},
    {".", false, 0, -1},
    {"-", false, 0, -1},
    {"e5", false, 0, -1},
    {"1e400", false, 5, -1},  // out of range: value untouched
    {"123456789012345678901234567890", true, 30, 123456789012345678901234567890.0},
};

TEST(FloatCharsTest, ReadsAsTheStandardDoes) {
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.text);
        const Parsed p = ParsePortable(c.text);
        EXPECT_EQ(p.ok, c.ok);
        EXPECT_EQ(p.used, c.used);
        EXPECT_EQ(p.value, c.value);
#ifndef __EMSCRIPTEN__
        double standard = -1;
        const std::string_view s = c.text;
        const auto [ptr, ec] =
            std::from_chars(s.data(), s.data() + s.size(), standard, std::chars_format::general);
        EXPECT_EQ(p.ok, ec == std::errc());
        EXPECT_EQ(p.used, static_cast<size_t>(ptr - s.data()));
        EXPECT_EQ(p.value, standard);
#endif
    }
}

TEST(FloatCharsTest, ReadsInfinityAndNan) {
    EXPECT_TRUE(std::isinf(ParsePortable("inf").value));
    EXPECT_EQ(ParsePortable("-Infinity").used, 9u);
    EXPECT_TRUE(std::isnan(ParsePortable("nan").value));
    EXPECT_EQ(ParsePortable("nan(1)").used, 6u);
    EXPECT_EQ(ParsePortable("nan(").used, 3u);
}

TEST(FloatCharsTest, ReadsFloatsRoundedAsFloats) {
    float v = 0;
    const std::string_view s = "0.1";
    ASSERT_EQ(portable::FromChars(s.data(), s.data() + s.size(), v).ec, std::errc());
    EXPECT_EQ(v, 0.1f);
}

std::string Fixed2(double v) {
    char buf[64];
    return std::string(buf, portable::ToCharsFixed(buf, buf + sizeof buf, v, 2).ptr);
}

std::string Shortest(double v) {
    char buf[64];
    return std::string(buf, portable::ToCharsShortest(buf, buf + sizeof buf, v).ptr);
}

TEST(FloatCharsTest, WritesAsTheStandardDoes) {
    const struct {
        double value;
        const char* fixed2;
        const char* shortest;
    } cases[] = {
        {0, "0.00", "0"},
        {-0.0, "-0.00", "-0"},
        {0.5, "0.50", "0.5"},
        {3, "3.00", "3"},
        {1.005, "1.00", "1.005"},  // the binary value is below 1.005
        {2.675, "2.67", "2.675"},
        {0.125, "0.12", "0.125"},  // an exact half rounds to even
        {100, "100.00", "100"},
        {123456.789, "123456.79", "123456.789"},
        {1e21, "1000000000000000000000.00", "1e+21"},
        {1e-7, "0.00", "1e-07"},
        {0.0001, "0.00", "1e-04"},  // shorter than 0.0001
        {0.001, "0.00", "0.001"},
        {2.0 / 3.0 * 1e18, "666666666666666624.00", "666666666666666624"},  // exact digits
        {0.1 + 0.2, "0.30", "0.30000000000000004"},
        {-12.5, "-12.50", "-12.5"},
        {5.6, "5.60", "5.6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shortest);
        EXPECT_EQ(Fixed2(c.value), c.fixed2);
        EXPECT_EQ(Shortest(c.value), c.shortest);
#ifndef __EMSCRIPTEN__
        char buf[64];
        EXPECT_EQ(
            Fixed2(c.value),
            std::string(
                buf,
                std::to_chars(buf, buf + sizeof buf, c.value, std::chars_format::fixed, 2).ptr));
        EXPECT_EQ(Shortest(c.value),
                  std::string(buf, std::to_chars(buf, buf + sizeof buf, c.value).ptr));
#endif
    }
}

#ifndef __EMSCRIPTEN__
TEST(FloatCharsTest, ShortestMatchesTheStandardOverManyValues) {
    // Values of every size, including ones whose shortest forms tie in length.
    for (int e = -30; e <= 30; ++e) {
        for (double m : {1.0, 1.5, 2.0 / 3.0, 9.999999, 123.456, 7e-3}) {
            const double v = m * std::pow(10.0, e);
            char buf[64];
            SCOPED_TRACE(v);
            EXPECT_EQ(Shortest(v), std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr));
        }
    }
}
#endif

TEST(FloatCharsTest, ReportsATooSmallBuffer) {
    char buf[3];
    EXPECT_EQ(portable::ToCharsFixed(buf, buf + sizeof buf, 123.0, 2).ec,
              std::errc::value_too_large);
    EXPECT_EQ(portable::ToCharsShortest(buf, buf + sizeof buf, 0.125).ec,
              std::errc::value_too_large);
}

}  // namespace
}  // namespace zorbel
