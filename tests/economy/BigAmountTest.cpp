/*
 * Checks amounts kept as a coefficient and a magnitude, where each step of magnitude is a factor
 * of 1000. Tables pin exact results for writing, parsing, comparing, calculating and converting to
 * double, and seeded random runs check the same rules over wide ranges. Saves hold the text form,
 * so ToString and TryParse are tested apart and then as a round trip, where a second save and load
 * must change nothing. Parsing reads the number as a float, which is why many expected
 * coefficients pass through Stored.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "economy/BigAmount.h"

namespace zorbel {
namespace {

// The usable magnitudes run from -kTop to kTop. kBottom lies one below that range and stands for
// no amount: constructing with it gives zero.
constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();

std::string Show(const BigAmount& a) {
    char buf[64];
    // Seventeen significant digits tell any two doubles apart, so a failure message shows even a
    // difference in the last bit.
    std::snprintf(buf, sizeof(buf), "(%.17g, %d)", a.coefficient, a.magnitude);
    return buf;
}

// Coefficient as a loaded amount holds it: read as a float, then widened.
double Stored(float f) {
    // For example 1.15f widens to about 1.14999998, not 1.15. A plain cut to hundredths would
    // write that as 1.14 and lose a little more at each save.
    return static_cast<double>(f);
}

// ToString has two ways of shortening: plain coins are rounded to hundredths, while amounts with a
// suffix are cut. So 999.996 coins become "1000.00", but 1.999 at magnitude 2 becomes "1.99M".
TEST(BigAmountTest, TextForm) {
    struct Case {
        BigAmount amount;
        const char* text;
    };
    // The magnitude in a row can be worked out from the power of ten: 1e15 is 1000 to the 5th,
    // named a, and 1e93 is 1000 to the 31st, named aa. An amount under 1 moves down a step, so
    // 0.015 at magnitude 3 is 15 at magnitude 2, "15M".
    const Case cases[] = {
        // Magnitude 0: two decimals, rounded.
        {BigAmount::Zero(), "0.00"},
        {BigAmount(5.6), "5.60"},
        {BigAmount(999.99), "999.99"},
        {BigAmount(999.994), "999.99"},
        {BigAmount(999.996), "1000.00"},
        {BigAmount(-5.6), "-5.60"},
        // Magnitude 1 below one thousand coins: plain coins, no suffix.
        {BigAmount(0.5, 1), "500.00"},
        {BigAmount(0.0123456, 1), "12.35"},
        {BigAmount(-0.5, 1), "-500.00"},
        // Negative thousands keep their suffix: as plain coins they would need more
        // digits than a stored amount reads back ("-722.22K" came back as -722220).
        {BigAmount(-5, 1), "-5K"},
        {BigAmount(-722.22, 1), "-722.22K"},
        // Integer part, cut hundredths when not 00, magnitude name.
        {BigAmount(1000), "1K"},
        {BigAmount(1500), "1.50K"},
        {BigAmount(1e6), "1M"},
        {BigAmount(1e15), "1a"},
        {BigAmount(1e93), "1aa"},
        {BigAmount(8, 1), "8K"},
        {BigAmount(1.5, 1), "1.50K"},
        {BigAmount(1.999, 2), "1.99M"},
        {BigAmount(12, 2), "12M"},
        {BigAmount(3.8, 3), "3.80B"},
        {BigAmount(62.1, 4), "62.10T"},
        {BigAmount(621, 7), "621c"},
        {BigAmount(6.21, 11), "6.21g"},
        {BigAmount(1.05, 31), "1.05aa"},
        // Under 1 of a magnitude: one magnitude lower, so no coins are lost in the store.
        {BigAmount(0.05, 2), "50K"},
        {BigAmount(0.97185, 3), "971.85M"},
        {BigAmount(0.015, 3), "15M"},
        {BigAmount(999.999, 5), "999.99a"},
        // A float read of 999999999999 lands a hair under 1000B: shown as the 1T it is.
        {BigAmount(Stored(999.99999f), 3), "1T"},
        {BigAmount(-1.5, 2), "-1.50M"},
        {BigAmount(0.5, -1), "0.50Kᵗʰ"},
        {BigAmount(5, -1), "5Kᵗʰ"},
        {BigAmount(1.25, -31), "1.25aaᵗʰ"},
        // Coefficients as a load leaves them sit just below their decimals; the cut
        // must not lose a hundredth on every save and load.
        {BigAmount(Stored(1.15f), 1), "1.15K"},
        {BigAmount(Stored(999.99f), 2), "999.99M"},
        {BigAmount(Stored(0.29f), 3), "290M"},
        {BigAmount(Stored(62.1f), 4), "62.10T"},
        // Fields written directly are tidied before writing.
        {[] {
             BigAmount a;
             // Assigning the fields goes past the constructor's normalising, so ToString has to do
             // it: 1500 at magnitude 3 is 1.5 at magnitude 4.
             a.coefficient = 1500;
             a.magnitude = 3;
             return a;
         }(),
         "1.50T"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.amount.ToString(), c.text) << Show(c.amount);
    }
}

TEST(BigAmountTest, TextFormIgnoresTheDecimalCommaOfTheLocale) {
    const char* const commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8",
                                        "nl_NL.UTF-8"};
    // Copied into a string because a later setlocale call may overwrite the buffer that this
    // pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* found = nullptr;
    for (const char* name : commaLocales) {
        // A failed setlocale returns null and leaves the locale as it was, so when no name works
        // the skip below has nothing to restore.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = name;
            break;
        }
    }
    if (found == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";

    // The calls under test run while the comma locale is active, and their results are kept for
    // checking later. The comma in "1,234.5" must still be a thousands separator and the point the
    // decimal mark.
    BigAmount parsed(7, 7);
    const bool ok = BigAmount::TryParse("1,234.5", parsed);
    const std::string plain = BigAmount(5.6).ToString();
    const std::string coins = BigAmount(0.5, 1).ToString();
    // Restored before the checks, so that neither their messages nor later tests run under the
    // comma locale.
    std::setlocale(LC_ALL, previous.c_str());

    EXPECT_EQ(plain, "5.60") << found;
    EXPECT_EQ(coins, "500.00") << found;
    EXPECT_TRUE(ok) << found;
    EXPECT_DOUBLE_EQ(parsed.coefficient, 1.2345) << found;
    EXPECT_EQ(parsed.magnitude, 1) << found;
}

// Letter names count like a base-26 number whose digits run from 1 to 26, offset by the four
// standard names. So k is 4 + 11 = 15, aa is 4 + 26 + 1 = 31 and zz is 4 + 26 * 26 + 26 = 706.
TEST(BigAmountTest, ParsesTextForms) {
    struct Case {
        const char* text;
        double coefficient;
        std::int32_t magnitude;
    };
    // An exponent counts as part of the number only when a space separates it from the name:
    // "1.5e3 K" is 1500 K, hence 1.5 at magnitude 2. The rows with 0.01 are an edge: the float
    // nearest 0.01 lies just below it, at about 0.0099999998, yet the row expects 0.01 with its
    // magnitude kept, not 10 at one magnitude lower.
    const Case cases[] = {
        {"1.50K", 1.5, 1},
        {"500.00", 500, 0},
        {"0.00", 0, 0},
        {"1000.00", 1, 1},  // the rounded form of 999.996
        {"2 M", 2, 2},
        {"1,234.5", 1.2345, 1},
        {"1,000,000", 1, 2},
        {"1.5k", 1.5, 15},  // lower-case k is a letter name
        {"0.50Kᵗʰ", 0.5, -1},
        {"5Kᵗʰ", 5, -1},
        {"  62.10T\t\n", Stored(62.1f), 4},
        {"-1.50M", -1.5, 2},
        {"-5000.00", -5, 1},
        {"+5 K", 5, 1},
        {"1.5e3 K", 1.5, 2},
        {"2E-3 M", Stored(2e-3f) * 1000, 1},
        {".5", 0.5, 0},
        {"5.", 5, 0},
        {"12T", 12, 4},
        {"1a", 1, 5},
        {"1z", 1, 30},
        {"1aa", 1, 31},
        {"1zz", 1, 706},
        {"1aaa", 1, 707},
        {"3.80 abcdefg", Stored(3.8f), 334'123'307},
        {"1abcdefgᵗʰ", 1, -334'123'307},
        {"1fxshrxs", 1, kTop},      // the largest magnitude a name reaches
        {"5000 fxshrxs", 5, kTop},  // normalising beyond it saturates
        {"0.001", Stored(0.001f) * 1000, -1},
        {"0.01M", 0.01, 2},  // the smallest coefficient keeps its magnitude
        {"-0.01", -0.01, 0},
        {"0.01Kᵗʰ", 0.01, -1},
        {"9.87654321", Stored(9.87654321f), 0},  // read with float precision
    };
    for (const Case& c : cases) {
        // Starts from a value that is in no row, so an output left untouched cannot pass for a
        // result.
        BigAmount out(7, 7);
        ASSERT_TRUE(BigAmount::TryParse(c.text, out)) << c.text;
        // The comparison allows only four units in the last place of a double. 62.1f is off by
        // about 0.0000015, far more than that, so such rows must expect Stored(62.1f).
        EXPECT_DOUBLE_EQ(out.coefficient, c.coefficient) << c.text << " -> " << Show(out);
        EXPECT_EQ(out.magnitude, c.magnitude) << c.text << " -> " << Show(out);
    }
}

// A failed parse has to reset its output as well as return false. Two limits bound a name: at most
// seven letters, and a magnitude no larger than kTop, so "1zzzzzzz" fails on size although its
// length is allowed.
TEST(BigAmountTest, RejectsMalformedTextAndLeavesZero) {
    const char* const cases[] = {
        "",
        "   ",
        "K",      // no number
        "1 2 K",  // two spaces
        "1  K",
        "1abcdefgh",  // name longer than seven letters
        "1abcdefghᵗʰ",
        "1abcdefghijklmnopqrstuvwxyz",
        "3X",  // upper-case letter that is no standard name
        "5KK",
        "5Kk",
        "5 k1",
        "1e5",  // without a space the exponent is read as a name
        "1.5 e5",
        "+5K",  // without a space the number cannot start with '+'
        "-",
        ".",
        "-.e3 K",
        "1.2.3K",
        "1-2",
        "--5",
        ",5K",     // a thousands separator needs a digit before it
        "1.5,0K",  // and cannot follow the decimal point
        "1e K",
        "1e+ K",
        "1e39 K",  // beyond a float
        "NaN K",
        "inf",
        "5\tK",
        "5ᵗʰ",  // the negative mark alone names nothing
        "5 ᵗʰ",
        "1fxshrxt",  // one past the largest 32-bit magnitude
        "1zzzzzzz",
        "5 \xE2\x82\xAC",  // non-ASCII name
    };
    for (const char* text : cases) {
        BigAmount out(7, 7);
        EXPECT_FALSE(BigAmount::TryParse(text, out)) << '"' << text << '"';
        // The magnitude is checked too, since a zero coefficient with the old 7 left beside it
        // would not be a proper zero.
        EXPECT_TRUE(out.IsZero() && out.magnitude == 0) << '"' << text << "\" -> " << Show(out);
    }
}

TEST(BigAmountTest, ThreeWayComparisonAndItsOperators) {
    struct Case {
        BigAmount a;
        BigAmount b;
        int expected;
    };
    // Equality goes by value, not by fields: 0.5 at magnitude 1 and 500 at magnitude 0 are both
    // normalised forms of the same number. In the last rows the magnitudes differ by 4294967294,
    // which a signed 32-bit difference cannot hold.
    const Case cases[] = {
        {BigAmount(1, 1), BigAmount(999.99), 1},
        {BigAmount(0.5, 1), BigAmount(500), 0},
        {BigAmount(2, 3), BigAmount(2, 3), 0},
        {BigAmount(2, 3), BigAmount(2.0000001, 3), -1},
        {BigAmount(1.5, 2), BigAmount(999, 1), 1},
        {BigAmount::Zero(), BigAmount::Zero(), 0},
        {BigAmount::Zero(), BigAmount(5, -1), -1},
        {BigAmount(-1), BigAmount::Zero(), -1},
        {BigAmount::Zero(), BigAmount(-5, 3), 1},
        {BigAmount(1), BigAmount(-900, 9), 1},
        // Magnitudes 16 or more apart.
        {BigAmount(3, 20), BigAmount(5.6), 1},
        {BigAmount(5.6), BigAmount(3, 20), -1},
        {BigAmount(1, 20), BigAmount(999, 4), 1},
        {BigAmount(1, 19), BigAmount(999, 4), 1},  // 15 apart: aligned exactly
        {BigAmount(5, -20), BigAmount::Zero(), 1},
        {BigAmount::Zero(), BigAmount(5, -20), -1},  // a zero stays zero
        {BigAmount(-5, 20), BigAmount(-3), -1},      // the larger side keeps its sign
        {BigAmount(-3), BigAmount(-5, 20), 1},
        {BigAmount(-1, 1), BigAmount(-999), -1},
        {BigAmount(1, kTop), BigAmount(1, -kTop), 1},  // gap beyond 32 bits
        {BigAmount(1, -kTop), BigAmount(1, kTop), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.a) + " vs " + Show(c.b));
        EXPECT_EQ(BigAmount::Compare(c.a, c.b), c.expected);
        // Swapping the sides must flip the sign exactly, so each row also covers the opposite
        // order, and the six operators below must agree with Compare.
        EXPECT_EQ(BigAmount::Compare(c.b, c.a), -c.expected);
        EXPECT_EQ(c.a < c.b, c.expected < 0);
        EXPECT_EQ(c.a <= c.b, c.expected <= 0);
        EXPECT_EQ(c.a > c.b, c.expected > 0);
        EXPECT_EQ(c.a >= c.b, c.expected >= 0);
        EXPECT_EQ(c.a == c.b, c.expected == 0);
        EXPECT_EQ(c.a != c.b, c.expected != 0);
    }
}

// Magnitudes stay small here so that AsDouble neither overflows nor reaches zero by underflow,
// which leaves the plain double comparison usable as the reference.
TEST(BigAmountTest, ComparisonAgreesWithPlainNumbersInRange) {
    std::mt19937_64 rng(1234);
    std::uniform_real_distribution<double> coefficient(-1000, 1000);
    std::uniform_int_distribution<int> magnitude(-6, 6);
    for (int i = 0; i < 5000; ++i) {
        const BigAmount a(coefficient(rng), magnitude(rng));
        // Each seventh round compares an amount with itself, because two random coefficients would
        // hardly ever be equal and the result 0 would go untested.
        const BigAmount b = i % 7 == 0 ? a : BigAmount(coefficient(rng), magnitude(rng));
        const double x = a.AsDouble();
        const double y = b.AsDouble();
        const int plain = x < y ? -1 : (x > y ? 1 : 0);
        ASSERT_EQ(BigAmount::Compare(a, b), plain) << Show(a) << " vs " << Show(b);
    }
}

// Normalised means a coefficient of size 0.01 up to but not including 1000, or zero at magnitude
// 0. Thus 1500 becomes 1.5 at magnitude 1 and 0.005 becomes 5 at magnitude -1, while 0.5 at
// magnitude 1 is inside the range and stays. Dividing by zero and building from NaN or infinity
// give zero.
TEST(BigAmountTest, ArithmeticResultsAreNormalised) {
    struct Case {
        const char* what;
        // A std::function lets rows with and without a captured k15 share one field, and the sum
        // is done only when the loop reaches its row.
        std::function<BigAmount()> compute;
        double coefficient;
        std::int32_t magnitude;
    };
    const BigAmount k15(1.5, 1);
    const Case cases[] = {
        // Construction normalises.
        {"1500", [] { return BigAmount(1500); }, 1.5, 1},
        {"1000", [] { return BigAmount(1000); }, 1, 1},
        {"0.005", [] { return BigAmount(0.005); }, 5, -1},
        {"0.01 stays", [] { return BigAmount(0.01); }, 0.01, 0},
        {"999.99 stays", [] { return BigAmount(999.99); }, 999.99, 0},
        {"(0.5, 1) stays", [] { return BigAmount(0.5, 1); }, 0.5, 1},
        {"(-1500, 2)", [] { return BigAmount(-1500, 2); }, -1.5, 3},
        {"(2e7, -3)", [] { return BigAmount(2e7, -3); }, 20, -1},
        {"zero keeps no magnitude", [] { return BigAmount(0, 7); }, 0, 0},
        {"NaN", [] { return BigAmount(std::nan("")); }, 0, 0},
        {"infinity", [] { return BigAmount(HUGE_VAL, 3); }, 0, 0},
        {"-infinity", [] { return BigAmount(-HUGE_VAL); }, 0, 0},
        // Addition and subtraction.
        {"(3,20) + 5.6 unchanged", [] { return BigAmount(3, 20) + 5.6; }, 3, 20},
        {"5.6 + (3,20)", [] { return BigAmount(5.6) + BigAmount(3, 20); }, 3, 20},
        {"(3,20) - 5.6 unchanged", [] { return BigAmount(3, 20) - 5.6; }, 3, 20},
        {"(2,4) + (1,20)", [] { return BigAmount(2, 4) + BigAmount(1, 20); }, 1, 20},
        {"(1,2) + 5", [] { return BigAmount(1, 2) + 5.0; }, 1.000005, 2},
        {"5 + (1,2)", [] { return BigAmount(5) + BigAmount(1, 2); }, 1.000005, 2},
        {"1.5K + 500", [k15] { return k15 + 500.0; }, 2, 1},
        {"999 + 1 carries", [] { return BigAmount(999) + 1.0; }, 1, 1},
        {"(999,1) + (1,1)", [] { return BigAmount(999, 1) + BigAmount(1, 1); }, 1, 2},
        {"2K - 1", [] { return BigAmount(2, 1) - 1.0; }, 1.999, 1},
        {"1K - 500", [] { return BigAmount(1, 1) - 500.0; }, 0.5, 1},
        {"0.5 - 0.4921875", [] { return BigAmount(0.5) - 0.4921875; }, 7.8125, -1},
        {"a - a", [k15] { return k15 - k15; }, 0, 0},
        {"(1,20) - (1,4)", [] { return BigAmount(1, 20) - BigAmount(1, 4); }, 1, 20},
        {"tiny + 0 keeps tiny", [] { return BigAmount(5, -20) + BigAmount::Zero(); }, 5, -20},
        {"0 + tiny", [] { return BigAmount::Zero() + BigAmount(5, -20); }, 5, -20},
        {"0 + (5,-1) exact", [] { return BigAmount::Zero() + BigAmount(5, -1); }, 5, -1},
        {"tiny - 0", [] { return BigAmount(5, -20) - BigAmount::Zero(); }, 5, -20},
        {"0 - (2,3)", [] { return BigAmount::Zero() - BigAmount(2, 3); }, -2, 3},
        {"gap past 32 bits", [] { return BigAmount(1, kTop) + BigAmount(1, -kTop); }, 1, kTop},
        {"+= and -=",
         [] {
             // Runs 1K, 1.5K, 1.25K and 2K, mixing amounts and plain doubles on the right-hand
             // side.
             BigAmount a(1, 1);
             a += BigAmount(500);
             a -= 250.0;
             a += 750.0;
             return a;
         },
         2, 1},
        // Multiplication and division.
        {"1.5K * 1000", [k15] { return k15 * 1000.0; }, 1.5, 2},
        {"1000 * 1.5K", [k15] { return 1000.0 * k15; }, 1.5, 2},
        {"1.5K * 0.001", [k15] { return k15 * 0.001; }, 1.5, 0},
        {"1.5K * -2", [k15] { return k15 * -2.0; }, -3, 1},
        {"1.5K / 3", [k15] { return k15 / 3.0; }, 0.5, 1},
        {"2K / 0.5", [] { return BigAmount(2, 1) / 0.5; }, 4, 1},
        {"1.5K / 0", [k15] { return k15 / 0.0; }, 0, 0},
        {"1.5K * 0", [k15] { return k15 * 0.0; }, 0, 0},
        {"(2,3) * (3,4)", [] { return BigAmount(2, 3) * BigAmount(3, 4); }, 6, 7},
        {"(500,1) * (500,1)", [] { return BigAmount(500, 1) * BigAmount(500, 1); }, 250, 3},
        {"(6,7) / (3,4)", [] { return BigAmount(6, 7) / BigAmount(3, 4); }, 2, 3},
        {"0.5K / 1M", [] { return BigAmount(0.5, 1) / BigAmount(1, 2); }, 0.5, -1},
        {"a / 0", [k15] { return k15 / BigAmount::Zero(); }, 0, 0},
        {"*= and /=",
         [] {
             // Runs 3M, 12M, then 6K after dividing by 2K, then 30 after multiplying by 0.005, and
             // 10 at the end.
             BigAmount a(3, 2);
             a *= 4.0;
             a /= BigAmount(2, 1);
             a *= BigAmount(5, -1);
             a /= 3.0;
             return a;
         },
         10, 0},
        // Magnitudes at the ends of the 32-bit range.
        {"top * 2 saturates", [] { return BigAmount(999, kTop) * 2.0; }, 1.998, kTop},
        {"top * top saturates", [] { return BigAmount(1, kTop) * BigAmount(1, kTop); }, 1, kTop},
        {"bottom / 1000 vanishes", [] { return BigAmount(5, -kTop) / 1000.0; }, 0, 0},
        {"bottom / top vanishes", [] { return BigAmount(1, -kTop) / BigAmount(1, kTop); }, 0, 0},
        {"int32 min vanishes", [] { return BigAmount(1, kBottom); }, 0, 0},
    };
    for (const Case& c : cases) {
        // The ends of the range behave differently. Above kTop the coefficient is still brought
        // under 1000 but the magnitude stays, so 999 doubled is 1.998 at kTop. Below -kTop the
        // amount becomes zero: 5 at -kTop divided by 1000 would need magnitude kBottom.
        const BigAmount r = c.compute();
        EXPECT_DOUBLE_EQ(r.coefficient, c.coefficient) << c.what << " -> " << Show(r);
        EXPECT_EQ(r.magnitude, c.magnitude) << c.what << " -> " << Show(r);
    }
}

TEST(BigAmountTest, AsDouble) {
    struct Case {
        BigAmount amount;
        double expected;
    };
    // Amounts reach far past a double: 1000 to the 200th is 1e600, which converts to infinity, and
    // its inverse converts to 0.
    const Case cases[] = {
        {BigAmount::Zero(), 0},     {BigAmount(5.6), 5.6},         {BigAmount(1.5, 1), 1500},
        {BigAmount(5, -1), 0.005},  {BigAmount(-2, 5), -2e15},     {BigAmount(1, 20), 1e60},
        {BigAmount(3, -20), 3e-60}, {BigAmount(1, 200), HUGE_VAL}, {BigAmount(1, -200), 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.amount.AsDouble(), c.expected) << Show(c.amount);
    }
}

TEST(BigAmountTest, MagnitudeNamesAndTheirParse) {
    struct Case {
        std::int32_t magnitude;
        const char* name;
    };
    // The rows sit where names grow by a letter or carry. 56 - 4 = 52 = 1 * 26 + 26 gives az, and
    // 57 - 4 = 53 = 2 * 26 + 1 gives ba. There are 26 + 676 + 17576 = 18278 names of one to three
    // letters, so the last of them, zzz, is 18278 + 4 = 18282.
    const Case cases[] = {
        {0, ""},           {1, "K"},
        {2, "M"},          {3, "B"},
        {4, "T"},          {5, "a"},
        {6, "b"},          {30, "z"},
        {31, "aa"},        {32, "ab"},
        {56, "az"},        {57, "ba"},
        {706, "zz"},       {707, "aaa"},
        {18'282, "zzz"},   {18'283, "aaaa"},
        {kTop, "fxshrxs"}, {-1, "Kᵗʰ"},
        {-4, "Tᵗʰ"},       {-5, "aᵗʰ"},
        {-31, "aaᵗʰ"},     {-kTop, "fxshrxsᵗʰ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BigAmount::MagnitudeName(c.magnitude), c.name) << c.magnitude;
        BigAmount out;
        ASSERT_TRUE(BigAmount::TryParse(std::string("2") + c.name, out)) << c.name;
        EXPECT_EQ(out.magnitude, c.magnitude) << c.name;
        // An exact comparison is right here, because 2 is held exactly by a float and needs no
        // normalising.
        EXPECT_EQ(out.coefficient, 2.0) << c.name;
    }
    // The one magnitude whose size has no 32-bit negation.
    EXPECT_EQ(BigAmount::MagnitudeName(kBottom), "fxshrxtᵗʰ");
}

// What a save and a load do to an amount.
BigAmount Reloaded(const BigAmount& a) {
    BigAmount out;
    // EXPECT and not ASSERT, because a fatal check can only be used in a function that returns
    // void.
    EXPECT_TRUE(BigAmount::TryParse(a.ToString(), out)) << a.ToString();
    return out;
}

TEST(BigAmountTest, TextRoundTripKeepsMagnitudeAndTwoDecimals) {
    std::mt19937_64 rng(20240611);
    // Drawing the exponent evenly spreads the coefficients over all sizes from 0.01 to 1000;
    // drawing the coefficient itself would give hardly any below 1.
    std::uniform_real_distribution<double> exponent(-2, 3);
    std::uniform_int_distribution<int> magnitude(-40, 800);
    std::uniform_int_distribution<int> coin(0, 9);
    for (int i = 0; i < 20'000; ++i) {
        double c = std::pow(10.0, exponent(rng));
        if (coin(rng) == 0) c = -c;
        std::int32_t m = magnitude(rng);
        // About one round in ten takes a magnitude within nine steps of either end of the range.
        // The lower end starts at -kTop, so kBottom is never drawn.
        if (coin(rng) == 0) m = coin(rng) < 5 ? kTop - coin(rng) : -kTop + coin(rng);
        const BigAmount a(c, m);
        const std::string text = a.ToString();
        SCOPED_TRACE(Show(a) + " \"" + text + "\"");

        const BigAmount once = Reloaded(a);
        // Mirrors the condition under which ToString writes plain coins. It reads a's fields and
        // not c and m, since the constructor may have normalised those.
        const bool plainCoins =
            a.magnitude == 0 || (a.magnitude == 1 && std::fabs(a.coefficient) < 1);
        if (plainCoins) {
            // Written as coins with rounded hundredths; read back as a float.
            const double v = a.AsDouble();
            // Rounding to hundredths moves the value by at most 0.005, and the second term allows
            // for the precision of a float, relative to the size of the value.
            EXPECT_NEAR(once.AsDouble(), v, 0.005 + std::fabs(v) * 0x1p-23);
        } else if (text.find("1000") != 0 && text.find("-1000") != 0) {
            // Under 1 of a magnitude the text is written one magnitude lower.
            const bool lowered = a.coefficient > 0 && a.coefficient < 1 && a.magnitude >= 2;
            // The coefficient as the text carries it: 0.05 at magnitude 2 is written "50K", so 50
            // at magnitude 1 is expected back. Negative amounts are not lowered. Texts starting
            // with 1000 are kept out of this branch because they load as 1 at the next magnitude.
            const double c = lowered ? a.coefficient * 1000 : a.coefficient;
            EXPECT_EQ(once.magnitude, lowered ? a.magnitude - 1 : a.magnitude);
            EXPECT_NEAR(once.coefficient, c, 0.01 + std::fabs(c) * 0x1p-23);
            // Rounding up could add as much as 0.005, so a margin of 0.002 leaves room for the
            // float read and still catches many rounded texts.
            EXPECT_LE(std::fabs(once.coefficient), std::fabs(c) + 0.002);  // cut
        }
        // A second save and load changes nothing more.
        const BigAmount twice = Reloaded(once);
        // Compared exactly, with no tolerance: a loss too small to notice in one save would add up
        // over many.
        ASSERT_EQ(twice.coefficient, once.coefficient);
        ASSERT_EQ(twice.magnitude, once.magnitude);
    }
}

TEST(BigAmountTest, LoadedAmountsShowTheirStoredHundredths) {
    std::mt19937_64 rng(99);
    std::uniform_int_distribution<int> hundredths(1, 99'999);
    // Starts at 2 because under 1 of magnitude 1 an amount is written as plain coins, and because
    // m - 1 below must still have a name.
    std::uniform_int_distribution<int> magnitude(2, 500);
    for (int i = 0; i < 20'000; ++i) {
        const int h = hundredths(rng);
        const std::int32_t m = magnitude(rng);
        // The text is built from whole numbers, so no floating-point formatting can blur what is
        // expected: h = 1205 gives "12", then ".", "0" and "5", while h = 1200 gives just "12".
        std::string expected = std::to_string(h / 100);
        if (h % 100 != 0) {
            expected += '.';
            expected += static_cast<char>('0' + h % 100 / 10);
            expected += static_cast<char>('0' + h % 10);
        }
        expected += BigAmount::MagnitudeName(m);
        BigAmount loaded;
        ASSERT_TRUE(BigAmount::TryParse(expected, loaded)) << expected;
        // Under 1 of a magnitude the text moves one magnitude down ("0.05M" is "50K").
        const std::string shown =
            h < 100 ? std::to_string(h * 10) + BigAmount::MagnitudeName(m - 1) : expected;
        ASSERT_EQ(loaded.ToString(), shown);
    }
}

}  // namespace
}  // namespace zorbel
