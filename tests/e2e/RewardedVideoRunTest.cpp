// A rewarded video in the real program: the chicken farm's expansion timer skipped by
// watching the local network's advert to its end, and left running when the advert is
// closed early. The saved state is seeded as a few minutes of play would leave it.
#include <gtest/gtest.h>

#include <string>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"

namespace zorbel {
namespace {

using testing::Picture;
using testing::ProgramRun;

// The farm screen's expansion item: its offer (Start) and its running timer (Ing).
#define UPGRADE_ITEM "UIRootCanvas/FactoryPanel/Root/List/Viewport/Content/UpgradeItem"

// Starts the expansion and presses the video skip. The shipped configuration has a video
// loaded three seconds after the start: the preload after two, then a second's load.
#define START_AND_SKIP            \
    PAST_THE_INTRO                \
    "wait 4\n"                    \
    "press " UPGRADE_ITEM         \
    "/Start/UpgradeBtn\n"         \
    "expect-key f0cdIng 1\n"      \
    "expect-active " UPGRADE_ITEM \
    "/Ing true\n"                 \
    "press " UPGRADE_ITEM         \
    "/Ing/AdBtn\n"                \
    "wait 0.5\n"

// The advert's close button, at the upper right of the 450 x 800 window.
#define TAP_CLOSE "tap 408 42\n"

class RewardedVideoRunTest : public testing::ProgramFixture {
protected:
    void SetUp() override {
        // Consent given, the tutorial done, five chicken lines bought and enough coins for the
        // expansion.
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetInt("showPrivacy", 1);
        // Past the tutorial, whose dialogs would stand over the farm.
        store.SetInt("guideIndex", 21);
        store.SetString("systemLanguage", "English");
        store.SetString("money", "400M");
        for (int line = 0; line < 5; ++line) store.SetInt("f0u" + std::to_string(line), 1);
    }
    ProgramRun Play(const std::string& script) {
        return Start("--headless --data-dir " + Quoted("data") + " --script " +
                     Script("play.txt", script));
    }
};

TEST_F(RewardedVideoRunTest, AVideoWatchedToTheEndCompletesTheBuildTimer) {
    const ProgramRun run = Play(START_AND_SKIP
                                // The countdown of the shipped configuration is 5 s.
                                "wait 6\n"
                                "screenshot @SHOTS@/e2e_rewarded_advert.png\n" TAP_CLOSE
                                "wait 2\n"
                                "expect-key f0cdIng -1\n"
                                "expect-key f0umax 10\n"
                                "expect-active " UPGRADE_ITEM "/Ing false\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The advert as it looked once its countdown had run out, kept for a look by eye.
    EXPECT_TRUE(Picture(ShotsFolder() / "e2e_rewarded_advert.png").ok());
    const std::string log = Read(dir / "data" / "zorbel.log");
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

TEST_F(RewardedVideoRunTest, AVideoClosedEarlyLeavesTheBuildTimerRunning) {
    const ProgramRun run = Play(START_AND_SKIP "wait 2\n" TAP_CLOSE
                                               "wait 3\n"
                                               "expect-key f0cdIng 1\n"
                                               "expect-active " UPGRADE_ITEM "/Ing true\n");
    ASSERT_EQ(run.status, 0) << run.err;
}

TEST_F(RewardedVideoRunTest, WhileTheAdvertShowsTheGameTakesNoPress) {
    const ProgramRun run = Play(START_AND_SKIP "press " UPGRADE_ITEM "/Ing/AdBtn\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("an overlay covers the screen"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace zorbel
