// Every text the real program draws, recorded as it is drawn (ZORBEL_RECORD_TEXTS) in one
// run through the screens in each language: each comes from that language's file (a value,
// its placeholders filled), or is a bare amount or number; no traditional text holds a
// simplified-only character (checked with OpenCC). The screenshots are kept for a look.

// GCC 12 at -O2 with the sanitizers warns falsely that std::regex's inner std::function may
// be used uninitialized (its bug 105562); a pragma must precede the first standard header.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"
#include "support/TraditionalCheck.h"
#include "ui/LanguageFile.h"

namespace zorbel {
namespace {

using testing::ProgramRun;

struct LanguageCase {
    const char* language;  // saved choice
    const char* file;      // its texts
    const char* tag;       // screenshot names
};

// The screens of the game, one after the other, as a player opens them; @T@ is the tag.
constexpr const char* kTour = PAST_THE_INTRO
    "expect-active AppCanvas/PrivacyUI/Root true\n"
    "screenshot @SHOTS@/e2e_texts_@T@_consent.png\n"
    "press AppCanvas/PrivacyUI/Root/Bg/OkBtn\n"
    "wait 0.5\n"
    "screenshot @SHOTS@/e2e_texts_@T@_farm.png\n"
    // A line the player cannot pay for: the refusal tip.
    "press UIRootCanvas/FactoryPanel/Root/List/Viewport/Content/Unit1/Lock/OpenBtn\n"
    "wait 0.3\n"
    "screenshot @SHOTS@/e2e_texts_@T@_refusal.png\n"
    "wait 1.5\n"
    "press UIRootCanvas/MainPanel/Root/TopBar/MoneyBtn/LegendBtn\n"
    "wait 0.5\n"
    "screenshot @SHOTS@/e2e_texts_@T@_legend.png\n"
    "press UIRootCanvas/AmountLegendPanel/Root/Bg/CloseBtn\n"
    "press UIRootCanvas/MainPanel/Root/TopBar/SettingBtn\n"
    "wait 0.5\n"
    "screenshot @SHOTS@/e2e_texts_@T@_settings.png\n"
    "press UIRootCanvas/SettingPanel/Root/Bg/CloseBtn\n"
    "press UIRootCanvas/MainPanel/Root/TopBar/Menu/ShopBtn\n"
    "wait 0.5\n"
    "screenshot @SHOTS@/e2e_texts_@T@_shop.png\n"
    "press UIRootCanvas/ShopPanel/Root/Bg/CloseBtn\n"
    "press UIRootCanvas/MainPanel/Root/TopBar/Menu/ScienceBtn\n"
    "wait 0.5\n"
    "screenshot @SHOTS@/e2e_texts_@T@_research.png\n"
    "press UIRootCanvas/SciencePanel/Root/Bg/DiamondTab\n"
    "wait 0.5\n"
    "screenshot @SHOTS@/e2e_texts_@T@_research_diamond.png\n"
    "press UIRootCanvas/SciencePanel/Root/Bg/CloseBtn\n"
    "press UIRootCanvas/MainPanel/Root/TopBar/Menu/AchievementBtn\n"
    "wait 0.5\n"
    "screenshot @SHOTS@/e2e_texts_@T@_achievements.png\n"
    "press UIRootCanvas/AchievementPanel/Root/Bg/CloseBtn\n"
    "press UIRootCanvas/MainPanel/Root/TopBar/Menu/MissionBtn\n"
    "wait 0.5\n"
    "screenshot @SHOTS@/e2e_texts_@T@_missions.png\n"
    "press UIRootCanvas/MissionPanel/Root/Bg/CloseBtn\n"
    "press UIRootCanvas/MainPanel/Root/TopBar/Menu/LuckWheelBtn\n"
    "wait 0.5\n"
    "screenshot @SHOTS@/e2e_texts_@T@_wheel.png\n"
    // A spin is paid with a video: the local advert shows.
    "press UIRootCanvas/LuckWheelPanel/Root/Bg/SpinBtn\n"
    "wait 1\n"
    "screenshot @SHOTS@/e2e_texts_@T@_advert.png\n"
    "wait 4.5\n"
    "screenshot @SHOTS@/e2e_texts_@T@_advert_watched.png\n"
    "tap 408 42\n"
    "wait 0.5\n"
    "press UIRootCanvas/LuckWheelPanel/Root/Bg/CloseBtn\n"
    "wait 0.5\n";

// A value of the file as a pattern of what it draws: its size tags drawn as nothing, its
// placeholders (and the consent terms' "GameName") standing for any words.
std::regex PatternOf(const std::string& value) {
    static const std::regex tags(R"(</?size(=\d+)?>)");
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    static const std::regex placeholder(R"(\\\{\d+(,[^}]*)?(:[^}]*)?\\\}|GameName)");
    const std::string escaped =
        std::regex_replace(std::regex_replace(value, tags, ""), special, R"(\$&)");
    return std::regex(std::regex_replace(escaped, placeholder, "(.+)"));
}

// Amounts, numbers, times and marks: no words of any language.
bool HasNoWords(const std::string& text) {
    static const std::regex bare(
        R"(^[\s\d.,:;+\-−×xX%/()?!…·•]*([KMBT]|[a-z]{1,3})?[\s\d.,:;+\-−×xX%/()?!…·•]*$)");
    return std::regex_match(text, bare);
}

std::vector<std::string> RecordedTexts(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::string unescaped;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
                unescaped += '\n';
                ++i;
            } else {
                unescaped += line[i];
            }
        }
        out.push_back(unescaped);
    }
    return out;
}

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.tag;
}

class DrawnTextsRunTest : public testing::ProgramFixture,
                          public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(DrawnTextsRunTest, EveryTextDrawnComesFromTheLanguagesFile) {
    const LanguageCase& c = GetParam();
    {
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetString("systemLanguage", c.language);
        store.SetInt("guideIndex", 21);  // past the tutorial: every menu button is there
        store.SetInt("f0u0", 1);         // one line, and no coins for the next
    }
    std::string script = kTour;
    for (size_t at; (at = script.find("@T@")) != std::string::npos;) script.replace(at, 3, c.tag);
    const auto record = dir / "drawn.txt";
    const ProgramRun run =
        Start("--headless --data-dir " + Quoted("data") + " --script " + Script("tour.txt", script),
              "ZORBEL_RECORD_TEXTS='" + record.string() + "' ");
    ASSERT_EQ(run.status, 0) << run.err;

    std::map<std::string, std::string> table;
    ASSERT_TRUE(ParseLanguageFile(Read(std::filesystem::path(ZORBEL_SOURCE_DIR) /
                                       "assets/Language" / (std::string(c.file) + ".txt")),
                                  table));
    std::vector<std::regex> patterns;
    for (const auto& [key, value] : table) patterns.push_back(PatternOf(value));
    // The language buttons name each language in its own script, in every language.
    for (const char* name : {"简体中文", "繁體中文", "English"})
        patterns.push_back(PatternOf(name));
    auto known = [&](const std::string& text) {
        if (HasNoWords(text)) return true;
        for (const std::regex& p : patterns) {
            if (std::regex_match(text, p)) return true;
        }
        return false;
    };

    const std::vector<std::string> drawn = RecordedTexts(Read(record));
    EXPECT_GT(drawn.size(), 100u) << "the tour draws the game's screens";
    std::vector<std::string> strangers;
    for (const std::string& text : drawn) {
        if (known(text)) continue;
        // A text made of several lines of the file (the legend's rows).
        std::istringstream lines(text);
        bool all = text.find('\n') != std::string::npos;
        for (std::string line; all && std::getline(lines, line);) all = known(line);
        if (!all) strangers.push_back(text);
    }
    EXPECT_THAT(strangers, ::testing::IsEmpty()) << "drawn, but in no value of " << c.file;
    if (std::string(c.file) == "ChineseT") {
        std::vector<std::string> traditional;
        for (const std::string& text : drawn) {
            if (text != "简体中文") traditional.push_back(text);  // the other language's own name
        }
        EXPECT_THAT(testing::TextsWithSimplifiedCharacters(traditional), ::testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DrawnTextsRunTest,
                         ::testing::Values(LanguageCase{"Chinese", "Chinese", "zh"},
                                           LanguageCase{"ChineseTraditional", "ChineseT", "zht"},
                                           LanguageCase{"English", "English", "en"}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace zorbel
