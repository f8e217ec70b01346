// Automation scripts: the parser's good and bad lines, and the runner driving a small scene.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Script.h"
#include "platform/engine/Engine.h"
#include "platform/fcm/DesktopFcmSdk.h"
#include "support/PlatformFixture.h"

namespace zorbel {
namespace {

using namespace engine;

TEST(ScriptParserTest, GoodLinesBecomeCommands) {
    const Script s = ParseScript(
        "# a play-through\n"
        "\n"
        "wait 1.5\n"
        "  frames 3  \r\n"
        "press Gallery/Board/PressButton\n"
        "tap 120 650.5\n"
        "expect-text Gallery/Board/Status   Pressed 1 time  \n"
        "expect-active Gallery/Board/List false\n"
        "expect-key galleryPresses 1\n"
        "expect-key name 鸡 舍\n"
        "screenshot /tmp/shot one.png\n"
        "clock +600\n"
        "clock -30\n"
        "wait 0\n"
        "quit\n"
        "window 1600 900\n");
    ASSERT_TRUE(s.ok()) << s.errors.front().Message();
    ASSERT_EQ(s.commands.size(), 14u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].op, ScriptOp::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].op, ScriptOp::Frames);
    // One count field serves several commands: the number of frames here, and the signed seconds
    // of clock further down, where +600 gives 600 and -30 gives -30.
    EXPECT_EQ(c[1].count, 3);
    EXPECT_EQ(c[2].op, ScriptOp::Press);
    EXPECT_EQ(c[2].path, "Gallery/Board/PressButton");
    EXPECT_EQ(c[3].op, ScriptOp::Tap);
    EXPECT_FLOAT_EQ(c[3].y, 650.5f);
    EXPECT_EQ(c[4].op, ScriptOp::ExpectText);
    EXPECT_EQ(c[4].text, "Pressed 1 time") << "the rest of the line, spaces inside kept";
    EXPECT_EQ(c[5].op, ScriptOp::ExpectActive);
    EXPECT_FALSE(c[5].flag);
    // For expect-key the path field carries the key's name and text the expected value, which
    // stays a string even when it looks like a number.
    EXPECT_EQ(c[6].path, "galleryPresses");
    EXPECT_EQ(c[6].text, "1");
    EXPECT_EQ(c[7].text, "鸡 舍");
    EXPECT_EQ(c[8].op, ScriptOp::Screenshot);
    // A file name takes the rest of the line, so it may hold spaces; an object path ends at the
    // first one.
    EXPECT_EQ(c[8].path, "/tmp/shot one.png");
    EXPECT_EQ(c[9].count, 600);
    EXPECT_EQ(c[10].count, -30);
    EXPECT_EQ(c[12].op, ScriptOp::Quit);
    EXPECT_EQ(c[12].line, 15);
    EXPECT_EQ(c[13].op, ScriptOp::Window);
    // The window size travels in x and y, the fields that tap uses for its position.
    EXPECT_FLOAT_EQ(c[13].x, 1600);
    EXPECT_FLOAT_EQ(c[13].y, 900);
}

// Parsing goes on after a bad line, so one pass reports each of them and still collects the good
// lines.
TEST(ScriptParserTest, BadLinesAreAllReportedWithTheirLineNumbers) {
    struct Case {
        const char* line;
        const char* reason;  // part of the message
    };
    // Each case holds one mistake, and only a part of the reason is compared. Limits are tried
    // from outside: 4000 seconds is over the 3600 of an hour, and nan is refused although it reads
    // as a floating-point value. In "++1" one plus sign is taken off as the sign, which is why the
    // message quotes '+1'.
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"wait", "usage: wait SECONDS"},
        {"wait soon", "not 'soon'"},
        {"wait -1", "at least 0"},
        {"wait nan", "not 'nan'"},
        {"wait 1 2", "unexpected '2'"},
        {"wait 4000", "more than an hour"},
        {"frames 0", "at least 1"},
        {"frames 2.5", "not '2.5'"},
        {"frames 999999999", "an hour"},
        {"press", "usage: press OBJECT/PATH"},
        {"press A B", "unexpected 'B'"},
        {"hold", "usage: hold OBJECT/PATH"},
        {"hold A B", "unexpected 'B'"},
        {"release A", "unexpected 'A'"},
        {"tap 10", "usage: tap X Y"},
        {"tap -1 5", "at least 0"},
        {"expect-text Gallery/Status", "usage: expect-text"},
        {"expect-active A yes", "true or false"},
        {"expect-active A", "usage: expect-active"},
        {"expect-key galleryPresses", "usage: expect-key"},
        {"screenshot", "usage: screenshot FILE"},
        {"clock", "usage: clock"},
        {"clock +1h", "whole number of seconds"},
        {"clock ++5", "whole number of seconds"},
        {"clock +99999999999", "hundred years"},
        {"quit now", "unexpected 'now'"},
        {"fcm", "usage: fcm CODE"},
        {"fcm 2005x", "whole result code"},
        {"drag 1 2 3", "usage: drag FROM_X FROM_Y TO_X TO_Y"},
        {"drag 1 2 3 x", "not 'x'"},
        {"drag 1 -2 3 4", "at least 0"},
        {"drag 1 2 3 4 5", "unexpected '5'"},
        {"wheel 10 20", "usage: wheel X Y STEPS"},
        {"wheel 10 20 0", "other than 0"},
        {"wheel 10 20 5000", "within 1000"},
        {"wheel 10 20 ++1", "not '+1'"},
        {"wheel -5 20 1", "at least 0"},
        {"window 800", "usage: window W H"},
        {"window 0 800", "whole pixel sizes"},
        {"window 800 450.5", "whole pixel sizes"},
        {"window 9000 450", "whole pixel sizes"},
        {"tap-object", "usage: tap-object OBJECT/PATH"},
        {"tap-object A B", "unexpected 'B'"},
        {"drag-object A", "usage: drag-object FROM/PATH TO/PATH"},
        {"drag-object A B C", "unexpected 'C'"},
        {"expect-same-place A", "usage: expect-same-place OBJECT/PATH OBJECT/PATH"},
        {"key", "usage: key NAME"},
        {"key tab", "unknown key 'tab'"},
        {"key enter now", "unexpected 'now'"},
    };
    std::string text = "# header\n";
    // A good line follows each bad one, to show that an error does not swallow its neighbour.
    for (const Case& c : cases) text += std::string(c.line) + "\nwait 1\n";
    const Script s = ParseScript(text);
    ASSERT_EQ(s.errors.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const ScriptError& e = s.errors[i];
        EXPECT_EQ(e.line, static_cast<int>(2 + 2 * i)) << cases[i].line;
        EXPECT_NE(e.reason.find(cases[i].reason), std::string::npos)
            << cases[i].line << " -> " << e.reason;
        // A search backwards from position 0 can match only at the start, so this checks the
        // prefix of the message.
        EXPECT_EQ(e.Message().rfind("script:" + std::to_string(e.line) + ": ", 0), 0u);
    }
    EXPECT_EQ(s.commands.size(), std::size(cases)) << "the good lines between are kept";
}

// Steps may be negative, carry a plus sign or be fractions. Drag keeps its start in x and y and
// its end in toX and toY.
TEST(ScriptParserTest, DragAndWheelTakeWindowPixelsAndSignedSteps) {
    const Script s = ParseScript(
        "drag 225 700 225 200.5\n"
        "wheel 225 500 -12\n"
        "wheel 225 500 +3\n"
        "wheel 10 20 0.5\n");
    ASSERT_TRUE(s.ok()) << s.errors.front().Message();
    ASSERT_EQ(s.commands.size(), 4u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].op, ScriptOp::Drag);
    EXPECT_FLOAT_EQ(c[0].x, 225);
    EXPECT_FLOAT_EQ(c[0].y, 700);
    EXPECT_FLOAT_EQ(c[0].toX, 225);
    EXPECT_FLOAT_EQ(c[0].toY, 200.5f);
    EXPECT_EQ(c[1].op, ScriptOp::Wheel);
    EXPECT_FLOAT_EQ(c[1].y, 500);
    EXPECT_FLOAT_EQ(c[1].steps, -12);
    EXPECT_FLOAT_EQ(c[2].steps, 3);
    EXPECT_FLOAT_EQ(c[3].steps, 0.5f);
}

// An unreadable file is reported in the same errors list as a bad line, so a caller needs only one
// check for both.
TEST(ScriptParserTest, AFileThatCannotBeReadIsOneError) {
    const Script s = LoadScript("/nonexistent/play.txt");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_NE(s.errors[0].reason.find("cannot be read"), std::string::npos);
}

// A runner driving a world with a button that writes its count to a text and the store.
class ScriptRunnerTest : public testing::PlatformFixture, public ScriptHost {
protected:
    // The base fixture comes first because it provides the store and clock used below. The objects
    // are then built in an order that matters: the click listener writes to label, so label has to
    // exist before a click can come.
    void SetUp() override {
        PlatformFixture::SetUp();
        world = std::make_unique<World>();
        world->SetScreenSize(750, 1334);
        root = world->CreateUIObject("Root");
        root->AddComponent<Canvas>();
        button = Place("Button", {100, 100, 200, 100});
        button->AddComponent<Image>();
        label = Place("Label", {400, 100, 300, 100})->AddComponent<Text>();
        label->SetText("none");
        // A click leaves three traces: the counter, the label's text and a stored key. Scripts can
        // check the last two, and the tests read the first directly.
        button->AddComponent<Button>()->onClick.AddListener([this] {
            ++presses;
            label->SetText("Pressed " + std::to_string(presses));
            store.SetInt("presses", presses);
        });
        hidden = Place("Hidden", {100, 400, 100, 100});
        hidden->AddComponent<Image>();
        // Given an image like the button's and then switched off, so being inactive is what a
        // refusal names.
        hidden->SetActive(false);
        store.SetString("name", "鸡 舍");
    }
    // Taken down in the reverse order of SetUp: the world goes while the fixture's services are
    // still there.
    void TearDown() override {
        world.reset();
        PlatformFixture::TearDown();
    }
    // Puts a child of the root at a rectangle measured from the lower left corner, with y going
    // up. Anchors and pivot all sit at that corner, so anchoredPosition is the rectangle's corner
    // and sizeDelta its full size.
    GameObject* Place(const std::string& name, Rect r) {
        GameObject* o = root->CreateUIChild(name);
        RectTransform* rt = o->rectTransform();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.width, r.height};
        return o;
    }
    // Runs the script frame by frame (1/30 s steps) until it stops or `maxFrames` pass.
    ScriptRunner::State Run(const std::string& text, int maxFrames = 1000) {
        Script script = ParseScript(text);
        EXPECT_TRUE(script.ok()) << script.errors.front().Message();
        // Only the runner is new. The world, the store, the press counter and the recorded lists
        // carry over from one Run to the next in a test, so a test that runs several scripts
        // resets what it compares.
        runner = std::make_unique<ScriptRunner>(std::move(script), *this);
        // Counts in the member, not a local, because RequestScreenshot stamps its entry with it.
        // After a stop it holds the index of the last frame, one less than the number of frames
        // stepped.
        for (frames = 0; frames < maxFrames; ++frames) {
            // The world steps before the runner advances, so the first command already sees a
            // world that has had one frame.
            world->Step(1.0f / 30);
            if (runner->Advance() != ScriptRunner::State::Running) break;
        }
        return runner->state();
    }

    // ScriptHost
    World& ScriptWorld() override { return *world; }
    // Writes no picture; the name and the frame index, as in "shot.png@0", show when the request
    // came.
    void RequestScreenshot(const std::filesystem::path& file) override {
        shots.push_back(file.string() + "@" + std::to_string(frames));
    }
    // On a refusal the reason goes into why, and the runner puts it at the end of its own failure
    // text.
    bool ShiftClock(int64_t seconds, std::string& why) override {
        if (!clockMovable) {
            why = "fixed";
            return false;
        }
        clock.AdvanceSeconds(seconds);
        return true;
    }
    bool OverlayShowing() const override { return overlay; }
    // Taps, drags and wheel turns given in window pixels are only recorded here and never reach
    // the scene, so they cannot change the press counter.
    void Tap(float x, float y) override { taps.push_back({x, y}); }
    void Drag(float fromX, float fromY, float toX, float toY) override {
        drags.push_back({fromX, fromY, toX, toY});
    }
    void Wheel(float x, float y, float steps) override { wheels.push_back({x, y, steps}); }
    // Kept apart from Tap and Drag so that a test can tell which way a command took. A tap is
    // stored as two numbers and a drag as four, in one list that keeps their order.
    void PostPointerTap(float x, float y) override { posted.push_back({x, y}); }
    void PostPointerDrag(float fromX, float fromY, float toX, float toY) override {
        posted.push_back({fromX, fromY, toX, toY});
    }
    // Makes a string of the name, since a view may not outlive the call.
    void PressKey(std::string_view name) override { keys.emplace_back(name); }
    bool ReportAntiAddictionCode(int32_t code, const std::string& message,
                                 std::string& why) override {
        // The code goes to whichever SDK is installed at that moment; with none, or one not
        // started, the call returns false with the reason in why.
        return DesktopFcmSdk::InjectIntoInstalled(code, message, why);
    }

    std::unique_ptr<World> world;
    // The plain pointers below refer to objects that the world owns, so they are good only until
    // TearDown resets it.
    GameObject* root = nullptr;
    GameObject* button = nullptr;
    GameObject* hidden = nullptr;
    Text* label = nullptr;
    int presses = 0;
    std::unique_ptr<ScriptRunner> runner;
    int frames = 0;
    std::vector<std::string> shots;
    std::vector<Vector2> taps;
    std::vector<std::vector<float>> drags;
    std::vector<Vector3> wheels;
    std::vector<std::vector<float>> posted;  // the real pointer's taps and drags
    std::vector<std::string> keys;
    bool overlay = false;
    bool clockMovable = true;
};

TEST_F(ScriptRunnerTest, APlayThroughPressesChecksAndFinishes) {
    const int64_t start = clock.Seconds();
    // The second press comes straight after the first with no wait between them, and both count.
    // The key is then checked as 2 and as +2, and both match the stored integer.
    const auto state =
        Run("expect-text Root/Label none\n"
            "press Root/Button\n"
            "press Button\n"  // a single name is found anywhere
            "expect-text Root/Label Pressed 2\n"
            "expect-key presses 2\n"
            "expect-key presses +2\n"
            "expect-key name 鸡 舍\n"
            "expect-active Root/Hidden false\n"
            "expect-active Root/Button true\n"
            "clock +3600\n"
            "tap 10 20\n"
            "drag 5 600 5 100\n"
            "wheel 30 40 -2\n"
            "screenshot shot.png\n");
    EXPECT_EQ(state, ScriptRunner::State::Finished) << runner->failure();
    EXPECT_FALSE(runner->quitAsked());
    EXPECT_EQ(presses, 2);
    // Exactly the 3600 seconds of the clock command: stepping the world does not move this clock.
    EXPECT_EQ(clock.Seconds() - start, 3600);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_FLOAT_EQ(taps[0].y, 20);
    EXPECT_EQ(drags, (std::vector<std::vector<float>>{{5, 600, 5, 100}}));
    EXPECT_EQ(wheels, (std::vector<Vector3>{{30, 40, -2}}));
    // Frame 0 means that the thirteen commands before the screenshot all ran in the first Advance;
    // only the screenshot ends the frame.
    EXPECT_EQ(shots, std::vector<std::string>{"shot.png@0"});
    EXPECT_EQ(frames, 1) << "the script ends the frame after its screenshot";
}

TEST_F(ScriptRunnerTest, KeysGoToTheHostInTheirOrder) {
    EXPECT_EQ(Run("key down\nkey enter\nkey 6\nkey escape\n"), ScriptRunner::State::Finished);
    EXPECT_EQ(keys, (std::vector<std::string>{"down", "enter", "6", "escape"}));
    EXPECT_GE(frames, 4) << "each key waits for the frame that reads it";
}

TEST_F(ScriptRunnerTest, WaitsCountFrameTimeAndFrames) {
    // One second at 30 frames a second, then three frames, then the screenshot; the wait
    // after it starts on the next frame and takes three more.
    Run("wait 1\nframes 3\nscreenshot a.png\nwait 0.1\n");
    // The frame on which a wait starts is not counted. The first wait starts on frame 0 and is
    // over on 30, and three more frames give 33. The screenshot ends that frame, so the last wait
    // starts on 34 and is over on 37.
    EXPECT_EQ(shots, std::vector<std::string>{"a.png@33"});
    EXPECT_EQ(runner->state(), ScriptRunner::State::Finished);
    EXPECT_EQ(frames, 37);
    // After the end the current line stays on the last command instead of moving past it.
    EXPECT_EQ(runner->currentLine(), 4);
}

// A quit finishes the script like its last line would, so quitAsked is what tells the two apart.
// The press after it must not run.
TEST_F(ScriptRunnerTest, QuitEndsTheScriptAtOnce) {
    EXPECT_EQ(Run("quit\npress Root/Button\n"), ScriptRunner::State::Finished);
    EXPECT_TRUE(runner->quitAsked());
    EXPECT_EQ(presses, 0);
}

TEST_F(ScriptRunnerTest, FailuresNameTheLineAndTheReason) {
    struct Case {
        std::string script;
        std::string message;  // start of the failure
    };
    // A box laid over the button covers it for the "covered" case.
    const std::vector<Case> cases = {
        {"wait 0.1\nexpect-text Root/Label Pressed 9",
         "script:2: text of 'Root/Label' is 'none', expected 'Pressed 9'"},
        {"expect-text Root/Nothing x", "script:1: no object 'Root/Nothing'"},
        {"expect-text Root/Button x", "script:1: 'Root/Button' has no text"},
        {"expect-active Root/Hidden true", "script:1: 'Root/Hidden' is inactive, expected active"},
        {"expect-active Root/Button false", "script:1: 'Root/Button' is active, expected inactive"},
        {"expect-key presses 1", "script:1: key 'presses' is not stored, expected '1'"},
        {"press Root/Button\nexpect-key presses 2",
         "script:2: key 'presses' holds '1', expected '2'"},
        {"expect-key name 鸡舍", "script:1: key 'name' holds '鸡 舍', expected '鸡舍'"},
        {"press Root/Hidden", "script:1: cannot press 'Root/Hidden': it is inactive"},
        {"press Root/Missing", "script:1: cannot press 'Root/Missing': no such object"},
        {"press Root/Label", "script:1: cannot press 'Root/Label': nothing there takes a press"},
    };
    for (const Case& c : cases) {
        presses = 0;
        // Earlier cases press the button and store its count, while one case needs the key to be
        // missing and another needs it to be exactly 1. Clearing also removes the name, so it is
        // put back.
        store.Clear();
        store.SetString("name", "鸡 舍");
        label->SetText("none");
        // Keeps the text from taking pointer hits, so that pressing it finds nothing to press.
        label->raycastTarget = false;
        EXPECT_EQ(Run(c.script), ScriptRunner::State::Failed) << c.script;
        EXPECT_EQ(runner->failure(), c.message) << c.script;
    }
}

TEST_F(ScriptRunnerTest, PressesAreRefusedUnderCoversAndOverlays) {
    // The cover spans x 150 to 250 and y 120 to 180, around the button's centre at (200, 150). It
    // is added after the button and so lies over it; an image is enough to block a press, with no
    // button of its own.
    Place("Cover", {150, 120, 100, 60})->AddComponent<Image>();
    EXPECT_EQ(Run("press Root/Button\n"), ScriptRunner::State::Failed);
    EXPECT_EQ(runner->failure(), "script:1: cannot press 'Root/Button': 'Root/Cover' covers it");
    EXPECT_EQ(presses, 0);

    // Put away first, so that the overlay is the only thing left to refuse the press.
    world->Find("Root/Cover")->SetActive(false);
    overlay = true;
    EXPECT_EQ(Run("press Root/Button\n"), ScriptRunner::State::Failed);
    EXPECT_EQ(runner->failure(),
              "script:1: cannot press 'Root/Button': an overlay covers the screen");
    overlay = false;
    // With both obstacles gone the same press works and the count is 1, so neither refused press
    // was kept for later.
    EXPECT_EQ(Run("press Root/Button\n"), ScriptRunner::State::Finished);
    EXPECT_EQ(presses, 1);
}

TEST_F(ScriptRunnerTest, AClockThatCannotMoveAndALateScreenshotFailureFailTheScript) {
    clockMovable = false;
    EXPECT_EQ(Run("wait 0\nclock +60\n"), ScriptRunner::State::Failed);
    EXPECT_EQ(runner->failure(), "script:2: the clock cannot be moved: fixed");

    Run("screenshot x.png\nwait 1\n", 1);
    ASSERT_EQ(runner->state(), ScriptRunner::State::Running);
    // A host may learn only later that a picture was not written. Fail puts the current line in
    // front of the reason, and the script stays failed however often it is advanced.
    runner->Fail("screenshot 'x.png' not written");
    EXPECT_EQ(runner->failure(), "script:1: screenshot 'x.png' not written");
    EXPECT_EQ(runner->Advance(), ScriptRunner::State::Failed);
}

TEST_F(ScriptRunnerTest, ObjectTapsAndDragsGoToWhereTheObjectsAreDrawnAsARealPointer) {
    // The button's layout rectangle (100, 100)-(300, 200) is drawn at x 100..300 and, from
    // the top of the 1334 pixel high window, y 1134..1234; the label's at x 400..700.
    EXPECT_EQ(Run("tap-object Root/Button\n"
                  "drag-object Button Root/Label\n"),
              ScriptRunner::State::Finished)
        << runner->failure();
    // Each end is the centre of the object's rectangle, with y turned to count from the top: x is
    // (100 + 300) / 2 = 200 and y is 1334 - 150 = 1184. The label's centre is at x = 550.
    EXPECT_EQ(posted, (std::vector<std::vector<float>>{{200, 1184}, {200, 1184, 550, 1184}}));
    EXPECT_EQ(frames, 2) << "each waits a frame for its events to be handled";
    EXPECT_EQ(presses, 0) << "the events reach the scene through the window system only";

    struct Case {
        std::string script;
        std::string message;
    };
    // Starts at x = 900 in a world 750 wide, so its centre at 950 is outside the window although
    // the object is active.
    Place("Away", {900, 100, 100, 100});
    const Case cases[] = {
        {"tap-object Root/Missing", "script:1: cannot tap 'Root/Missing': no such object"},
        {"tap-object Root/Hidden", "script:1: cannot tap 'Root/Hidden': it is inactive"},
        {"tap-object Root/Away",
         "script:1: cannot tap 'Root/Away': it is drawn outside the window, at 950,1184"},
        {"drag-object Root/Button Root/Away",
         "script:1: cannot drag to 'Root/Away': it is drawn outside the window, at 950,1184"},
        {"drag-object Root/Hidden Root/Button",
         "script:1: cannot drag from 'Root/Hidden': it is inactive"},
    };
    for (const Case& c : cases) {
        posted.clear();
        EXPECT_EQ(Run(c.script), ScriptRunner::State::Failed) << c.script;
        EXPECT_EQ(runner->failure(), c.message);
        // Both ends of a drag are checked before anything is posted, so a bad target does not
        // leave half a drag behind.
        EXPECT_TRUE(posted.empty()) << c.script;
    }
}

// The edges of the copy are off by at most 0.6: left 100.6 for 100, right 300.1 for 300, bottom
// 99.5 for 100 and top 199.9 for 200.
TEST_F(ScriptRunnerTest, TwoObjectsDrawnOverTheSameRectangleAreInTheSamePlace) {
    // A copy laid over the button to within a pixel, and the hidden box it does not match.
    Place("Copy", {100.6f, 99.5f, 199.5f, 100.4f});
    EXPECT_EQ(Run("expect-same-place Root/Copy Root/Button\n"), ScriptRunner::State::Finished)
        << runner->failure();
    // The hidden box is inactive and still has a place to compare, unlike for a tap. Its top edge
    // is at 400 + 100 = 500, which is 1334 - 500 = 834 from the top of the window.
    EXPECT_EQ(Run("expect-same-place Root/Button Root/Hidden\n"), ScriptRunner::State::Failed);
    EXPECT_EQ(runner->failure(),
              "script:1: 'Root/Button' is drawn at 100,1134 200x100, 'Root/Hidden' at 100,834 "
              "100x100");
    EXPECT_EQ(Run("expect-same-place Root/Button Root/Nothing\n"), ScriptRunner::State::Failed);
    EXPECT_EQ(runner->failure(), "script:1: 'Root/Nothing': no such object");
}

// Built directly, because Run expects a script without errors. The good first line must not run
// either: the runner is failed from its construction, with the first parse error as its failure.
TEST_F(ScriptRunnerTest, AScriptWithBadLinesNeverRuns) {
    Script script = ParseScript("press Root/Button\nfly\n");
    ScriptRunner r(std::move(script), *this);
    EXPECT_EQ(r.state(), ScriptRunner::State::Failed);
    EXPECT_EQ(r.failure(), "script:2: unknown command 'fly'");
    EXPECT_EQ(r.Advance(), ScriptRunner::State::Failed);
    EXPECT_EQ(presses, 0);
}

TEST_F(ScriptRunnerTest, AHeldButtonLooksPressedUntilReleasedAndThenClicks) {
    // Stopped while the button is held, as a screenshot would see it.
    EXPECT_EQ(Run("hold Root/Button\nframes 5\nrelease\n", 3), ScriptRunner::State::Running);
    auto* held = button->GetComponent<Button>();
    EXPECT_TRUE(held->looksPressed());
    EXPECT_EQ(presses, 0) << "holding is not clicking";
    // Goes on with the same runner where Run left off. The limit of ten frames ends the loop if
    // the script never finishes.
    for (int i = 0; i < 10 && runner->state() == ScriptRunner::State::Running; ++i) {
        world->Step(1.0f / 30);
        runner->Advance();
    }
    EXPECT_EQ(runner->state(), ScriptRunner::State::Finished) << runner->failure();
    EXPECT_FALSE(held->looksPressed());
    // The click comes with the release, through the same listener that a press reaches.
    EXPECT_EQ(presses, 1);

    const std::vector<std::pair<std::string, std::string>> refused = {
        {"release", "script:1: cannot release: nothing is held"},
        {"hold Root/Hidden", "script:1: cannot hold 'Root/Hidden': it is inactive"},
        {"hold Root/Button\npress Root/Button",
         "script:2: cannot press 'Root/Button': 'Root/Button' is held; release it first"},
        {"hold Root/Button\nhold Root/Button",
         "script:2: cannot hold 'Root/Button': 'Root/Button' is held already; release it first"},
    };
    for (const auto& [script, message] : refused) {
        presses = 0;
        EXPECT_EQ(Run(script), ScriptRunner::State::Failed) << script;
        EXPECT_EQ(runner->failure(), message) << script;
        EXPECT_EQ(presses, 0) << script;
        // A case that fails after its hold leaves the button down in the world, which the next
        // case shares. The pointer is lifted here, and the counter set back, so that nothing
        // carries over.
        world->pointerDispatcher().PointerUp({0, 0});
        presses = 0;
    }
}

// Hands each code to the desktop anti-addiction SDK, which reports it from its thread.
TEST_F(ScriptRunnerTest, TheFcmCommandReachesTheDesktopAntiAddictionSdk) {
    // The SDK calls onFcm from its own thread, so the list is filled under the mutex.
    struct Listener final : FcmListener {
        void onFcm(int32_t code, const std::string& msg) override {
            std::lock_guard lock(mutex);
            got.push_back(std::to_string(code) + ":" + msg);
        }
        std::mutex mutex;
        std::vector<std::string> got;
    };
    // With no SDK installed the command fails at once instead of being dropped silently.
    EXPECT_EQ(Run("fcm 2005"), ScriptRunner::State::Failed);
    EXPECT_EQ(runner->failure(), "script:1: there is no desktop anti-addiction SDK");

    DesktopFcmSdk sdk;
    // Installing and starting are separate steps: the SDK can now be found, but it has no listener
    // to report to until initSDK is called.
    SetAntiAddictionSdk(&sdk);
    EXPECT_EQ(Run("fcm 2005"), ScriptRunner::State::Failed);
    EXPECT_EQ(runner->failure(), "script:1: the anti-addiction SDK is not started");

    // The test holds its own share of the listener, so it can still read what was received.
    auto listener = std::make_shared<Listener>();
    sdk.initSDK(sdk.currentActivity(), {}, listener);
    // What follows the code is the message, spaces included. The second command shows that a
    // negative code is taken and that a missing message arrives as an empty one.
    EXPECT_EQ(Run("fcm 1002 teen mode on\nfcm -7"), ScriptRunner::State::Finished);
    // Finished means only that the codes were handed over. The wait lets the SDK's thread deliver
    // them, and the list is read without the lock only after it.
    sdk.WaitIdle();
    EXPECT_EQ(listener->got, (std::vector<std::string>{"1002:teen mode on", "-7:"}));
    sdk.releaseSDK();
    // The SDK is a local object, so the installed pointer is cleared before it goes out of scope;
    // later code would otherwise find a dangling one.
    SetAntiAddictionSdk(nullptr);
}

}  // namespace
}  // namespace zorbel
