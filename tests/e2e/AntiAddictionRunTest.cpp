// A refused entry in the real program: the desktop anti-addiction SDK reports 2005, the
// player sees the box, presses its one button, and the program ends by itself with status
// 0 and the saved state as it was.
#include <gtest/gtest.h>

#include <string>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"

namespace zorbel {
namespace {

using testing::Picture;
using testing::ProgramRun;

#define BOX "UIRootCanvas/MessageBoxUI/Root"

class AntiAddictionRunTest : public testing::ProgramFixture {
protected:
    // A player who has just started: the tutorial's first dialog comes up under the box.
    void SetUp() override {
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetInt("showPrivacy", 1);
        store.SetString("systemLanguage", "English");
        store.SetString("money", "123.45K");
        store.SetInt("f0u0", 3);
    }
    ProgramRun Play(const std::string& script) {
        return Start("--headless --data-dir " + Quoted("data") + " --script " +
                     Script("play.txt", script));
    }
};

TEST_F(AntiAddictionRunTest, ARefusedEntryEndsTheProgramOnlyAfterThePress) {
    // The verdict comes during the intro: the box waits for the farm's screens.
    const ProgramRun run = Play(
        "wait 1\n"
        "fcm 2005 认证失败\n"
        "wait 0.5\n"
        "expect-active SorvikManager/UIRoot true\n"
        "wait 2.5\n"
        "expect-active " BOX
        " true\n"
        "expect-text " BOX
        "/Bg/Buttons/OkBtn/Text OK\n"
        "expect-active " BOX
        "/Bg/Buttons/CancelBtn false\n"
        "screenshot @SHOTS@/e2e_fcm_refusal.png\n"
        // Time passes behind the box: nothing closes.
        "wait 5\n"
        "expect-active " BOX
        " true\n"
        "press " BOX
        "/Bg/Buttons/OkBtn\n"
        "wait 5\n"
        // Reached only if the program had not ended at the press.
        "expect-key neverStored 1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("script: the game ended the run at line 13"), std::string::npos)
        << run.err;
    const std::string log = Read(dir / "data" / "zorbel.log");
    EXPECT_NE(log.find("code = 2005,msg = 认证失败"), std::string::npos) << log;
    EXPECT_NE(log.find("anti-addiction (desktop): launch activity closed"), std::string::npos);
    EXPECT_NE(log.find("anti-addiction (desktop): released"), std::string::npos)
        << "the SDK is released as the game goes";
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;

    // The box over the farm: cream panel in the middle, the screen behind it dimmed.
    Picture picture(ShotsFolder() / "e2e_fcm_refusal.png");
    ASSERT_TRUE(picture.ok());
    const SDL_Color middle = picture.At(picture.width() / 2, picture.height() / 2 - 120);
    EXPECT_GT(middle.r, 230);
    EXPECT_GT(middle.g, 220);
    // Everything else is behind it, the tutorial's dialog at the bottom included.
    for (const int y : {picture.height() - 10, picture.height() - 150}) {
        const SDL_Color behind = picture.At(picture.width() / 2, y);
        EXPECT_LT(behind.r + behind.g + behind.b, 3 * 140) << "the game behind is dimmed at " << y;
    }

    // The saved state is whole and opens again.
    SqliteStore store(dir / "data" / "zorbel.db");
    EXPECT_EQ(store.GetString("money", ""), "123.45K");
    EXPECT_EQ(store.GetInt("f0u0", 0), 3);
    EXPECT_EQ(store.GetInt("showPrivacy", 0), 1);
}

TEST_F(AntiAddictionRunTest, TeenModeNoticesLeaveTheGameRunning) {
    const ProgramRun run = Play(PAST_THE_INTRO
                                "wait 2\n"
                                "fcm 1002\n"
                                "wait 0.1\n"
                                "screenshot @SHOTS@/e2e_fcm_teen_on.png\n"
                                "fcm 1001\n"
                                "wait 3\n"
                                "expect-key money 123.45K\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("script finished"), std::string::npos) << run.err;
    EXPECT_TRUE(Picture(ShotsFolder() / "e2e_fcm_teen_on.png").ok());
}

}  // namespace
}  // namespace zorbel
