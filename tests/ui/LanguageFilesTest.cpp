// Checks the shipped language files against the list of keys the game looks up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "support/PlatformFixture.h"
#include "support/TraditionalCheck.h"
#include "ui/LanguageFile.h"

namespace zorbel {
namespace {

using Table = std::map<std::string, std::string>;
using Manifest = std::map<std::string, int>;

// The tests read the files in the source tree, not a copy in the build folder.
const std::string kSourceDir = ZORBEL_SOURCE_DIR;

// Binary mode keeps carriage returns and a byte order mark as they are in the file, for the
// encoding test to find. Nullopt means the file could not be opened; an empty file gives an empty
// string.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Key and placeholder count of every line "key<TAB>N"; '#' lines and blank
// lines are comments. A broken line fails the calling test.
Manifest LoadManifest() {
    Manifest manifest;
    const auto text = ReadFile(kSourceDir + "/tests/ui/data/language_keys.txt");
    EXPECT_TRUE(text.has_value()) << "key list missing";
    // An ASSERT cannot be used in a function that returns a value, so a missing list is reported
    // above and the function leaves with an empty manifest.
    if (!text) return manifest;
    std::istringstream lines(*text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        // A line without a tab gets an empty count, which the digit test below then turns down.
        const std::string count = tab == std::string::npos ? "" : line.substr(tab + 1);
        const bool digits =
            !count.empty() && count.find_first_not_of("0123456789") == std::string::npos;
        EXPECT_TRUE(tab != std::string::npos && tab > 0 && digits)
            << "key list line " << number << " is not key<TAB>count: " << line;
        // Keeps std::stoi from being called on text that is not a number, where it would throw and
        // end the test.
        if (tab == std::string::npos || !digits) continue;
        // emplace leaves an existing entry alone, so a key named twice keeps its first count.
        const bool fresh = manifest.emplace(line.substr(0, tab), std::stoi(count)).second;
        EXPECT_TRUE(fresh) << "key list names " << line.substr(0, tab) << " twice";
    }
    return manifest;
}

// Code points of strict UTF-8 text; nullopt when the bytes are no such text.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    // The lead byte gives the length and the top bits, and each further byte adds six more. C3 A9
    // starts with C3 & 1F = 3, and (3 << 6) | 29 gives E9, all in hexadecimal.
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        size_t len;
        char32_t c;
        if (b < 0x80) {
            len = 1, c = b;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2, c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3, c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4, c = b & 0x07;
        } else {
            // Bytes 80 to BF can only continue a character, and F8 and above begin none.
            return std::nullopt;
        }
        // Must come before the loop, which would otherwise read past the end of a text cut off
        // inside a character.
        if (i + len > s.size()) return std::nullopt;
        for (size_t k = 1; k < len; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + k]);
            if ((cont & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (cont & 0x3F);
        }
        // Indexed by length: the smallest code point that needs that many bytes. It turns down
        // overlong forms, such as C0 80, which decodes to 0 although two bytes must give at least
        // 80 in hexadecimal.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // The other bounds exclude surrogates and values past the end of Unicode: F4 90 80 80
        // decodes to 110000 in hexadecimal, one above the last code point.
        if (c < kSmallest[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += len;
    }
    return out;
}

// The ranges take in punctuation and full-width forms besides the characters themselves, so a
// stray full-width comma in an English text counts too.
bool IsCjk(char32_t c) {
    return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Texts shown on buttons and tabs: they have to fit the button art.
const char* const kButtonKeys[] = {
    "chicken",       "duck",           "goose",      "Btn_Collect",   "Btn_Skip",
    "maxLevel",      "btnGrow",        "btnLevelUp", "tabNormal",     "tabDiamond",
    "btn_science",   "getAchievement", "btn_wheel",  "btn_wheelFree", "frt_AutoCollect",
    "frt_FreeCoin",  "frt_Speed3",     "free",       "gameTipGo",     "privacy",
    "userAgreement", "bulkMax",
};

// Decides both the length limit of button labels and which characters count as foreign to a file.
enum class Script { Simplified, Traditional, Latin };

struct LanguageCase {
    // The name without folder and extension. It also becomes part of the test's name, so it may
    // hold only letters, digits and underscores.
    const char* file;
    Script script;
};

// Characters of the game's words that differ between the two Chinese scripts,
// simplified first: a text pasted into the wrong file shows up here.
const char* const kScriptPairs[][2] = {
    {"鸡", "雞"}, {"鸭", "鴨"}, {"鹅", "鵝"}, {"币", "幣"}, {"钻", "鑽"}, {"农", "農"},
    {"场", "場"}, {"产", "產"}, {"线", "線"}, {"级", "級"}, {"领", "領"}, {"务", "務"},
    {"奖", "獎"}, {"费", "費"}, {"转", "轉"}, {"时", "時"}, {"钟", "鐘"}, {"间", "間"},
    {"运", "運"}, {"饲", "飼"}, {"设", "設"}, {"协", "協"}, {"隐", "隱"}, {"开", "開"},
    {"锁", "鎖"}, {"这", "這"}, {"欢", "歡"}, {"来", "來"}, {"经", "經"}, {"营", "營"},
    {"长", "長"}, {"双", "雙"}, {"离", "離"}, {"获", "獲"}, {"赚", "賺"}, {"积", "積"},
};

// googletest finds this by argument type and prints the file name in place of the raw bytes of the
// struct.
void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.file;
}

// A singular ("<key>_one"): only the languages that have one carry it.
bool IsSingular(const std::string& key) {
    // The length test demands at least one character before the suffix, so a key that is just
    // "_one" is no singular.
    return key.size() > 4 && key.ends_with("_one");
}

// Takes the parameter through WithParamInterface because PlatformFixture is already a test class;
// TestWithParam would bring in a second Test base.
class LanguageFilesTest : public testing::PlatformFixture,
                          public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        manifest = LoadManifest();
        const auto read = ReadFile(kSourceDir + "/assets/Language/" + GetParam().file + ".txt");
        // A fatal failure in SetUp keeps the test body from running, so no test works on an empty
        // text from a missing file.
        ASSERT_TRUE(read.has_value()) << GetParam().file << " missing";
        text = *read;
        // The result is kept and not asserted here, so a file that fails to parse still gets its
        // encoding checked on the raw text. Whatever the parser logs is in the error list before
        // the test body starts.
        loaded = ParseLanguageFile(text, table);
    }

    Manifest manifest;
    std::string text;
    Table table;
    bool loaded = false;
};

TEST_P(LanguageFilesTest, IsPlainUtf8WithLineFeeds) {
    EXPECT_TRUE(DecodeUtf8(text).has_value()) << "not UTF-8";
    // Needs its own check: the mark's three bytes are valid UTF-8 for U+FEFF, so the decoder
    // accepts them.
    EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF"))
        << "byte order mark would become part of the first key";
    EXPECT_EQ(text.find('\r'), std::string::npos) << "carriage return in the file";
    EXPECT_TRUE(text.ends_with("\n")) << "last line has no line feed";
}

TEST_P(LanguageFilesTest, LoadsWithoutErrorAndHoldsExactlyTheGamesKeys) {
    EXPECT_TRUE(loaded);
    EXPECT_THAT(errors, ::testing::IsEmpty());
    // With an empty manifest the loop below would have nothing to check and would report no
    // missing key.
    ASSERT_FALSE(manifest.empty());
    for (const auto& [key, count] : manifest) {
        // A singular may be absent from a language, but one that is present must still be in the
        // manifest, as the second loop demands of every key.
        EXPECT_TRUE(table.count(key) || IsSingular(key)) << "missing key " << key;
    }
    for (const auto& [key, value] : table) {
        EXPECT_TRUE(manifest.count(key)) << "key the game never looks up: " << key;
        EXPECT_FALSE(value.empty()) << "empty text for " << key;
    }
}

TEST_P(LanguageFilesTest, EachTextCarriesExactlyThePlaceholdersTheGameFills) {
    for (const auto& [key, count] : manifest) {
        const auto found = table.find(key);
        if (found == table.end()) continue;  // reported by the key test
        const std::string& value = found->second;
        SCOPED_TRACE(key + " = " + value);
        if (count == 0) {
            // Plain texts are shown as they are: a brace would be shown too.
            EXPECT_EQ(value.find_first_of("{}"), std::string::npos);
            continue;
        }
        std::vector<std::string> args;
        // Each argument is a distinct mark, so the filled text shows which ones were used. With a
        // count of 2 they are <arg0> and <arg1>, and a text that leaves out the second placeholder
        // fails for <arg1>.
        for (int i = 0; i < count; ++i) args.push_back("<arg" + std::to_string(i) + ">");
        // Drops errors from loading and from earlier keys, so that what is found below belongs to
        // this text alone.
        errors.clear();
        const std::string filled = FormatComposite(value, args);
        EXPECT_THAT(errors, ::testing::IsEmpty())
            << "placeholder beyond the arguments, or a bad format";
        for (const std::string& arg : args) {
            EXPECT_NE(filled.find(arg), std::string::npos) << "placeholder " << arg << " unused";
        }
    }
}

TEST_P(LanguageFilesTest, ButtonLabelsFitTheirButtons) {
    // Counted in code points, not bytes: a common Chinese character takes three bytes in UTF-8, so
    // a label of six would measure 18.
    const size_t limit = GetParam().script == Script::Latin ? 12 : 6;
    for (const char* key : kButtonKeys) {
        // A key renamed in the game but not in kButtonKeys would otherwise be skipped silently by
        // the lookup below.
        ASSERT_TRUE(manifest.count(key)) << key << " is not a key of the game";
        const auto found = table.find(key);
        if (found == table.end()) continue;
        const auto chars = DecodeUtf8(found->second);
        // Fatal, because the size below is read through the optional.
        ASSERT_TRUE(chars.has_value());
        EXPECT_LE(chars->size(), limit) << key << " = " << found->second;
    }
}

TEST_P(LanguageFilesTest, TextsAreInTheFilesLanguage) {
    for (const auto& [key, value] : table) {
        const auto chars = DecodeUtf8(value);
        if (!chars) continue;  // reported by the encoding test
        bool cjk = false;
        for (char32_t c : *chars) cjk = cjk || IsCjk(c);
        if (GetParam().script == Script::Latin) {
            EXPECT_FALSE(cjk) << "Chinese text in the English file: " << key;
            continue;
        }
        // The column of kScriptPairs that must not occur: 1, the traditional one, in the
        // simplified file, and 0 in the traditional file. So 雞 fails in Chinese and 鸡 fails in
        // ChineseT.
        const int wrong = GetParam().script == Script::Simplified ? 1 : 0;
        for (const auto& pair : kScriptPairs) {
            // A byte search is enough here: in valid UTF-8, which was checked above, one
            // character's bytes never match across the boundary of two others.
            EXPECT_EQ(value.find(pair[wrong]), std::string::npos)
                << key << " = " << value << " has " << pair[wrong] << " of the other script";
        }
    }
}

// Runs each TEST_P above once for each of the three files, and the last argument ends the test
// names with the file name in place of an index.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageFilesTest,
                         ::testing::Values(LanguageCase{"Chinese", Script::Simplified},
                                           LanguageCase{"ChineseT", Script::Traditional},
                                           LanguageCase{"English", Script::Latin}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.file);
                         });

using LanguageFilesKeysTest = testing::PlatformFixture;

// Compares the files with one another and without the manifest. Set equality fails for a missing
// key as well as for an extra one, while singulars are left out because not every language has
// them.
TEST_F(LanguageFilesKeysTest, AllLanguagesHaveTheSameKeys) {
    std::map<std::string, std::set<std::string>> keysByFile;
    for (const char* file : {"Chinese", "ChineseT", "English"}) {
        const auto text = ReadFile(kSourceDir + "/assets/Language/" + file + ".txt");
        ASSERT_TRUE(text.has_value()) << file;
        Table table;
        ParseLanguageFile(*text, table);
        for (const auto& entry : table) {
            if (!IsSingular(entry.first)) keysByFile[file].insert(entry.first);
        }
    }
    EXPECT_EQ(keysByFile["ChineseT"], keysByFile["Chinese"]);
    EXPECT_EQ(keysByFile["English"], keysByFile["Chinese"]);
}

// The app shell's own notices keep their wording for Chinese players, word for word.
TEST_F(LanguageFilesKeysTest, TheShellsFixedTextsKeepTheirChineseWording) {
    const auto text = ReadFile(kSourceDir + "/assets/Language/Chinese.txt");
    ASSERT_TRUE(text.has_value());
    Table table;
    // Fatal, so that a file that does not parse gives one failure here and not one for each
    // wording below.
    ASSERT_TRUE(ParseLanguageFile(*text, table));
    const std::pair<const char*, const char*> kFixed[] = {
        {"privacy_title", "用户协议与隐私政策"},
        {"privacy_policyLink", "《隐私政策》"},
        {"privacy_agreementLink", "《用户协议》"},
        {"privacy_agree", "同意"},
        {"privacy_refuse", "拒绝"},
        {"fcm_teenModeOff", "青少年模式已关闭"},
        {"fcm_teenModeOn", "青少年模式已开启"},
        {"fcm_noContact", "游戏未设置找回密码联系方式"},
        {"fcm_refused", "\n\n防沉迷认证失败\n无法进入游戏\n\n"},
        {"fcm_refusedOk", "确定"},
        {"tip_adNotReady", "广告还没准备好"},
        {"update_title", "发现新版本"},
        {"update_ok", "前往更新"},
        {"update_cancel", "以后再说"},
        {"update_tip", "新版本内容已更新，请前往官方授权渠道SorvikApp下载更新！"},
        {"promo_ad", "广告"},
        {"promo_moreGames", "更多我们的游戏"},
        {"promo_freePlay", "免费玩"},
        {"promo_joinGroup", "加群"},
        {"rate_title", "给我们评分"},
        {"rate_go", "去评分"},
        {"rate_content", "留下你的宝贵意见"},
    };
    for (const auto& [key, wording] : kFixed) {
        // operator[] adds an empty text for a key that is absent, so a missing key is reported as
        // a wrong wording and does not throw.
        EXPECT_EQ(table[key], wording) << key;
    }
    // The terms name the game where the dialog fills in its name, and both documents.
    const std::string& terms = table["privacy_terms"];
    // Position 0 means that the terms must open with this greeting, line feed included; the phrase
    // checked next may stand anywhere.
    EXPECT_EQ(terms.find("欢迎来到GameName！\n"), 0u) << terms;
    EXPECT_NE(terms.find("《用户协议》和《隐私政策》的全部条款"), std::string::npos) << terms;
}

// Every traditional text is in traditional characters as OpenCC writes them (Taiwan
// standard): no simplified-only character, not even one the word list above lacks.
TEST_F(LanguageFilesKeysTest, TraditionalTextsHoldNoSimplifiedCharacter) {
    const auto text = ReadFile(kSourceDir + "/assets/Language/ChineseT.txt");
    ASSERT_TRUE(text.has_value());
    Table table;
    ASSERT_TRUE(ParseLanguageFile(*text, table));
    std::vector<std::string> values;
    for (const auto& entry : table) values.push_back(entry.second);
    // Expecting an empty list, rather than a plain true or false, makes a failure print the texts
    // concerned.
    EXPECT_THAT(testing::TextsWithSimplifiedCharacters(values), ::testing::IsEmpty());
}

}  // namespace
}  // namespace zorbel
