/*
 * Pins down the two halves of the text system: ParseLanguageFile turns "key = value" text into a
 * map, and FormatComposite puts arguments into a text's numbered placeholders. Both report trouble
 * by return value and through the `errors` list of the fixture, so the tests check the result and
 * the log together. Good input has to leave the log empty. A repeated key stops the parser but
 * keeps the pairs read so far, while a bad format is handed back unchanged with one log entry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/PlatformFixture.h"
#include "ui/LanguageFile.h"

namespace zorbel {
namespace {

using Table = std::map<std::string, std::string>;
using ::testing::HasSubstr;

using LanguageFileTest = testing::PlatformFixture;

struct LineCase {
    const char* name;
    std::string text;
    Table expected;
};

TEST_F(LanguageFileTest, ReadsPairsByTheLineRules) {
    const LineCase cases[] = {
        {"escaped line break, blanks trimmed",
         "greeting = Hello\\nWorld ",
         {{"greeting", "Hello\nWorld"}}},
        {"cut at the first equals sign", "sum = a = b", {{"sum", "a = b"}}},
        {"empty key", "= value", {{"", "value"}}},
        {"empty value", "key =", {{"key", ""}}},
        {"only an equals sign", "=", {{"", ""}}},
        {"lines without equals sign are skipped",
         "# Farm screen\n\n  \nheading\nok = yes\n",
         {{"ok", "yes"}}},
        {"keys keep their case", "Key = 1\nkey = 2", {{"Key", "1"}, {"key", "2"}}},
        {"other backslashes stay", "path = C:\\temp\\x", {{"path", "C:\\temp\\x"}}},
        {"backslash before the escape stays", "twin = a\\\\nb", {{"twin", "a\\\nb"}}},
        {"escape at the end survives the trimming", "tail = end\\n", {{"tail", "end\n"}}},
        {"tabs and ideographic spaces trimmed", "\t标题\t=\t你好\u3000", {{"标题", "你好"}}},
        {"no-break space trimmed", "k = v\u00a0", {{"k", "v"}}},
        {"carriage return inside a value stays", "k = a\rb", {{"k", "a\rb"}}},
        {"last line without line feed", "a = 1\nb = 2", {{"a", "1"}, {"b", "2"}}},
        {"empty text", "", {}},
    };
    // A fresh table per row is needed because the parser adds to the map it is given and counts a
    // second use of a key as an error.
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Table table;
        EXPECT_TRUE(ParseLanguageFile(c.text, table));
        EXPECT_EQ(table, c.expected);
    }
    // Lines such as "heading" are skipped silently: one log entry from any row above would fail
    // here.
    EXPECT_THAT(errors, ::testing::IsEmpty());
}

// The carriage return before a line feed belongs to the line end. If it stayed, "empty =" would
// load as "\r" instead of an empty text.
TEST_F(LanguageFileTest, CarriageReturnLineEndsLoadTheSameTable) {
    const std::string lf =
        "# Shop\n"
        "shopCoinTitle = Coins\n"
        "\n"
        "shopGetCoin = You got {0} coins!\n"
        "guide1 = Welcome!\\nLet's farm.\n"
        "empty =\n";
    std::string crlf;
    // The `\\n` in guide1 is a backslash and a letter, not a line feed, so it gets no carriage
    // return.
    for (char c : lf) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    Table fromLf;
    Table fromCrlf;
    EXPECT_TRUE(ParseLanguageFile(lf, fromLf));
    EXPECT_TRUE(ParseLanguageFile(crlf, fromCrlf));
    EXPECT_EQ(fromCrlf, fromLf);
    EXPECT_EQ(fromCrlf.at("guide1"), "Welcome!\nLet's farm.");
    EXPECT_EQ(fromCrlf.at("empty"), "");
}

TEST_F(LanguageFileTest, RepeatedKeyStopsLoadingAndKeepsEarlierPairs) {
    Table table;
    EXPECT_FALSE(ParseLanguageFile("a = 1\n# note\nb = 2\n a = 3\nc = 4\n", table));
    EXPECT_EQ(table, (Table{{"a", "1"}, {"b", "2"}}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("\"a\""));
    EXPECT_THAT(errors[0], HasSubstr("line 4"));
}

// An empty key is stored like other keys, so "=second" collides with "= first".
TEST_F(LanguageFileTest, RepeatedEmptyKeyIsARepeatToo) {
    Table table;
    EXPECT_FALSE(ParseLanguageFile("= first\nx = 1\n=second\ny = 2", table));
    EXPECT_EQ(table, (Table{{"", "first"}, {"x", "1"}}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("line 3"));
}

// `expected` is null in the table of bad formats, where the result is compared with `format`
// itself.
struct FormatCase {
    const char* format;
    std::vector<std::string> args;
    const char* expected;
};

// A width counts characters, not bytes: 鸡场 takes six bytes in UTF-8 but still gets two blanks at
// width 4. Positive widths pad on the left, negative ones on the right, and longer texts are not
// cut. Arguments are already text, so a suffix like F2 is accepted without effect: "1.5" does not
// become "1.50".
TEST_F(LanguageFileTest, FormatFillsPlaceholders) {
    const FormatCase cases[] = {
        {"{0}", {"a"}, "a"},
        {"no placeholder", {}, "no placeholder"},
        {"{1}({2}/{3})\n{0}/s", {"5.60", "Chicken Farm", "1", "5"}, "Chicken Farm(1/5)\n5.60/s"},
        {"{0} and {0} again", {"x"}, "x and x again"},
        {"{1} before {0}", {"b", "a"}, "a before b"},
        {"unused {0}", {"a", "b"}, "unused a"},
        {"[{0,5}]", {"ab"}, "[   ab]"},
        {"[{0,-5}]", {"ab"}, "[ab   ]"},
        {"[{0,2}]", {"abcd"}, "[abcd]"},
        {"[{0,4}]", {"鸡场"}, "[  鸡场]"},
        {"[{0 , 3}]", {"a"}, "[  a]"},
        {"{0:F2}%", {"1.5"}, "1.5%"},
        {"[{0,3:N0}]", {"7"}, "[  7]"},
        {"{{0}}", {"a"}, "{0}"},
        {"{{{0}}}", {"a"}, "{a}"},
        {"-{0}%", {"9"}, "-9%"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatComposite(c.format, c.args), c.expected);
    }
    EXPECT_THAT(errors, ::testing::IsEmpty());
}

// Blanks are allowed after the index, as in "{0 , 3}" above, but not before it.
TEST_F(LanguageFileTest, BadFormatIsLoggedAndShownUnformatted) {
    const FormatCase cases[] = {
        {"{1} coins", {"a"}, nullptr},
        {"{0}", {}, nullptr},
        {"open {0", {"a"}, nullptr},
        {"empty {}", {"a"}, nullptr},
        {"name {a}", {"a"}, nullptr},
        {"negative {-1}", {"a"}, nullptr},
        {"lone } brace", {}, nullptr},
        {"lone { brace", {}, nullptr},
        {"width {0,}", {"a"}, nullptr},
        {"width {0,-}", {"a"}, nullptr},
        {"huge {0,99999999}", {"a"}, nullptr},
        {"huge index {99999999999999999999}", {"a"}, nullptr},
        {"nested {0:{1}}", {"a", "b"}, nullptr},
        {"blank first { 0}", {"a"}, nullptr},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        // Each row must log exactly one message of its own, so the previous row's message has to
        // go.
        errors.clear();
        EXPECT_EQ(FormatComposite(c.format, c.args), c.format);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(c.format));
    }
}

}  // namespace
}  // namespace zorbel
