#pragma once
// Automation scripts: a play-through written as one command a line, run by the game loop
// so that the game can be driven and checked without a person. Blank lines and lines
// starting with '#' are skipped. Object paths name an object from a root of the loaded
// scenes ("Gallery/PressButton/Label"); a single name is looked up anywhere.
//
//   wait SECONDS            let SECONDS of frame time pass (at most an hour)
//   frames N                let N frames pass
//   press PATH              press the object like a player (refused when covered or inactive)
//   hold PATH               press the object down and keep it down (checked as press)
//   release                 let the held object go where it was held (a button clicks)
//   tap X Y                 press and release at window pixels (overlays included)
//   tap-object PATH         a real pointer's click (through the window system's events) where
//                           the object's centre is drawn; whatever is drawn there takes it
//   drag-object FROM TO     a real pointer pressed where FROM is drawn, slid to where TO is
//   drag X1 Y1 X2 Y2        press at X1 Y1, move to X2 Y2 and release there (window pixels)
//   wheel X Y STEPS         turn the wheel over X Y; STEPS > 0 away from you (up), < 0 down
//   expect-text PATH TEXT   the object's Text reads TEXT (the rest of the line)
//   expect-active PATH true|false   the object is (not) active in the hierarchy
//   expect-same-place PATH OTHER    both are drawn over the same rectangle (within a pixel)
//   expect-key KEY VALUE    the saved state holds VALUE (a whole number or a text) under KEY
//   screenshot FILE         write a PNG of the frame as shown
//   clock +SECONDS          move the device clock (whole seconds, + or -)
//   fcm CODE [MESSAGE]      the desktop anti-addiction SDK reports CODE (from its own thread)
//   window W H              resize the window to W x H pixels (the next frame has that size)
//   quit                    end the program
//
// A command that fails ends the run with "script:LINE: reason".
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace zorbel::engine {
class GameObject;
class World;
}  // namespace zorbel::engine

namespace zorbel {

enum class ScriptOp {
    Wait,
    Frames,
    Press,
    Hold,
    Release,
    Tap,
    TapObject,
    Drag,
    DragObject,
    Wheel,
    ExpectText,
    ExpectActive,
    ExpectSamePlace,
    ExpectKey,
    Screenshot,
    Clock,
    Fcm,
    Window,
    Key,
    Quit
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Quit;
    int line = 0;
    std::string path;  // object path, key or file
    std::string
        text;  // expected text or value; the second object of drag-object, expect-same-place
    double seconds = 0;
    int64_t count = 0;  // frames, clock seconds, or a result code
    bool flag = false;  // expected activity
    float x = 0;
    float y = 0;
    float toX = 0;  // drag: where it ends
    float toY = 0;
    float steps = 0;  // wheel
};

struct ScriptError {
    int line = 0;
    std::string reason;
    // "script:LINE: reason"
    std::string Message() const;
};

struct Script {
    std::vector<ScriptCommand> commands;
    std::vector<ScriptError> errors;  // every bad line, in order
    bool ok() const { return errors.empty(); }
};

inline constexpr double kScriptMaxWaitSeconds = 3600;
inline constexpr int64_t kScriptMaxFrames = 108000;  // an hour at 30 frames a second
inline constexpr int64_t kScriptMaxClockSeconds = 100LL * 366 * 86400;
inline constexpr double kScriptMaxWheelSteps = 1000;
inline constexpr int kScriptMaxWindowSide = 8192;

Script ParseScript(std::string_view text);
// Reads and parses the file; a file that cannot be read is one error at line 0.
Script LoadScript(const std::filesystem::path& file);

// The object at `path`, as scripts name them; inactive ones only when asked.
engine::GameObject* FindObjectByPath(const engine::World& world, std::string_view path,
                                     bool includeInactive);

// Where the object's rectangle is drawn, in window pixels (x right, y down), active or not;
// none, with the reason, for a missing object or one outside every canvas.
std::optional<engine::Rect> DrawnRect(const engine::World& world, std::string_view path,
                                      std::string& why);
// Where a pointer goes to reach the object: the whole window pixel under the centre of its
// drawn rectangle; none, with the reason, when it is missing, inactive or off the window.
std::optional<engine::Vector2> DrawnCentre(const engine::World& world, std::string_view path,
                                           std::string& why);

// What the runner needs from the program around it.
// The keys a script may press: "space", "up", "down", "enter", "escape", "1" … "6",
// "f11", "f12".
inline constexpr std::string_view kScriptKeys[] = {
    "space", "up", "down", "enter", "escape", "1", "2", "3", "4", "5", "6", "f11", "f12"};

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual engine::World& ScriptWorld() = 0;
    // A PNG of the frame being made is wanted once it is drawn; the runner waits a frame.
    virtual void RequestScreenshot(const std::filesystem::path& file) = 0;
    // Moves the device clock; false with the reason when it cannot be moved.
    virtual bool ShiftClock(int64_t seconds, std::string& why) = 0;
    // Whether something is drawn over the scene that takes the pointer first.
    virtual bool OverlayShowing() const = 0;
    virtual void Tap(float x, float y) = 0;
    // Down at the first point, moves along the way, up at the second (window pixels).
    virtual void Drag(float fromX, float fromY, float toX, float toY) = 0;
    // The pointer moved over the point, then the wheel turned by `steps`.
    virtual void Wheel(float x, float y, float steps) = 0;
    // A real pointer's events at window pixels, queued in the window system: moved there,
    // pressed and released (a drag slides in small steps from the first point to the second
    // before the release). They are handled at the start of the next frame, as a player's.
    virtual void PostPointerTap(float x, float y) = 0;
    virtual void PostPointerDrag(float fromX, float fromY, float toX, float toY) = 0;
    // Presses and releases a key as the keyboard would (a name of kScriptKeys).
    virtual void PressKey(std::string_view /*name*/) {}
    // Resizes the window; false with the reason when it cannot be resized.
    virtual bool ResizeWindow(int /*width*/, int /*height*/, std::string& why) {
        why = "this program has no window to resize";
        return false;
    }
    // The anti-addiction SDK reports `code` as if from its own thread (the "fcm" command);
    // false with the reason when there is no SDK that can be told codes.
    virtual bool ReportAntiAddictionCode(int32_t /*code*/, const std::string& /*message*/,
                                         std::string& why) {
        why = "there is no desktop anti-addiction SDK";
        return false;
    }
};

class ScriptRunner {
public:
    enum class State { Running, Finished, Failed };

    ScriptRunner(Script script, ScriptHost& host);

    // Runs commands until one has to wait for later frames, the script ends or a command
    // fails. Call once a frame, after the frame's step.
    State Advance();
    // Fails the script at the command that ran last (a screenshot that was not written).
    void Fail(std::string reason);

    State state() const { return state_; }
    bool quitAsked() const { return quit_; }
    // "script:LINE: reason" after a failure.
    const std::string& failure() const { return failure_; }
    // Line of the command that runs or waits now (0 before the first).
    int currentLine() const;

private:
    // Runs one command; false when the run must stop for this frame.
    bool Run(const ScriptCommand& c);
    // The commands that do more than one call; the same contract as Run.
    bool Press(const ScriptCommand& c);
    bool Hold(const ScriptCommand& c);
    bool Release(const ScriptCommand& c);
    bool TapOrDragObject(const ScriptCommand& c);
    bool ResizeWindow(const ScriptCommand& c);
    bool ExpectText(const ScriptCommand& c);
    bool ExpectActive(const ScriptCommand& c);
    bool ExpectSamePlace(const ScriptCommand& c);
    bool ExpectKey(const ScriptCommand& c);
    bool ShiftClock(const ScriptCommand& c);
    bool ReportAntiAddictionCode(const ScriptCommand& c);
    bool Failed(const ScriptCommand& c, std::string reason);
    // The object that `c` names, when a player could put a finger on it, and its centre;
    // false (the script failed) when not.
    bool Reachable(const ScriptCommand& c, std::string_view verb, engine::GameObject*& o,
                   engine::Vector2& centre);

    Script script_;
    ScriptHost& host_;
    size_t next_ = 0;
    State state_ = State::Running;
    bool quit_ = false;
    std::string failure_;
    int lastLine_ = 0;
    // What the runner is waiting for.
    double waitUntil_ = -1;
    int64_t framesLeft_ = 0;
    bool screenshotPending_ = false;
    // The object held down by `hold`, until `release`.
    bool held_ = false;
    engine::Vector2 heldAt_;
    std::string heldPath_;
};

}  // namespace zorbel
