// The consent dialog in the real program with the shipped configuration: asked at the
// first start, answered by pressing its buttons, never asked again.
#include <gtest/gtest.h>

#include <string>

#include "ProgramFixture.h"

namespace zorbel {
namespace {

using testing::Picture;
using testing::ProgramRun;

class ConsentRunTest : public testing::ProgramFixture {
protected:
    // On a desktop set to simplified Chinese: the dialog speaks the player's language.
    ProgramRun Play(const std::string& name, const std::string& script) {
        return Start(
            "--headless --data-dir " + Quoted("data") + " --script " + Script(name, script),
            "LANG=zh_CN.UTF-8 LC_ALL= LANGUAGE= ");
    }
};

TEST_F(ConsentRunTest, AskedAtTheFirstStartAnsweredOnceAndNotAskedAgain) {
    // This run watches the whole intro (3 s) before the dialog shows above the game.
    const ProgramRun first = Play("first.txt",
                                  "wait 1\n"
                                  "expect-active SorvikManager/UIRoot true\n"
                                  "wait 2.2\n"
                                  "expect-active SorvikManager/UIRoot false\n"
                                  "expect-active AppCanvas/PrivacyUI/Root true\n"
                                  "expect-text AppCanvas/PrivacyUI/Root/Bg/Title "
                                  "用户协议与隐私政策\n"
                                  "expect-text AppCanvas/PrivacyUI/Root/Bg/OkBtn/Text 同意\n"
                                  "wait 0.5\n"
                                  "screenshot @SHOTS@/e2e_zh_consent.png\n"
                                  "press AppCanvas/PrivacyUI/Root/Bg/CancelBtn\n"
                                  "wait 0.5\n"
                                  "expect-active AppCanvas/PrivacyUI/Root true\n"
                                  "press AppCanvas/PrivacyUI/Root/Bg/OkBtn\n"
                                  "expect-active AppCanvas/PrivacyUI/Root false\n"
                                  "expect-key showPrivacy 1\n");
    ASSERT_EQ(first.status, 0) << first.err;

    // The shipped build logs to stderr only its own lines about the run; the game's lines
    // go to the log file.
    EXPECT_NE(first.err.find("script finished"), std::string::npos) << first.err;
    EXPECT_EQ(first.err.find("sdk manager init finish"), std::string::npos) << first.err;
    const std::string log = Read(dir / "data" / "zorbel.log");
    EXPECT_NE(log.find("sdk manager init finish"), std::string::npos) << log;

    // The dialog as the player sees it: the cream panel in the middle with the terms, the
    // phrases in blue.
    Picture picture(ShotsFolder() / "e2e_zh_consent.png");
    ASSERT_TRUE(picture.ok());
    const SDL_Color middle = picture.At(picture.width() / 2, picture.height() / 2);
    EXPECT_GT(middle.r, 230);
    EXPECT_GT(middle.g, 220);
    int blue = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const SDL_Color c = picture.At(x, y);
            blue += c.b > 150 && c.r < 110 && c.b > c.g;
        }
    }
    EXPECT_GT(blue, 50) << "the clickable phrases are coloured";

    const ProgramRun second = Play("second.txt", PAST_THE_INTRO
                                   "wait 1\n"
                                   "expect-active AppCanvas/PrivacyUI/Root false\n"
                                   "expect-key showPrivacy 1\n");
    EXPECT_EQ(second.status, 0) << second.err;
}

TEST_F(ConsentRunTest, RefusingLeavesNothingSavedAndTheDialogReturns) {
    const ProgramRun first = Play("refuse.txt", PAST_THE_INTRO
                                  "press AppCanvas/PrivacyUI/Root/Bg/CancelBtn\n"
                                  "wait 0.5\n"
                                  "quit\n");
    ASSERT_EQ(first.status, 0) << first.err;
    const ProgramRun second =
        Play("again.txt", PAST_THE_INTRO "expect-active AppCanvas/PrivacyUI/Root true\n");
    EXPECT_EQ(second.status, 0) << second.err;
}

}  // namespace
}  // namespace zorbel
