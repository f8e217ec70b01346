// The anti-addiction component: starting the SDK, what each result code does, the exit
// flow of a refused entry, and its end. Codes come from other threads, as the store's
// library sends them: through a recording fake, and through the desktop binding's worker.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/SorvikFcm.h"
#include "platform/Config.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/fcm/DesktopFcmSdk.h"
#include "scenes/UiPrefabs.h"
#include "support/FakeAntiAddictionSdk.h"
#include "ui/Localization.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIManager.h"

namespace zorbel {
namespace {

using testing::FakeAntiAddictionSdk;

// Starts the component against an SDK, lets result codes arrive from another thread, and checks
// what the player sees once the main loop has run. SetUp installs a recording fake; UseDesktop
// swaps in the desktop binding, whose clock is the fixture's own counter, and has to come before
// MakeStarted because InitSDK takes the SDK registered at that moment. Frames then moves the
// clock, lets the binding's worker catch up and steps the world, which is when codes become
// toasts, a message box or SDK calls. The log lists are filled from both threads under one mutex.
class SorvikFcmTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The SDK's thread logs too.
        SetLogSink([this](LogLevel level, std::string_view line) {
            // Lines can arrive from the main loop and the SDK's thread at once, and an unguarded
            // append to a vector would corrupt it. Whatever is not an error goes to infos.
            std::lock_guard lock(logMutex);
            (level == LogLevel::Error ? errors : infos).emplace_back(line);
        });
        world->SetScreenSize(750, 1334);
        RegisterUiPrefabs(world->resources());
        ui = BuildUiRoot(*world);
        SetAntiAddictionSdk(&fake);
    }
    void TearDown() override {
        AppFixture::TearDown();  // the scene goes first: its component releases the SDK
        desktop.reset();
        // The registration is a plain pointer to a member of this fixture, so it must not outlast
        // the test.
        SetAntiAddictionSdk(nullptr);
    }
    // Starts the desktop binding instead of the fake.
    void UseDesktop(DesktopFcmSettings settings = {}) {
        // The binding reads time through this callback, so a delay passes only when a test moves
        // now, never by waiting.
        desktop =
            std::make_unique<DesktopFcmSdk>(std::move(settings), [this] { return now.load(); });
        SetAntiAddictionSdk(desktop.get());
    }
    SorvikFcm* MakeStarted() {
        SorvikFcm* fcm = world->CreateObject("SorvikFcm")->AddComponent<SorvikFcm>();
        fcm->InitSDK("22764", "pw-1", "help@tarnix.cn", kFcmOrientationPortrait);
        return fcm;
    }
    // One frame as the program runs it: the SDK catches up with the clock, then the world steps.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Thirty frames make one second. A separate load and store is enough because only the
            // test thread writes now. The clock moves before WaitIdle and Step, so a code that
            // falls due in this frame is handed over before the world steps and takes effect in
            // the same frame.
            now = now.load() + 1.0 / 30;
            if (desktop) desktop->WaitIdle();
            Step();
        }
    }
    // Null when the panel was never opened, when its stored reference is empty, or when the entry
    // is another kind of panel. It reads ui, which therefore has to point to a living UI root.
    MessageBoxUI* Box() const {
        auto it = ui->panelDic.find(SorvikFcm::kMessageBoxName);
        return it == ui->panelDic.end() ? nullptr : dynamic_cast<MessageBoxUI*>(it->second.Get());
    }
    bool BoxShown() const { return Box() && Box()->IsShow(); }
    int Count(const std::vector<std::string>& calls, const std::string& call) const {
        // Compares whole strings, so a call recorded with its argument must be given with it, as
        // in "setDebug(false)".
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    std::mutex logMutex;
    UIManager* ui = nullptr;
    FakeAntiAddictionSdk fake;
    std::atomic<double> now{0};
    // Declared after now, so it is destroyed before it: the clock callback given to the binding
    // reads now.
    std::unique_ptr<DesktopFcmSdk> desktop;
};

TEST_F(SorvikFcmTest, InitSdkHandsTheParametersAndTheCurrentActivityToTheSdk) {
    SorvikFcm* fcm = MakeStarted();
    // Comparing the whole list fixes the order and also rules out further calls during the start.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"initSDK", "setDebug(false)"}));
    ASSERT_TRUE(fake.parameters);
    EXPECT_EQ(fake.parameters->gameId, "22764");
    EXPECT_EQ(fake.parameters->defaultPassword, "pw-1");
    EXPECT_EQ(fake.parameters->contact, "help@tarnix.cn");
    EXPECT_EQ(fake.parameters->orientation, kFcmOrientationPortrait);
    EXPECT_EQ(fake.initActivity, &fake.activity);
    EXPECT_EQ(fcm->fcmSDKClass, &fake);
    EXPECT_TRUE(Logged("初始化 Sorvik防沉迷 : 22764"));
    EXPECT_FALSE(Logged("pw-1")) << "the password is never logged";

    fcm->InitSDK("22764", "pw-1", "help@tarnix.cn", kFcmOrientationPortrait);
    EXPECT_EQ(Count(fake.calls, "initSDK"), 1) << "a second start registers no second listener";
}

TEST_F(SorvikFcmTest, WithoutAnSdkInTheBuildNothingStarts) {
    // Takes away the fake that SetUp registered, before the component looks for an SDK.
    SetAntiAddictionSdk(nullptr);
    SorvikFcm* fcm = MakeStarted();
    EXPECT_EQ(fcm->fcmSDKClass, nullptr);
    EXPECT_TRUE(Logged("no SDK in this build"));
}

// One result code and everything it may cause: the complete list of toasts, the number of getUser
// calls, and whether the message box is up.
struct CodeCase {
    int32_t code;
    std::vector<std::string> toasts;
    int getUserCalls;
    bool box;
};

class SorvikFcmCodeTest : public SorvikFcmTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(SorvikFcmCodeTest, EachCodeDoesWhatItsVerdictAsks) {
    const CodeCase& c = GetParam();
    MakeStarted();
    // Drops the calls made by the start, so the check for an empty list below speaks only of the
    // delivered code.
    fake.calls.clear();
    fake.DeliverFromOtherThread(c.code, "msg " + std::to_string(c.code));
    // The notices' texts are looked up in the player's language on the main thread.
    EXPECT_TRUE(device.toasts.empty()) << "nothing is shown from the SDK's thread";
    EXPECT_TRUE(fake.calls.empty()) << "nothing is asked of the SDK from its own thread";
    EXPECT_FALSE(BoxShown()) << "no game UI is touched from the SDK's thread";

    Frames(2);
    EXPECT_EQ(Count(fake.calls, "getUser"), c.getUserCalls);
    EXPECT_EQ(BoxShown(), c.box);
    // The full list is compared, so a row with {} proves that its code stays silent.
    EXPECT_EQ(device.toasts, c.toasts);
    // Holds for 2005 too: a refusal opens the box but does not quit by itself.
    EXPECT_FALSE(world->quitRequested());
    EXPECT_TRUE(Logged("防沉迷回调-------"));
    EXPECT_TRUE(
        Logged("code = " + std::to_string(c.code) + ",msg = msg " + std::to_string(c.code)));
}

// 100 asks for the user, 1001 to 1003 each show a notice, and 2005 opens the box. The remaining
// rows, among them 101 and 2004 right beside handled codes, are logged and have no other effect,
// which catches a range test written where an exact match is needed.
INSTANTIATE_TEST_SUITE_P(
    Codes, SorvikFcmCodeTest,
    ::testing::Values(CodeCase{100, {}, 1, false}, CodeCase{1001, {"Teen mode is off"}, 0, false},
                      CodeCase{1002, {"Teen mode is on"}, 0, false},
                      CodeCase{
                          1003, {"No contact is set up for recovering the password"}, 0, false},
                      CodeCase{2005, {}, 0, true}, CodeCase{0, {}, 0, false},
                      CodeCase{101, {}, 0, false}, CodeCase{2004, {}, 0, false},
                      CodeCase{-1, {}, 0, false}),
    [](const auto& info) {
        // A test name may hold no minus sign, so -1 becomes "Minus1" and 100 becomes "Code100".
        const int32_t code = info.param.code;
        return code < 0 ? "Minus" + std::to_string(-code) : "Code" + std::to_string(code);
    });

TEST_F(SorvikFcmTest, ARefusalEndsTheRunOnlyWhenItsOneButtonIsPressed) {
    MakeStarted();
    fake.DeliverFromOtherThread(SorvikFcm::kRefused, "认证失败");
    Frames(1);
    MessageBoxUI* box = Box();
    ASSERT_TRUE(box && box->IsShow());
    // In the player's language (English here; Chinese: "防沉迷认证失败", "确定").
    EXPECT_EQ(box->contentText->text(),
              "\n\nAge verification failed\nYou cannot enter the game\n\n");
    EXPECT_EQ(box->okText->text(), "OK");
    // The cancel button is itself switched off, while the close button below is checked through
    // the hierarchy, where a hidden parent is enough.
    EXPECT_FALSE(box->cancelButton->gameObject()->activeSelf()) << "one button";
    EXPECT_FALSE(box->closeBtn->gameObject()->activeInHierarchy())
        << "no way back into the game past the box";

    // A screen that brings itself forward (the tutorial does) goes behind the box again.
    engine::GameObject* eager = world->CreateUIObject("Eager", ui->gameObject());
    // The last sibling is drawn on top, so this object now covers the box. Ten seconds of frames
    // follow, and the box must be back at index childCount - 1.
    eager->SetAsLastSibling();
    Frames(300);
    EXPECT_EQ(box->gameObject()->GetSiblingIndex(),
              static_cast<int>(ui->gameObject()->childCount()) - 1);
    EXPECT_FALSE(world->quitRequested()) << "nothing closes before the press";
    EXPECT_EQ(Count(fake.calls, "finish"), 0);
    EXPECT_EQ(Count(fake.calls, "exit"), 0);

    // With the list emptied, the comparison after the click shows exactly what the press causes:
    // finish first, then exit. No frame runs in between, so the quit request is made inside the
    // click itself.
    fake.calls.clear();
    ASSERT_TRUE(world->pointerDispatcher().ClickObject(box->okButton->gameObject()));
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"finish", "exit"}));
    EXPECT_TRUE(world->quitRequested());
    EXPECT_FALSE(box->IsShow());
}

TEST_F(SorvikFcmTest, ARefusalBeforeTheFirstScreenWaitsForIt) {
    // As in the boot scene: no panel manager yet.
    ui->gameObject()->Destroy();
    // Lets the destruction take effect before the component starts. From here until BuildUiRoot
    // runs again, ui points to a destroyed object, so Box() and BoxShown() must not be called.
    Frames(1);
    MakeStarted();
    fake.DeliverFromOtherThread(SorvikFcm::kRefused);
    // One second without a panel manager: the refusal is neither lost nor turned into a quit, but
    // kept until a screen exists.
    Frames(30);
    EXPECT_FALSE(world->quitRequested());
    EXPECT_EQ(world->FindObjectOfType<UIManager>(true), nullptr) << "no stand-in is made";

    ui = BuildUiRoot(*world);
    Frames(1);
    ASSERT_TRUE(BoxShown()) << "the box comes with the first screen";
    // Compared through the text's key, so this check does not depend on the wording or the
    // language.
    EXPECT_EQ(Box()->contentText->text(), Localization::Text(SorvikFcm::kRefusedText));
}

TEST_F(SorvikFcmTest, WithoutAMessageBoxARefusalClosesTheGameAtOnce) {
    // A box prefab that makes no box: entry stays refused.
    world->resources().RegisterPrefab("UI/Panel/MessageBoxUI", [](engine::GameObject&) {});
    // The box's prefab has to be replaced before the code arrives. When opening then yields no
    // box, the component quits within the same frame instead of letting the player in.
    MakeStarted();
    fake.DeliverFromOtherThread(SorvikFcm::kRefused);
    Frames(1);
    EXPECT_TRUE(world->quitRequested());
    EXPECT_TRUE(Logged("the refusal cannot be shown"));
}

TEST_F(SorvikFcmTest, TheSdkIsReleasedAtDestructionOnlyWhenItWasStarted) {
    SorvikFcm* idle = world->CreateObject("Idle")->AddComponent<SorvikFcm>();
    idle->gameObject()->Destroy();
    Frames(1);
    // The component never took an SDK, so it has none to release, though its destruction is still
    // logged.
    EXPECT_TRUE(fake.calls.empty()) << "destruction before InitSDK releases nothing";
    EXPECT_TRUE(Logged("destroy : 游戏对象被销毁了"));

    SorvikFcm* started = MakeStarted();
    started->gameObject()->Destroy();
    Frames(1);
    EXPECT_EQ(Count(fake.calls, "releaseSDK"), 1);

    // A code the SDK still sends reaches nothing.
    fake.DeliverFromOtherThread(SorvikFcm::kRefused);
    // The two late codes would show in different places, a box for the refusal and a toast for
    // teen mode, so both ways out are covered.
    fake.DeliverFromOtherThread(SorvikFcm::kTeenModeOn);
    Frames(2);
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(device.toasts.empty());
}

// ----- with the desktop binding's own thread

TEST_F(SorvikFcmTest, TeenModeOnThenOffGivesTwoToastsInOrderAndTheGameRunsOn) {
    UseDesktop();
    MakeStarted();
    ASSERT_TRUE(desktop->Inject(SorvikFcm::kTeenModeOn, "on"));
    // Both codes are injected before any frame runs, so they wait together and must be handled in
    // the order they were sent.
    ASSERT_TRUE(desktop->Inject(SorvikFcm::kTeenModeOff, "off"));
    Frames(30);
    EXPECT_EQ(device.toasts, (std::vector<std::string>{"Teen mode is on", "Teen mode is off"}));
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(world->quitRequested());
}

TEST_F(SorvikFcmTest, TheDesktopRefusalShowsTheBoxAndTheRunEndsAfterThePress) {
    UseDesktop();
    MakeStarted();
    ASSERT_TRUE(desktop->Inject(SorvikFcm::kRefused, "认证失败"));
    Frames(1);
    ASSERT_TRUE(BoxShown()) << "handed over to the main loop within the frame";
    // Five seconds of frames without a press: the box alone neither finishes the activity nor ends
    // the run.
    Frames(150);
    EXPECT_FALSE(world->quitRequested());
    EXPECT_FALSE(desktop->activityFinished());

    ASSERT_TRUE(world->pointerDispatcher().ClickObject(Box()->okButton->gameObject()));
    EXPECT_TRUE(desktop->activityFinished());
    EXPECT_TRUE(desktop->launchActivityClosed());
    EXPECT_TRUE(world->quitRequested());
}

TEST_F(SorvikFcmTest, SignedInAsksForTheUserAndShowsNothing) {
    // The scripted entry holds a code, its message and a delay in seconds. At 1/30 second a frame,
    // 0.5 falls at about frame 15: ten frames reach 0.33 and nothing has come, twenty reach 0.67
    // and the sign-in has been handled.
    UseDesktop({{{SorvikFcm::kSignedIn, "登录成功", 0.5}}, "player-7"});
    MakeStarted();
    Frames(10);
    EXPECT_EQ(desktop->getUserCalls(), 0) << "the configured sign-in comes after half a second";
    Frames(10);
    EXPECT_EQ(desktop->getUserCalls(), 1);
    EXPECT_TRUE(device.toasts.empty());
    EXPECT_FALSE(BoxShown());
}

TEST_F(SorvikFcmTest, DestroyedWithTheSceneItReleasesTheDesktopSdk) {
    UseDesktop({{{SorvikFcm::kTeenModeOn, "", 5.0}}, "p"});
    MakeStarted();
    Frames(3);
    // Destroys the component about 0.1 seconds in, long before its code is due at 5. With no world
    // left to step, Frames can't be used, so the clock is set past the due time by hand and the
    // worker is given its turn.
    world.reset();
    EXPECT_TRUE(desktop->released());
    now = 10;
    desktop->WaitIdle();
    EXPECT_TRUE(device.toasts.empty()) << "a code due after the release never comes";
}

// ----- the host's parameters

TEST_F(SorvikFcmTest, TheHostsParametersComeFromTheConfiguration) {
    std::string error;
    // A text that does not parse is reported and replaced by an empty Config, so the test goes on.
    // The fatal ASSERT macros can't be used here because they need a function that returns void.
    auto config = [&](const char* text) {
        auto c = Config::Parse(text, "test.json", error);
        EXPECT_TRUE(c) << error;
        return c ? *c : Config();
    };
    EXPECT_FALSE(SorvikFcm::LaunchFromConfig(config(R"({"fcm": {"contact": "x"}})")))
        << "no game id, no start";

    // A value set on the machine running the tests would win over the file and hide "from-file".
    unsetenv("ZORBEL_FCM_DEFAULT_PASSWORD");
    auto p = SorvikFcm::LaunchFromConfig(config(
        R"({"fcm": {"gameId": "22764", "contact": "kf@t.cn", "orientation": "landscape",
                    "defaultPassword": "from-file"}})"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->gameId, "22764");
    EXPECT_EQ(p->contact, "kf@t.cn");
    EXPECT_EQ(p->orientation, kFcmOrientationLandscape);
    EXPECT_EQ(p->defaultPassword, "from-file");

    setenv("ZORBEL_FCM_DEFAULT_PASSWORD", "from-env", 1);
    p = SorvikFcm::LaunchFromConfig(config(
        R"({"fcm": {"gameId": "1", "orientation": "sideways", "defaultPassword": "from-file"}})"));
    // The environment belongs to the whole process. It is cleaned before the next ASSERT, which
    // could leave the test early and pass the value on to later tests.
    unsetenv("ZORBEL_FCM_DEFAULT_PASSWORD");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->defaultPassword, "from-env") << "the environment setting comes first";
    // An unknown orientation does not stop the start: it falls back to portrait and is logged.
    EXPECT_EQ(p->orientation, kFcmOrientationPortrait);
    EXPECT_TRUE(Logged("'fcm.orientation' must be"));
}

TEST_F(SorvikFcmTest, TheFacadeMakesTheComponentAndItsHostStartsIt) {
    SDKManager* facade = MakeFacade({EADType::Admob}, false);
    facade->sorvikFcm = true;
    // The facade only creates the component, on a child object of its own; the parameters come
    // from this callback. Without its InitSDK call the fake would record nothing.
    facade->sorvikFcmHost = [](SorvikFcm& fcm) { fcm.InitSDK("22764", "", "kf", 1); };
    facade->InitSdk();
    engine::GameObject* object = facade->gameObject()->FindChild("SorvikFcm");
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->GetComponent<SorvikFcm>(), nullptr);
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"initSDK", "setDebug(false)"}));
}

}  // namespace
}  // namespace zorbel
