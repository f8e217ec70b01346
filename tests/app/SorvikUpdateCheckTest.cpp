// The update check at the end of the boot, against the local stand-in for the store's service.
#include <gtest/gtest.h>

#include "SorvikServicesFixture.h"
#include "platform/engine/ScrollRect.h"
#include "ui/Localization.h"

namespace zorbel {
namespace {

using testing::ServiceAnswer;
using testing::SorvikTestService;

// Boots the game with a chosen build number and service answer, then checks whether an update
// notice appears or the boot ends. Each test sets the answer first, because Boot already sends the
// request in its second frame; Settle then brings the answer into the game. The finish event,
// counted in finishes, and the boot layer are the two signs of the outcome: while a notice is up
// the layer stays and the event is held back. Tests that boot more than once build a new world
// each time.
class SorvikUpdateCheckTest : public testing::SorvikServicesFixture {};

TEST_F(SorvikUpdateCheckTest, TheRequestIsSignedAndItsFieldsComeInOrder) {
    Boot();
    Settle();
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const testing::ServiceRequest& r = requests[0];
    EXPECT_EQ(r.path, SorvikTestService::kCheckUpdatePath);
    EXPECT_TRUE(r.orderOk) << "gameid, ac, ts, token";
    EXPECT_TRUE(r.tokenOk);
    EXPECT_EQ(r.Field("gameid"), "") << "this title has no store id";
    EXPECT_EQ(r.Field("ac"), "readgameversion");
    // The fake clock reads 2026-03-14 10:00:00 local: 02:00:00 past the 08:00 epoch.
    EXPECT_EQ(r.Field("ts"), "1773453600");
    // The signed text is "#&", the key, "*", the timestamp and "|", so a change to any separator
    // breaks the token.
    EXPECT_EQ(r.Field("token"),
              SorvikManager::MD5Str("#&" + std::string(testing::kServiceKey) + "*1773453600|"));
    EXPECT_TRUE(Logged("code: 200"));
    EXPECT_TRUE(Logged("解析成功 : 100"));
}

// The service's answer, this build's number and the expected notice. A null message stands for the
// panel's standard text, and cancelShown and message are read only when a notice is expected.
struct VersionCase {
    const char* force;
    const char* latest;
    int curVersion;
    const char* tip;
    bool notice;
    bool cancelShown;
    const char* message;
};

TEST_F(SorvikUpdateCheckTest, TheLastPieceOfTheLatestVersionDecidesTheNotice) {
    // A panel made outside any world, just to read the key of its standard text.
    const std::string standard = Localization::Text(SorvikUpdatePanel().tipStr);
    // 7 is above 6 and 15 above 14, so those rows show a notice; 7 against 7 does not. "1.2.x" and
    // "1.0." count as 0, which is not above 0. "-1" turns the notice off even for 99 against 1. A
    // "1" hides the cancel button and a "2" shows it, and an empty tip gives the standard text.
    for (const VersionCase& c : {
             VersionCase{"1", "2.0.7", 6, "请更新到最新版本", true, false, "请更新到最新版本"},
             VersionCase{"2", "2.0.7", 6, "", true, true, nullptr},
             VersionCase{"2", "2.0.7", 7, "", false, false, nullptr},
             VersionCase{"2", "3.15", 14, "", true, true, nullptr},
             VersionCase{"2", "1.2.x", 0, "", false, false, nullptr},
             VersionCase{"1", "1.0.", 0, "", false, false, nullptr},
             VersionCase{"-1", "9.9.99", 1, "", false, false, nullptr},
         }) {
        SCOPED_TRACE(std::string(c.force) + " " + c.latest + " vs " + std::to_string(c.curVersion));
        // The old world goes completely before the new one is made, so no manager or layer from
        // the previous row can be found. Scenes are registered per world, so Main has to be
        // registered again.
        world.reset();
        world = std::make_unique<engine::World>();
        world->RegisterScene("Main", [](engine::Scene& scene) {
            scene.CreateObject("SorvikManagerTrigger")->AddComponent<SorvikManagerTrigger>();
        });
        finishes = 0;
        service.SetUpdateBody(SorvikTestService::UpdateBody(c.force, c.latest, c.tip));
        Boot(c.curVersion);
        Settle();
        EXPECT_EQ(NoticeUp(), c.notice);
        EXPECT_EQ(LayerUp(), c.notice) << "the notice lies in the boot layer";
        EXPECT_EQ(finishes, c.notice ? 0 : 1);
        // The remaining checks read the panel, which is up only when there is a notice.
        if (!c.notice) continue;
        EXPECT_TRUE(Logged("版本比较低，需要弹窗"));
        EXPECT_EQ(Panel()->cancelBtn->gameObject()->activeSelf(), c.cancelShown);
        EXPECT_EQ(Panel()->tipText->text(), c.message ? std::string(c.message) : standard);
    }
}

TEST_F(SorvikUpdateCheckTest, AnOptionalNoticeIsDismissedAndAForcedOneKeepsTheGameCovered) {
    service.SetUpdateBody(SorvikTestService::UpdateBody("2", "1.0.101", ""));
    Boot(100);
    Settle();
    ASSERT_TRUE(NoticeUp());
    // OK opens the store's page and may be pressed again; the notice stays.
    ASSERT_TRUE(Press("SorvikManager/UIRoot/SorvikUpdatePanel/Root/Bg/OkBtn"));
    Step();
    ASSERT_TRUE(Press("SorvikManager/UIRoot/SorvikUpdatePanel/Root/Bg/OkBtn"));
    Step();
    EXPECT_EQ(companion.opened.size(), 2u);
    EXPECT_TRUE(NoticeUp());
    ASSERT_TRUE(Press("SorvikManager/UIRoot/SorvikUpdatePanel/Root/Bg/CancelBtn"));
    Step();
    // Dismissing takes the whole boot layer away and sends the finish event that the notice held
    // back.
    EXPECT_FALSE(LayerUp());
    EXPECT_EQ(finishes, 1);

    world.reset();
    world = std::make_unique<engine::World>();
    world->RegisterScene("Main", [](engine::Scene& scene) {
        scene.CreateObject("SorvikManagerTrigger")->AddComponent<SorvikManagerTrigger>();
    });
    service.SetUpdateBody(SorvikTestService::UpdateBody("1", "1.0.101", ""));
    finishes = 0;
    Boot(100);
    Settle();
    ASSERT_TRUE(NoticeUp());
    // The button is hidden for a forced update, so the lookup by path doesn't return it, and there
    // is nothing to press.
    EXPECT_EQ(world->Find("SorvikManager/UIRoot/SorvikUpdatePanel/Root/Bg/CancelBtn"), nullptr);
    // Three seconds of frames show that a forced notice doesn't go away by itself either.
    for (int i = 0; i < 90; ++i) Step();
    EXPECT_TRUE(LayerUp());
    EXPECT_EQ(finishes, 0);
}

TEST_F(SorvikUpdateCheckTest, AMessageOfAMegabyteIsCutToWhatANoticeShowsAndScrolls) {
    std::string tip;
    while (tip.size() < 1000000) tip += "新版本修复了若干问题。";
    service.SetUpdateBody(SorvikTestService::UpdateBody("2", "1.0.101", tip));
    Boot(100);
    Settle();
    ASSERT_TRUE(NoticeUp());
    const std::string shown = Panel()->tipText->text();
    // Each character takes three bytes in UTF-8, so 60 bytes are 20 whole characters.
    EXPECT_EQ(shown.substr(0, 60), tip.substr(0, 60));
    EXPECT_TRUE(shown.ends_with("…")) << "it says that there is more";
    // The limit counts characters, not bytes: the length is three bytes for each kept character
    // plus the ellipsis. A cut in the middle of a character would give another size.
    EXPECT_EQ(shown.size(), SorvikUpdatePanel::kMaxTipCharacters * 3 + std::string("…").size());

    // Taller than its box, it scrolls there and stays inside it.
    engine::GameObject* box = world->Find("SorvikManager/UIRoot/SorvikUpdatePanel/Root/Bg/Tip");
    ASSERT_NE(box, nullptr);
    const engine::RectTransform* content = Panel()->tipContent.Get();
    ASSERT_NE(content, nullptr);
    EXPECT_GT(content->rect().height, 5 * box->rectTransform()->rect().height);
    auto* scroll = box->GetComponent<engine::ScrollRect>();
    // 1 is the top and 0 the bottom. The scroll below goes far past the end and has to stop at
    // exactly 0.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->ScrollBy({0, 1e6f});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

struct FailureCase {
    ServiceAnswer answer;
    const char* body;
    const char* logged;
};

// Covers a broken body, an answer without a result, a code other than 100, a list instead of an
// object, and a lost connection. The row with code 101 offers a forced 9.9.999 to build 1, so
// nothing but its code keeps the notice away.
TEST_F(SorvikUpdateCheckTest, AnythingButAReadableNewerVersionEndsTheBootWithoutANotice) {
    for (const FailureCase& c : {
             FailureCase{ServiceAnswer::Unreadable, "", "解析失败"},
             FailureCase{ServiceAnswer::Normal, R"({"code":"100"})", "result 解析失败"},
             FailureCase{ServiceAnswer::Normal,
                         R"({"code":"101","result":{"force_update":"1",)"
                         R"("last_client_version":"9.9.999"}})",
                         "解析成功 : 101"},
             FailureCase{ServiceAnswer::Normal, "[1,2,3]", "解析失败"},
             FailureCase{ServiceAnswer::Dropped, "", "解析失败"},
         }) {
        SCOPED_TRACE(c.logged);
        world.reset();
        world = std::make_unique<engine::World>();
        world->RegisterScene("Main", [](engine::Scene& scene) {
            scene.CreateObject("SorvikManagerTrigger")->AddComponent<SorvikManagerTrigger>();
        });
        // Several rows expect the same words, so a line left by an earlier row would let a later
        // one pass. After the loop the list holds only the last row's lines, those of the dropped
        // answer.
        infos.clear();
        finishes = 0;
        service.SetUpdateAnswer(c.answer);
        service.SetUpdateBody(c.body);
        Boot(1);
        Settle();
        EXPECT_FALSE(LayerUp());
        EXPECT_FALSE(NoticeUp());
        EXPECT_EQ(finishes, 1);
        EXPECT_TRUE(Logged(c.logged));
    }
    // The transport's own words are logged for a dropped answer.
    EXPECT_TRUE(Logged("error: transfer closed"));
}

TEST_F(SorvikUpdateCheckTest, AHungServiceHoldsTheBootNoLongerThanTheTimeoutAndTheGamePlays) {
    service.SetUpdateAnswer(ServiceAnswer::Slow);
    // Far longer than the client's timeouts, so only a timeout can end the wait in time.
    service.SetSlowSeconds(30);
    Boot();
    // Frames at the real pace: the loop never waits for the service.
    const auto start = std::chrono::steady_clock::now();
    double frameTime = 0;
    // The limit of five seconds ends the test with a failure if the layer never goes.
    while (LayerUp() && frameTime < 5) {
        Step();
        frameTime += 1.0 / 30;
        // Waits for a moment counted from the start rather than for a fixed pause, so the time
        // spent in Step doesn't add up. Real time has to pass here because the client's timeout
        // doesn't follow the fake clock.
        std::this_thread::sleep_until(start + std::chrono::duration<double>(frameTime));
    }
    EXPECT_FALSE(LayerUp());
    // The extra second leaves room for the timeout to be noticed and handled in a later frame.
    EXPECT_LE(frameTime, http->settings().totalTimeoutSeconds + 1.0);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Logged("Operation timed out"));
}

}  // namespace
}  // namespace zorbel
