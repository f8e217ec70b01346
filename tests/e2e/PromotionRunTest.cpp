// The studio's other titles in the real program: the "more games" item and the players'
// group button at the foot of the settings screen, and the slideshow they lead to, in
// Chinese and in English. The screenshots are kept for a look by eye.
#include <gtest/gtest.h>

#include <string>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"

namespace zorbel {
namespace {

using testing::Picture;
using testing::ProgramRun;

// Seeds a saved state, drives the settings foot and the slideshow with one script, and repeats
// this for each language case. The script itself checks texts and visible panels, so a wrong one
// shows up as a nonzero exit status; the log and the saved pictures are examined afterwards. These
// path macros are string literals, which the compiler joins with the literals beside them into
// script lines.
#define FOOT "UIRootCanvas/SettingPanel/Root/Bg/Foot/PromotionFoot"
#define SLIDES "UIRootCanvas/AdsPanel/Root"

struct LanguageCase {
    const char* language;  // saved choice
    // It also becomes the test's name suffix, so it must be unique and hold only characters
    // GoogleTest accepts in names.
    const char* tag;       // screenshot names
    const char* heading;
    const char* marker;
};

// ProgramFixture already derives from GoogleTest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base. The leading :: is needed because plain testing
// means zorbel::testing here.
class PromotionRunTest : public testing::ProgramFixture,
                         public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(PromotionRunTest, TheSettingsFootLeadsToTheTitlesAndTheGroup) {
    const LanguageCase& c = GetParam();
    {
        // The inner block destroys this store before the program starts on the same file.
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetInt("showPrivacy", 1);
        store.SetString("systemLanguage", c.language);
        store.SetInt("guideIndex", 21);  // past the tutorial
    }
    const std::string tag = c.tag;
    // The order matters: FreePlayBtn is pressed on the slides, and the settings screen must be
    // active again afterwards for the group button at its foot to be pressed.
    const ProgramRun run = Start(
        "--headless --data-dir " + Quoted("data") + " --script " +
        Script("play.txt", PAST_THE_INTRO "press SettingBtn\n"
                                          "wait 0.5\n"
                                          "expect-active " FOOT "/TarnixGameItem true\n"
                                          "expect-text " FOOT "/TarnixGameItem/MoreGame " +
                               std::string(c.heading) +
                               "\nexpect-text " FOOT "/TarnixGameItem/Card/Ad/Text " + c.marker +
                               "\n"
                               "screenshot @SHOTS@/e2e_promotion_foot_" +
                               tag +
                               ".png\n"
                               "press " FOOT "/Buttons/MoreGamesBtn\n"
                               "wait 0.5\n"
                               "expect-active " SLIDES " true\n"
                               "screenshot @SHOTS@/e2e_promotion_slides_" +
                               tag +
                               ".png\n"
                               "press " SLIDES "/RightBtn\n"
                               "press " SLIDES "/FreePlayBtn\n"
                               "wait 0.2\n"
                               "expect-active UIRootCanvas/SettingPanel/Root true\n"
                               "press " FOOT "/Buttons/JoinGroupBtn\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = Read(dir / "data" / "zorbel.log");
    // A headless run logs a link instead of opening it, so the log shows where the press led. Only
    // the start of the address is compared.
    EXPECT_NE(log.find("link (headless, not opened): https://qm.qq.com/"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    for (const std::string shot : {"foot", "slides"}) {
        // Proves that the file decodes as an image, not what it shows. For the first case the
        // names are e2e_promotion_foot_zh.png and e2e_promotion_slides_zh.png.
        EXPECT_TRUE(Picture(ShotsFolder() / ("e2e_promotion_" + shot + "_" + tag + ".png")).ok());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PromotionRunTest,
                         ::testing::Values(LanguageCase{"Chinese", "zh", "更多我们的游戏", "广告"},
                                           LanguageCase{"English", "en", "More games", "AD"}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace zorbel
