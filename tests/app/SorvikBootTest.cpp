// The start-up: the intro over the boot layer while the main scene loads behind it, the
// switch at the intro's end, and the store checks that end the boot.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "app/SorvikManager.h"
#include "app/SorvikManagerTrigger.h"
#include "platform/engine/PointerDispatcher.h"
#include "scenes/BootScene.h"
#include "support/FakeHttpClient.h"
#include "support/FakeVideoDecoder.h"
#include "ui/EventManager.h"
#include "ui/UConst.h"

namespace zorbel {
namespace {

using testing::FakeClip;
using testing::FakeHttpClient;
using testing::FakeVideo;

// Runs the boot with a fake clip and a fake HTTP client, so tests decide when frames pass and when
// the update check is answered. finishes counts how often the checks announced their end.
class SorvikBootTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        EventManager::Instance().Register(
            UConst::Event_SorvikLogicFinish,
            EventHandler::Bind(this, 1, [this](auto&, auto&) { ++finishes; }));
        // A stand-in for the game: a marker and the trigger.
        world->RegisterScene("Main", [](engine::Scene& scene) {
            scene.CreateObject("GameMarker");
            scene.CreateObject("SorvikManagerTrigger")->AddComponent<SorvikManagerTrigger>();
        });
        // With a link and a key set, the boot sends an update request to the fake client; one test
        // clears them to see the check skipped.
        settings.services.checkUpdateUrl = "http://127.0.0.1:9/check";
        settings.services.checkUpdateKey = "k3Y0f16LettersXy";
    }
    void TearDown() override {
        // The handler is matched by its owner and number, so no function is needed. It must be
        // removed because the event manager outlives the test and the callback holds this.
        EventManager::Instance().UnRegister(UConst::Event_SorvikLogicFinish,
                                            EventHandler::Bind(this, 1, nullptr));
        AppFixture::TearDown();
    }
    // Starts the program's way: the bootstrap, then the boot scene.
    void Boot(EChannelType channel = EChannelType::Sorvik) {
        // The channel has to be set before the boot scene loads, since it decides whether the
        // checks run.
        MakeMain(channel);
        RegisterBootScene(*world, settings);
        ASSERT_TRUE(world->LoadScene("Boot"));
    }
    SorvikManager* Manager() const { return world->FindObjectOfType<SorvikManager>(true); }
    bool OnMain() const { return world->activeScene().name() == "Main"; }
    // A missing UIRoot is taken to mean that the game is no longer covered.
    bool LayerUp() const { return world->Find("SorvikManager/UIRoot") != nullptr; }
    // Steps until `seconds` of frame time have passed since the world began.
    void StepTo(double seconds) {
        while (world->preciseTime() + 1e-9 < seconds) Step();
    }

    BootSettings settings;
    FakeVideo video{FakeClip{90, 30, 36, 64}};  // three seconds
    FakeHttpClient http;
    int finishes = 0;
};

TEST_F(SorvikBootTest, TheMainSceneIsNeverShownBeforeTheIntroEnds) {
    Boot();
    Step();
    SorvikManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->gameScene);
    // The load stops at 0.9 and waits there, so the switch at the intro's end does not have to
    // wait for loading.
    EXPECT_FLOAT_EQ(manager->gameScene->progress(), 0.9f) << "loaded behind the intro, held";
    EXPECT_TRUE(manager->videoPlayer->isPlaying());
    // Looks one frame ahead, so each step in the loop still ends before 2.999 seconds and the
    // checks never run on the frame of the switch.
    while (world->preciseTime() + 1.0 / 30 < 2.999) {
        Step();
        ASSERT_FALSE(OnMain()) << "at " << world->preciseTime() << " s";
        ASSERT_EQ(world->Find("GameMarker"), nullptr);
        ASSERT_TRUE(LayerUp());
    }
    StepTo(3.1);
    EXPECT_TRUE(OnMain());
    EXPECT_NE(world->Find("GameMarker"), nullptr);
    EXPECT_EQ(manager->bgImage->color, engine::Color::White());
    EXPECT_EQ(Manager(), manager) << "the manager lives on into the main scene";
    EXPECT_TRUE(Logged("-----------切场景: 3"));
}

TEST_F(SorvikBootTest, TheBootLayerStaysUpUntilTheUpdateCheckIsAnswered) {
    Boot();
    StepTo(3.2);
    ASSERT_TRUE(OnMain());
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_TRUE(LayerUp()) << "the checks run with the layer up";
    EXPECT_FALSE(Manager()->videoPlayer->gameObject()->activeSelf()) << "Init hides the video";
    EXPECT_EQ(finishes, 0);
    // Time alone must not take the layer down; only the answer below does.
    StepTo(4);
    EXPECT_TRUE(LayerUp());
    http.Answer(0, R"({"code":"100","result":{"force_update":"-1"}})");
    // Checked without a Step in between: the answer is handled at once, and the finish event is
    // sent in the same call.
    EXPECT_FALSE(LayerUp());
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Logged("hide ui root"));
}

// checks tells whether the channel is expected to send the update request.
struct ChannelCase {
    EChannelType channel;
    bool checks;
};

TEST_F(SorvikBootTest, EveryChannelButTheTwoInternationalStoresRunsTheChecks) {
    for (const ChannelCase& c :
         {ChannelCase{EChannelType::Sorvik, true}, ChannelCase{EChannelType::None, true},
          ChannelCase{EChannelType::TapTap, true}, ChannelCase{EChannelType::GooglePlay, false},
          ChannelCase{EChannelType::AppleStore, false}}) {
        SCOPED_TRACE(std::string(ChannelTypeName(c.channel)));
        world.reset();
        world = std::make_unique<engine::World>();
        // Scenes are registered with a world, so the new one needs its own Main, trigger included.
        world->RegisterScene("Main", [](engine::Scene& scene) {
            scene.CreateObject("SorvikManagerTrigger")->AddComponent<SorvikManagerTrigger>();
        });
        // The fake client and the counter outlive the world, so they are reset to count just this
        // channel.
        http.requests.clear();
        finishes = 0;
        Boot(c.channel);
        StepTo(3.2);
        ASSERT_TRUE(OnMain());
        EXPECT_EQ(http.requests.size(), c.checks ? 1u : 0u);
        // An answer without a result also ends the check and opens the game.
        if (c.checks) http.Answer(0, R"({"code":"100"})");
        EXPECT_FALSE(LayerUp()) << "the game is never left covered";
        // Where no check runs, no finish event is sent, yet the layer still has to go.
        EXPECT_EQ(finishes, c.checks ? 1 : 0);
    }
}

TEST_F(SorvikBootTest, WithoutNetworkTheGameOpensAtOnceAndALaterInitChecks) {
    device.reachable = false;
    Boot();
    StepTo(3.2);
    EXPECT_FALSE(LayerUp());
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(http.requests.empty());
    EXPECT_TRUE(Logged("当前设备无网络，直接进游戏"));
    SorvikManager* manager = Manager();
    // Staying uninitialized is what lets a later Init run the check once the network is back;
    // after that isInit blocks a second one.
    EXPECT_FALSE(manager->isInit);

    device.reachable = true;
    manager->Init();
    EXPECT_EQ(http.requests.size(), 1u);
    EXPECT_TRUE(manager->isInit);
    manager->Init();
    EXPECT_EQ(http.requests.size(), 1u) << "a started check is not started again";
}

TEST_F(SorvikBootTest, WithoutConfiguredServicesTheCheckIsSkippedWithOneLine) {
    // Clears the link and key set in SetUp. The finish event must still come, or whatever waits
    // for it would stay waiting.
    settings.services = {};
    Boot();
    StepTo(3.2);
    EXPECT_TRUE(http.requests.empty());
    EXPECT_FALSE(LayerUp());
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Logged("update check skipped: no service link configured"));
}

TEST_F(SorvikBootTest, ATouchAClipThatCannotPlayOrNoIntroLeadOnToTheGameAtOnce) {
    // A touch half a second in.
    Boot();
    StepTo(0.5);
    ASSERT_FALSE(OnMain());
    ASSERT_TRUE(world->pointerDispatcher().ClickObject(world->Find("SorvikManager/UIRoot")));
    // The click asks for the switch; the scene changes with the next frame.
    Step();
    EXPECT_TRUE(OnMain());
    EXPECT_FALSE(Manager()->videoPlayer->isPlaying());

    // A clip that cannot play, and a start without the intro.
    for (bool broken : {true, false}) {
        world.reset();
        world = std::make_unique<engine::World>();
        world->RegisterScene("Main",
                             [](engine::Scene& scene) { scene.CreateObject("GameMarker"); });
        video.clip.openFails = broken;
        settings.skipIntro = !broken;
        // opens keeps counting across rounds, so the difference is used: the broken clip is tried
        // once, and without an intro it is not opened at all.
        const int opensBefore = video.opens;
        Boot();
        Step();
        EXPECT_TRUE(OnMain()) << (broken ? "broken clip" : "no intro");
        EXPECT_EQ(video.opens - opensBefore, broken ? 1 : 0);
    }
}

}  // namespace
}  // namespace zorbel
