// The start of the real program: the intro over the boot layer, then the game.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ProgramFixture.h"
#include "platform/Device.h"
#include "platform/SqliteStore.h"
#include "support/SorvikTestService.h"

namespace zorbel {
namespace {

using testing::Picture;
using testing::ProgramRun;

// Shared by both sides of the exchange: the tests build the local service with this key and tag,
// and ServiceEnvironment hands the program the same pair, so a request can be checked against
// them.
constexpr const char* kKey = "Zr7k2Qp9Lm4Tx8Vb";
constexpr const char* kTag = "q7Z";

class BootRunTest : public testing::ProgramFixture {
protected:
    ProgramRun Play(const std::string& script, const std::string& options = "",
                    const std::string& environment = "") {
        // The data folder is the same for each call within a test, so whatever was seeded there
        // beforehand is what the program starts from.
        return Start("--headless --data-dir " + Quoted("data") + " " + options + " --script " +
                         Script("play.txt", script),
                     environment);
    }
    // A player past the consent and the tutorial.
    void SeedPlayedBefore() {
        // The store is local, so it is gone before the run opens the same database; call this
        // before Play.
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetInt("showPrivacy", 1);
        store.SetInt("guideIndex", 21);
    }
    // The program pointed at the local stand-in for the store's services.
    std::string ServiceEnvironment(const testing::SorvikTestService& service) const {
        // Shell-style assignments: single quotes keep characters such as & in the URLs literal,
        // while the key and tag are plain letters and digits and go bare. The trailing space
        // separates them from what follows.
        return "ZORBEL_CHECK_UPDATE_URL='" + service.CheckUpdateUrl() +
               "' ZORBEL_CHECK_UPDATE_KEY=" + kKey + " ZORBEL_ACTIVITY_KEY_URL='" +
               service.ActivityKeyUrl() + "' ZORBEL_ACTIVITY_KEY_TAG=" + kTag + " ";
    }
    // Pixels of the picture whose colour passes `test`.
    template <class F>
    static int Count(const Picture& p, F test) {
        // Visits every pixel, 360000 for a 450 x 800 window, so a bound of 2000 is about 0.6 % of
        // the picture.
        int n = 0;
        for (int y = 0; y < p.height(); ++y) {
            for (int x = 0; x < p.width(); ++x) n += test(p.At(x, y)) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(BootRunTest, TheIntroPlaysOverTheBootLayerThenTheGameSwitchesIn) {
    // The waits add up to 3.1 s, just past the 3 s intro. The data folder starts empty, so the
    // consent dialog is up and has to be accepted before the farm can be pictured without it.
    const ProgramRun run = Play(
        "frames 2\n"
        "expect-active SorvikManager/UIRoot/Video true\n"
        "screenshot @SHOTS@/e2e_boot_intro_start.png\n"
        "wait 1.4\n"
        "expect-active SorvikManager/UIRoot true\n"
        "screenshot @SHOTS@/e2e_boot_intro_mid.png\n"
        "wait 1.7\n"
        "expect-active SorvikManager/UIRoot false\n"
        "expect-active UIRootCanvas/MainPanel/Root true\n"
        "press AppCanvas/PrivacyUI/Root/Bg/OkBtn\n"
        "wait 0.5\n"
        "screenshot @SHOTS@/e2e_boot_game.png\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = Read(dir / "data" / "zorbel.log");
    // A substring search: the 3 also matches a longer number such as 3.02, so small differences in
    // timing do not matter.
    EXPECT_NE(log.find("-----------切场景: 3"), std::string::npos) << log;
    EXPECT_NE(log.find("hide ui root"), std::string::npos) << log;

    // The first frames come out of white.
    Picture start(ShotsFolder() / "e2e_boot_intro_start.png");
    ASSERT_TRUE(start.ok());
    const SDL_Color corner = start.At(5, 5);
    // The channels are summed as int, so nothing wraps at 255; the sum must pass 600 of 765, an
    // average above 200.
    EXPECT_GT(corner.r + corner.g + corner.b, 3 * 200);
    // Mid-way: the sky, the meadow and the logo's red tile fill the window.
    Picture mid(ShotsFolder() / "e2e_boot_intro_mid.png");
    ASSERT_TRUE(mid.ok());
    const SDL_Color sky = mid.At(12, 12);
    // Channels are compared with each other instead of with an exact colour, which leaves room for
    // shading.
    EXPECT_GT(sky.b, sky.r + 30);
    const SDL_Color meadow = mid.At(12, 790);
    EXPECT_GT(meadow.g, meadow.b + 40);
    EXPECT_GT(Count(mid, [](SDL_Color c) { return c.r > 180 && c.g < 110 && c.b < 100; }), 2000)
        << "the logo";
    // After the boot: the farm, with the green of the farm screen's ground and no sky.
    Picture game(ShotsFolder() / "e2e_boot_game.png");
    ASSERT_TRUE(game.ok());
    // The logo's colour test with the bound turned round: 2000 or more such pixels would mean the
    // red tile is still showing.
    EXPECT_LT(Count(game, [](SDL_Color c) { return c.r > 180 && c.g < 110 && c.b < 100; }), 2000);
}

TEST_F(BootRunTest, WithoutTheIntroTheGameIsUpAfterTheFirstFrames) {
    // Two frames and no wait: the boot layer must already be gone. The consent dialog is left
    // unanswered, since the main panel is active beneath it.
    const ProgramRun run = Play(
        "frames 2\n"
        "expect-active SorvikManager/UIRoot false\n"
        "expect-active UIRootCanvas/MainPanel/Root true\n",
        "--no-intro");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = Read(dir / "data" / "zorbel.log");
    EXPECT_NE(log.find("-----------切场景: 0.0"), std::string::npos) << log;
}

TEST_F(BootRunTest, AnOptionalUpdateNoticeInChineseIsDismissedAndTheGamePlays) {
    if (!HasNetworkInterface()) GTEST_SKIP() << "no network: the boot skips the update check";
    SeedPlayedBefore();
    // A temporary store, gone at the end of the statement. The saved language fixes the texts
    // expected below, whatever the device is set to.
    SqliteStore(dir / "data" / "zorbel.db").SetString("systemLanguage", "Chinese");
    testing::SorvikTestService service(kKey, kTag);
    // The shipped build is version 100; the store has 1.0.101.
    service.SetUpdateBody(testing::SorvikTestService::UpdateBody("2", "1.0.101", ""));
    // The last press and the saved f0u0 show that the farm takes input again once the notice is
    // dismissed.
    const ProgramRun run =
        Play(PAST_THE_INTRO
             "wait 0.3\n"
             "expect-active SorvikManager/UIRoot/SorvikUpdatePanel/Root true\n"
             "expect-text SorvikManager/UIRoot/SorvikUpdatePanel/Root/Bg/Tip/Content/Text "
             "新版本内容已更新，请前往官方授权渠道SorvikApp下载更新！\n"
             "expect-text SorvikManager/UIRoot/SorvikUpdatePanel/Root/Bg/CancelBtn/Text "
             "以后再说\n"
             "screenshot @SHOTS@/e2e_boot_update_notice.png\n"
             "press SorvikManager/UIRoot/SorvikUpdatePanel/Root/Bg/CancelBtn\n"
             "wait 0.3\n"
             "expect-active SorvikManager/UIRoot false\n"
             "press UIRootCanvas/FactoryPanel/Root/List/Viewport/Content/Unit0/"
             "Lock/OpenBtn\n"
             "expect-key f0u0 1\n",
             "", ServiceEnvironment(service));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto requests = service.Requests();
    // Asserted because requests[0] is read next; exactly one also rules out a repeated check.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].orderOk);
    EXPECT_TRUE(requests[0].tokenOk);
    const std::string log = Read(dir / "data" / "zorbel.log");
    EXPECT_NE(log.find("版本比较低，需要弹窗"), std::string::npos) << log;
    EXPECT_EQ(log.find(kKey), std::string::npos) << "the signing key is never logged";

    // The notice: the cream panel over the dimmed boot layer.
    Picture notice(ShotsFolder() / "e2e_boot_update_notice.png");
    ASSERT_TRUE(notice.ok());
    const SDL_Color middle = notice.At(notice.width() / 2, notice.height() / 2 - 60);
    EXPECT_GT(middle.r, 230);
    EXPECT_GT(middle.g, 220);
}

TEST_F(BootRunTest, AHungServiceLetsTheGameOpenAfterTheTimeout) {
    if (!HasNetworkInterface()) GTEST_SKIP() << "no network: the boot skips the update check";
    SeedPlayedBefore();
    testing::SorvikTestService service(kKey, kTag);
    // The answer would take 30 s, far longer than the script runs, so only the timeout can let the
    // game open.
    service.SetUpdateAnswer(testing::ServiceAnswer::Slow);
    service.SetSlowSeconds(30);
    // The shipped configuration with a shorter total timeout.
    std::ifstream shipped(std::string(ZORBEL_SOURCE_DIR) + "/config/zorbel.json");
    // Only the timeout is changed, so the rest of the run keeps the shipped settings. A missing or
    // malformed file makes parse throw, which fails the test.
    nlohmann::json config = nlohmann::json::parse(shipped);
    config["services"]["timeoutSeconds"] = 1.5;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program reads it. The run needs --realtime because scripted waits otherwise pass faster than
    // the clock, and 2.5 s of script could end before 1.5 s of real timeout.
    std::ofstream(dir / "config.json") << config.dump();
    // At the real pace: 1.5 s of timeout plus a second.
    const ProgramRun run =
        Play(PAST_THE_INTRO
             "wait 2.5\n"
             "expect-active SorvikManager/UIRoot false\n"
             "press UIRootCanvas/FactoryPanel/Root/List/Viewport/Content/Unit0/"
             "Lock/OpenBtn\n"
             "expect-key f0u0 1\n",
             "--realtime --config " + Quoted("config.json"), ServiceEnvironment(service));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = Read(dir / "data" / "zorbel.log");
    // The timeout and the failed parse must both be logged; their order is not checked.
    EXPECT_NE(log.find("timed out"), std::string::npos) << log;
    EXPECT_NE(log.find("解析失败"), std::string::npos) << log;
}

}  // namespace
}  // namespace zorbel
