/*
 * Turns the text of a test script into commands and plays them against the running game. Parsing
 * looks up the first word of a line in kCommands and lets that row's parser fill a ScriptCommand;
 * bad lines are gathered as errors. ScriptRunner then works through the commands in Advance, where
 * one call counts as one frame: commands run one after another until one has to wait, fails or
 * quits. What is being waited for lives in framesLeft_, waitUntil_ and screenshotPending_. Input
 * goes through the ScriptHost or the world's pointer dispatcher, and checks read the world and the
 * store.
 */
#include "platform/Script.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/FloatChars.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace zorbel {
namespace {

// The newline is left out because ParseScript has already split the text there. The carriage
// return is in, so a script with CRLF line ends reads the same.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Cuts the first word off `rest`; empty when there is none.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    size_t end = 0;
    while (end < rest.size() && !IsSpace(rest[end])) ++end;
    const std::string_view word = rest.substr(0, end);
    // The remainder is trimmed too, so an empty `rest` means that no argument is left, and a text
    // taken from it starts at its first visible character: "tap  10 20 " gives "tap" and leaves
    // "10 20".
    rest = Trim(rest.substr(end));
    return word;
}

// The number must fill the whole word, so "1.5s" is refused, as are an empty word, a leading plus,
// infinities and NaN. Negative numbers pass; the callers check the range.
std::optional<double> Number(std::string_view s) {
    double v = 0;
    if (s.empty() || s.front() == '+') return std::nullopt;
    const auto [ptr, ec] = FromChars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A whole number with an optional sign.
std::optional<int64_t> Whole(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // A second sign has to be caught here because from_chars takes a minus itself: "--5" would
    // lose its first minus, read as -5 and come back as 5.
    if (s.empty() || s.front() == '+' || s.front() == '-') return std::nullopt;
    int64_t v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    // No overflow is possible, since v is not negative here. The price is that the lowest int64_t
    // is refused: its digits without the sign are one too large for from_chars.
    return negative ? -v : v;
}

std::string Quote(std::string_view s) {
    std::string out = "'";
    out += s;
    out += "'";
    return out;
}

// What a command's parser works on: the words after the command, its usage for the
// messages, the command being filled and the reason of a refusal.
struct Arguments {
    // A view into the script's text, which need not outlive the parse; the parsers therefore copy
    // what they keep into the command's strings.
    std::string_view rest;
    std::string_view usage;
    ScriptCommand& c;
    std::string& why;

    std::string_view Next() { return NextWord(rest); }
    // The line ends here.
    bool NoMore() {
        if (rest.empty()) return true;
        why = "unexpected " + Quote(rest) + " after the command; usage: " + std::string(usage);
        return false;
    }
    // NextWord gives empty words once the line is used up, so a parser that takes several words
    // tests just the last: when that one is there, those before it are too.
    bool Need(std::string_view value) {
        if (!value.empty()) return true;
        why = "missing value; usage: " + std::string(usage);
        return false;
    }
    // The result is false whatever the reason, so a parser can refuse and return in one
    // expression.
    bool Refuse(std::string reason) {
        why = std::move(reason);
        return false;
    }
};

// Each parser reads its command's arguments into `a.c`; false, with the reason, on a bad one.
using ArgumentParser = bool (*)(Arguments& a);

bool NoArguments(Arguments& a) {
    return a.NoMore();
}

// One object path (or a key, or a name), nothing after it.
bool OnePath(Arguments& a) {
    // A path ends at the first space: "press Menu/Play Button" is refused with 'Button' as
    // unexpected. Objects with spaces in their names cannot be reached this way.
    a.c.path = std::string(a.Next());
    return a.Need(a.c.path) && a.NoMore();
}

// Two object paths: the second goes to the text.
bool TwoPaths(Arguments& a) {
    a.c.path = std::string(a.Next());
    a.c.text = std::string(a.Next());
    return a.Need(a.c.text) && a.NoMore();
}

// A path, then the rest of the line as the text (spaces and tags included).
bool PathAndText(Arguments& a) {
    a.c.path = std::string(a.Next());
    // `rest` is already trimmed at both ends, so spaces inside the text count but those around it
    // are lost. An empty text is refused as missing and so cannot be expected by a script.
    if (!a.Need(a.rest)) return false;
    a.c.text = std::string(a.rest);
    return true;
}

// One key of kScriptKeys.
bool KeyName(Arguments& a) {
    a.c.path = std::string(a.Next());
    if (!a.Need(a.c.path) || !a.NoMore()) return false;
    // Checked while parsing, so that a misspelt key stops the script before its first command and
    // not halfway through.
    for (const std::string_view key : kScriptKeys) {
        if (key == a.c.path) return true;
    }
    // The names in this message are written out by hand; a key added to kScriptKeys has to be
    // added here too.
    return a.Refuse("unknown key " + Quote(a.c.path) +
                    "; keys: space up down enter escape 1 2 3 4 5 6 f11 f12");
}

// The rest of the line as the path (a file name may hold spaces).
bool RestAsPath(Arguments& a) {
    if (!a.Need(a.rest)) return false;
    a.c.path = std::string(a.rest);
    return true;
}

// Fractions are allowed and 0 is valid: Run goes straight on to the next command then. The upper
// limit itself is still accepted.
bool WaitSeconds(Arguments& a) {
    const std::string_view value = a.Next();
    if (!a.Need(value) || !a.NoMore()) return false;
    const auto s = Number(value);
    if (!s || *s < 0) {
        return a.Refuse("wait needs a number of seconds of at least 0, not " + Quote(value));
    }
    if (*s > kScriptMaxWaitSeconds)
        return a.Refuse("wait of more than an hour; move the clock instead");
    a.c.seconds = *s;
    return true;
}

bool FrameCount(Arguments& a) {
    const std::string_view value = a.Next();
    if (!a.Need(value) || !a.NoMore()) return false;
    const auto n = Whole(value);
    // Whole accepts a sign, so "+5" would pass as 5; the first character is looked at to refuse
    // it. Need has shown that the word is not empty, which front() requires.
    if (!n || *n < 1 || value.front() == '+' || value.front() == '-') {
        return a.Refuse("frames needs a whole number of at least 1, not " + Quote(value));
    }
    if (*n > kScriptMaxFrames) {
        return a.Refuse("frames beyond " + std::to_string(kScriptMaxFrames) + " (an hour)");
    }
    a.c.count = *n;
    return true;
}

// Just the lower bound is tested, because the size of the window is not known while the text is
// parsed.
bool TapPoint(Arguments& a) {
    const std::string_view xs = a.Next();
    const std::string_view ys = a.Next();
    if (!a.Need(ys) || !a.NoMore()) return false;
    const auto x = Number(xs);
    const auto y = Number(ys);
    if (!x || !y || *x < 0 || *y < 0) {
        return a.Refuse("tap needs two pixel positions of at least 0, not " + Quote(xs) + " " +
                        Quote(ys));
    }
    a.c.x = static_cast<float>(*x);
    a.c.y = static_cast<float>(*y);
    return true;
}

bool DragPoints(Arguments& a) {
    std::string_view words[4];
    for (auto& w : words) w = a.Next();
    // This comes before the numbers are read, so a drag with three positions is reported as a
    // missing value with the usage, not as a bad number.
    if (!a.Need(words[3]) || !a.NoMore()) return false;
    float values[4];
    for (int i = 0; i < 4; ++i) {
        const auto v = Number(words[i]);
        if (!v || *v < 0) {
            return a.Refuse("drag needs four pixel positions of at least 0, not " +
                            Quote(words[i]));
        }
        values[i] = static_cast<float>(*v);
    }
    a.c.x = values[0];
    a.c.y = values[1];
    a.c.toX = values[2];
    a.c.toY = values[3];
    return true;
}

bool WheelTurn(Arguments& a) {
    const std::string_view xs = a.Next();
    const std::string_view ys = a.Next();
    std::string_view steps = a.Next();
    if (!a.Need(steps) || !a.NoMore()) return false;
    const auto x = Number(xs);
    const auto y = Number(ys);
    if (!x || !y || *x < 0 || *y < 0) {
        return a.Refuse("wheel needs two pixel positions of at least 0, not " + Quote(xs) + " " +
                        Quote(ys));
    }
    // Steps may carry a sign: "+3" up, "-3" down.
    if (!steps.empty() && steps.front() == '+') steps.remove_prefix(1);
    // With one plus removed, a lone "+" has become empty and "++3" still begins with a plus;
    // Number refuses both. A step count of 0 is refused as well, since it would turn nothing.
    const auto n = Number(steps);
    if (!n || *n == 0 || std::fabs(*n) > kScriptMaxWheelSteps) {
        return a.Refuse("wheel needs a number of steps other than 0 and within " +
                        std::to_string(static_cast<int>(kScriptMaxWheelSteps)) + ", not " +
                        Quote(steps));
    }
    a.c.x = static_cast<float>(*x);
    a.c.y = static_cast<float>(*y);
    a.c.steps = static_cast<float>(*n);
    return true;
}

bool WindowSize(Arguments& a) {
    const std::string_view ws = a.Next();
    const std::string_view hs = a.Next();
    if (!a.Need(hs) || !a.NoMore()) return false;
    const auto w = Whole(ws);
    const auto h = Whole(hs);
    // The optionals are tested first, which makes the dereferences after them valid. A minus needs
    // no test of its own because it fails the lower bound, while "+800" would pass as 800 without
    // the test of the first character.
    if (!w || !h || *w < 1 || *h < 1 || *w > kScriptMaxWindowSide || *h > kScriptMaxWindowSide ||
        ws.front() == '+' || hs.front() == '+') {
        return a.Refuse("window needs two whole pixel sizes from 1 to " +
                        std::to_string(kScriptMaxWindowSide) + ", not " + Quote(ws) + " " +
                        Quote(hs));
    }
    // The size travels in the float position fields and ResizeWindow casts it back to int. A float
    // holds whole numbers exactly up to 16777216, so the side limit must stay below that.
    a.c.x = static_cast<float>(*w);
    a.c.y = static_cast<float>(*h);
    return true;
}

bool ActiveFlag(Arguments& a) {
    a.c.path = std::string(a.Next());
    const std::string_view value = a.Next();
    if (!a.Need(value) || !a.NoMore()) return false;
    if (value != "true" && value != "false") {
        return a.Refuse("expect-active needs true or false, not " + Quote(value));
    }
    a.c.flag = value == "true";
    return true;
}

// The sign is optional and may be a minus: "600" and "+600" both move the clock ten minutes
// forward, "-600" ten minutes back. The limit applies in both directions.
bool ClockShift(Arguments& a) {
    const std::string_view value = a.Next();
    if (!a.Need(value) || !a.NoMore()) return false;
    const auto s = Whole(value);
    if (!s)
        return a.Refuse("clock needs a whole number of seconds such as +600, not " + Quote(value));
    if (*s > kScriptMaxClockSeconds || *s < -kScriptMaxClockSeconds) {
        return a.Refuse("clock moved by more than a hundred years");
    }
    a.c.count = *s;
    return true;
}

bool FcmCode(Arguments& a) {
    const std::string_view value = a.Next();
    // NoMore is left out on purpose of the usage: what follows the code is the optional message.
    // "fcm 500 take a rest" gives the code 500 and the text "take a rest"; "fcm 500" leaves the
    // text empty.
    if (!a.Need(value)) return false;
    const auto code = Whole(value);
    // The count is an int64_t, and ReportAntiAddictionCode narrows it to int32_t; this range keeps
    // that cast from changing the value.
    if (!code || *code < INT32_MIN || *code > INT32_MAX) {
        return a.Refuse("fcm needs a whole result code, not " + Quote(value));
    }
    a.c.count = *code;
    a.c.text = std::string(a.rest);
    return true;
}

// Every command of a script: its word, what it does, its usage and how its arguments read.
// A new command is one row here (and its case in ScriptRunner::Run).
struct CommandSyntax {
    std::string_view word;
    ScriptOp op;
    std::string_view usage;
    ArgumentParser parse;
};

// The first row whose word equals the script's is used, so words must be unique. They are compared
// whole and with case, which is why "tap" does not catch "tap-object" and the order of the rows is
// free.
constexpr CommandSyntax kCommands[] = {
    {"wait", ScriptOp::Wait, "wait SECONDS", WaitSeconds},
    {"frames", ScriptOp::Frames, "frames N", FrameCount},
    {"press", ScriptOp::Press, "press OBJECT/PATH", OnePath},
    {"hold", ScriptOp::Hold, "hold OBJECT/PATH", OnePath},
    {"release", ScriptOp::Release, "release", NoArguments},
    {"tap", ScriptOp::Tap, "tap X Y", TapPoint},
    {"tap-object", ScriptOp::TapObject, "tap-object OBJECT/PATH", OnePath},
    {"drag", ScriptOp::Drag, "drag FROM_X FROM_Y TO_X TO_Y", DragPoints},
    {"drag-object", ScriptOp::DragObject, "drag-object FROM/PATH TO/PATH", TwoPaths},
    {"wheel", ScriptOp::Wheel, "wheel X Y STEPS", WheelTurn},
    {"window", ScriptOp::Window, "window W H", WindowSize},
    {"key", ScriptOp::Key, "key NAME", KeyName},
    {"expect-text", ScriptOp::ExpectText, "expect-text OBJECT/PATH TEXT", PathAndText},
    {"expect-active", ScriptOp::ExpectActive, "expect-active OBJECT/PATH true|false", ActiveFlag},
    {"expect-same-place", ScriptOp::ExpectSamePlace, "expect-same-place OBJECT/PATH OBJECT/PATH",
     TwoPaths},
    {"expect-key", ScriptOp::ExpectKey, "expect-key KEY VALUE", PathAndText},
    {"screenshot", ScriptOp::Screenshot, "screenshot FILE", RestAsPath},
    {"clock", ScriptOp::Clock, "clock +SECONDS", ClockShift},
    {"fcm", ScriptOp::Fcm, "fcm CODE [MESSAGE]", FcmCode},
    {"quit", ScriptOp::Quit, "quit", NoArguments},
};

// Parses one line that holds a command; sets `why` for a bad one.
std::optional<ScriptCommand> ParseLine(std::string_view line, int number, std::string& why) {
    std::string_view rest = line;
    const std::string_view word = NextWord(rest);
    for (const CommandSyntax& syntax : kCommands) {
        if (syntax.word != word) continue;
        ScriptCommand c;
        c.line = number;
        c.op = syntax.op;
        Arguments arguments{rest, syntax.usage, c, why};
        // A refused command is dropped with whatever its parser had filled in so far; just the
        // reason reaches the caller, through the reference in `arguments`.
        if (!syntax.parse(arguments)) return std::nullopt;
        return c;
    }
    why = "unknown command " + Quote(word);
    return std::nullopt;
}

// Goes depth first, an object before its children and the children in order, so with several
// objects of one name the first on that walk is found. When inactive objects are excluded, an
// inactive one ends the search of its whole branch.
engine::GameObject* FindByName(engine::GameObject& o, std::string_view name, bool includeInactive) {
    if (!includeInactive && !o.activeInHierarchy()) return nullptr;
    if (o.name() == name) return &o;
    for (size_t i = 0; i < o.childCount(); ++i) {
        if (auto* found = FindByName(*o.child(i), name, includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace

std::string ScriptError::Message() const {
    return "script:" + std::to_string(line) + ": " + reason;
}

// A bad line does not stop the parse, so a script with three mistakes reports all three at once,
// in the order of their lines.
Script ParseScript(std::string_view text) {
    Script script;
    int number = 0;
    size_t start = 0;
    // The equality lets the end of the text count as a line, which also ends the loop: for "quit"
    // the line ends at 4, start becomes 5 and exceeds the size. For "quit\n" one more empty line
    // is seen and skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Counted before blank lines and comments are skipped, so that the numbers in messages
        // match those of an editor.
        ++number;
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        // A # starts a comment at the beginning of a line and nowhere else; after a command it
        // belongs to the arguments.
        if (line.empty() || line.front() == '#') continue;
        std::string why;
        if (auto command = ParseLine(line, number, why)) {
            script.commands.push_back(std::move(*command));
        } else {
            script.errors.push_back({number, why});
        }
    }
    return script;
}

Script LoadScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Script script;
        // An unreadable file becomes a script with one error, so callers handle it like a script
        // with a bad line.
        script.errors.push_back({0, "file " + Quote(file.string()) + " cannot be read"});
        return script;
    }
    std::stringstream text;
    // An empty file inserts nothing and sets failbit on `text`, but str() still gives an empty
    // string, which parses to a script without commands or errors.
    text << in.rdbuf();
    return ParseScript(text.str());
}

std::optional<engine::Rect> DrawnRect(const engine::World& world, std::string_view path,
                                      std::string& why) {
    // Inactive objects are found too, so their place can be measured; DrawnCentre, which needs
    // something to point at, refuses them itself.
    engine::GameObject* o = FindObjectByPath(world, path, true);
    if (!o) {
        why = "no such object";
        return std::nullopt;
    }
    const engine::Canvas* canvas = engine::Canvas::DrawnIn(o);
    if (!canvas || !o->rectTransform()) {
        why = "it is not drawn in a canvas";
        return std::nullopt;
    }
    const engine::Rect r = o->rectTransform()->WorldRect();
    // The upper edge in the layout is y + height, while on the screen y grows downwards.
    // Converting the upper left and the lower right corner therefore gives a rectangle with a
    // positive height.
    const engine::Vector2 a = canvas->LayoutToScreen({r.x, r.y + r.height});
    const engine::Vector2 b = canvas->LayoutToScreen({r.x + r.width, r.y});
    return engine::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
}

std::optional<engine::Vector2> DrawnCentre(const engine::World& world, std::string_view path,
                                           std::string& why) {
    const auto rect = DrawnRect(world, path, why);
    if (!rect) return std::nullopt;
    // DrawnRect has just found an object by this same path and with inactive ones included, so the
    // result is not null here.
    if (!FindObjectByPath(world, path, true)->activeInHierarchy()) {
        why = "it is inactive";
        return std::nullopt;
    }
    // A pointer's place is a whole pixel.
    const engine::Vector2 pixel{std::floor(rect->x + rect->width / 2),
                                std::floor(rect->y + rect->height / 2)};
    // The left and top edges belong to the window, the right and bottom do not: at a width of 800,
    // x runs from 0 to 799. Because the centre was floored and not cast, -0.5 has become -1 and is
    // refused instead of turning into pixel 0.
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= static_cast<float>(world.screenWidth()) ||
        pixel.y >= static_cast<float>(world.screenHeight())) {
        why = "it is drawn outside the window, at " + std::to_string(static_cast<int>(pixel.x)) +
              "," + std::to_string(static_cast<int>(pixel.y));
        return std::nullopt;
    }
    return pixel;
}

// A name without a slash is searched at any depth below the roots. A path with one starts at a
// root: "/Canvas/Menu/Play" loses its leading slash, needs a root named "Canvas" and asks that for
// "Menu/Play". A leading slash alone does not tie a name to the roots, so "/Play" is searched like
// "Play".
engine::GameObject* FindObjectByPath(const engine::World& world, std::string_view path,
                                     bool includeInactive) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    engine::GameObject* found = nullptr;
    world.ForEachRoot([&](engine::GameObject& root) {
        // The callback has no way to end the walk over the roots, so those after the first match
        // are turned away here.
        if (found) return;
        if (slash == std::string_view::npos) {
            found = FindByName(root, path, includeInactive);
            return;
        }
        if (root.name() != path.substr(0, slash)) return;
        engine::GameObject* o = root.FindChild(path.substr(slash + 1));
        // A root with the right name but without the child leaves `found` null, so a later root of
        // the same name still gets its turn.
        if (o && (includeInactive || o->activeInHierarchy())) found = o;
    });
    return found;
}

ScriptRunner::ScriptRunner(Script script, ScriptHost& host)
    : script_(std::move(script)), host_(host) {
    // A script that did not parse fails before its first command: Advance returns Failed at once,
    // and the first error becomes the failure.
    if (!script_.ok()) {
        state_ = State::Failed;
        failure_ = script_.errors.front().Message();
    }
}

// The line of the command started last, which stays the same while the script waits for it.
int ScriptRunner::currentLine() const {
    return lastLine_;
}

// The first failure stands, since a later one is often just its consequence. A script that has
// already finished can still be failed, and the line named is that of the command started last.
void ScriptRunner::Fail(std::string reason) {
    if (state_ == State::Failed) return;
    state_ = State::Failed;
    failure_ = ScriptError{lastLine_, std::move(reason)}.Message();
}

// Returns false so that a command can fail and return in one expression; the same false ends the
// loop in Advance.
bool ScriptRunner::Failed(const ScriptCommand& c, std::string reason) {
    state_ = State::Failed;
    failure_ = ScriptError{c.line, std::move(reason)}.Message();
    return false;
}

// Runs as many commands as fit in this frame. Pending frames are counted down first, then the wait
// is tested against the world's time, and commands start once neither holds them back.
ScriptRunner::State ScriptRunner::Advance() {
    if (state_ != State::Running) return state_;
    engine::World& world = host_.ScriptWorld();
    // After "frames 3" the next two calls lower the count to 2 and 1 and return; the third brings
    // it to 0 and goes on. A count of 1 thus means that the next command runs in the very next
    // call.
    if (framesLeft_ > 0 && --framesLeft_ > 0) return state_;
    if (waitUntil_ >= 0) {
        // The small tolerance absorbs rounding in a time added up from frames: ten steps of 0.1
        // make 0.9999999999999999, and without it a wait of 1 second from 0 would take one frame
        // more.
        if (world.preciseTime() + 1e-9 < waitUntil_) return state_;
        // A negative value means that no wait is pending.
        waitUntil_ = -1;
    }
    while (state_ == State::Running && next_ < script_.commands.size()) {
        // The index moves on before the command runs, so a command that has to wait is not started
        // again by the next call.
        const ScriptCommand& c = script_.commands[next_++];
        lastLine_ = c.line;
        if (!Run(c)) break;
    }
    // Running the last command is not enough: frames, a wait or a screenshot it began must be over
    // too. A script that ends in "frames 2" finishes two calls after that command ran.
    if (state_ == State::Running && next_ >= script_.commands.size() && framesLeft_ == 0 &&
        waitUntil_ < 0 && !screenshotPending_) {
        state_ = State::Finished;
    }
    // Cleared in the call that set it, so a screenshot as the last command keeps the script
    // running for one more call, and the frame it was asked for still comes.
    screenshotPending_ = false;
    return state_;
}

// Tells whether a player's press on the object would arrive, and gives the object and the screen
// point to press. Both results are meant for use after true; on false the script has already
// failed with the most exact reason found.
bool ScriptRunner::Reachable(const ScriptCommand& c, std::string_view verb, engine::GameObject*& o,
                             engine::Vector2& centre) {
    engine::World& world = host_.ScriptWorld();
    // Inactive objects are included so that a hidden one is reported as inactive, not as missing.
    o = FindObjectByPath(world, c.path, true);
    const std::string what = "cannot " + std::string(verb) + " " + Quote(c.path) + ": ";
    if (!o) return Failed(c, what + "no such object");
    if (!o->activeInHierarchy()) return Failed(c, what + "it is inactive");
    if (host_.OverlayShowing()) return Failed(c, what + "an overlay covers the screen");
    if (!o->rectTransform()) return Failed(c, what + "it has no rectangle");
    const auto point = engine::PointerDispatcher::ScreenCentre(o);
    if (!point) return Failed(c, what + "it is outside every canvas");
    centre = *point;
    engine::GameObject* hit = world.pointerDispatcher().Raycast(centre);
    if (!hit) return Failed(c, what + "nothing there takes a press");
    // What the ray hits is often a part of the object, such as the label in a button; anything
    // below it in the tree counts as the object itself.
    if (!hit->IsChildOf(o)) return Failed(c, what + Quote(hit->Path()) + " covers it");
    return true;
}

// True lets Advance start the next command in the same frame; false ends this call, whether to
// wait, because the command failed or because the script quits.
bool ScriptRunner::Run(const ScriptCommand& c) {
    engine::World& world = host_.ScriptWorld();
    switch (c.op) {
        case ScriptOp::Wait:
            if (c.seconds <= 0) return true;
            // Counted from the moment the command runs, so time spent on earlier commands is not
            // taken off.
            waitUntil_ = world.preciseTime() + c.seconds;
            return false;
        case ScriptOp::Frames:
            framesLeft_ = c.count;
            return false;
        case ScriptOp::Press:
            return Press(c);
        case ScriptOp::Hold:
            return Hold(c);
        case ScriptOp::Release:
            return Release(c);
        case ScriptOp::Tap:
            // The script goes on in the same frame, unlike tap-object, which waits for the next.
            host_.Tap(c.x, c.y);
            return true;
        case ScriptOp::TapObject:
        case ScriptOp::DragObject:
            return TapOrDragObject(c);
        case ScriptOp::Key:
            host_.PressKey(c.path);
            LogInfo("script: key " + c.path);
            // The game reads the key in the next frame: the next command sees what it did.
            framesLeft_ = 1;
            return false;
        case ScriptOp::Drag:
            host_.Drag(c.x, c.y, c.toX, c.toY);
            return true;
        case ScriptOp::Wheel:
            host_.Wheel(c.x, c.y, c.steps);
            return true;
        case ScriptOp::Window:
            return ResizeWindow(c);
        case ScriptOp::ExpectText:
            return ExpectText(c);
        case ScriptOp::ExpectActive:
            return ExpectActive(c);
        case ScriptOp::ExpectSamePlace:
            return ExpectSamePlace(c);
        case ScriptOp::ExpectKey:
            return ExpectKey(c);
        case ScriptOp::Screenshot:
            host_.RequestScreenshot(c.path);
            // No frame count is needed: returning false holds the following commands back until
            // the next call, so they do not alter the picture before it is taken.
            screenshotPending_ = true;
            return false;
        case ScriptOp::Clock:
            return ShiftClock(c);
        case ScriptOp::Fcm:
            return ReportAntiAddictionCode(c);
        case ScriptOp::Quit:
            // Ends the script as finished even with commands left; this flag keeps that apart from
            // running out of commands.
            quit_ = true;
            state_ = State::Finished;
            return false;
    }
    return true;
}

bool ScriptRunner::Press(const ScriptCommand& c) {
    engine::World& world = host_.ScriptWorld();
    // There is a single pointer, and its held position must survive until the release, so a press
    // in between is refused.
    if (held_) {
        return Failed(c, "cannot press " + Quote(c.path) + ": " + Quote(heldPath_) +
                             " is held; release it first");
    }
    engine::GameObject* o = nullptr;
    engine::Vector2 centre;
    if (!Reachable(c, "press", o, centre)) return false;
    if (!world.pointerDispatcher().ClickObject(o))
        return Failed(c, "cannot press " + Quote(c.path) + ": the press was refused");
    LogInfo("script: pressed " + Quote(o->Path()));
    return true;
}

bool ScriptRunner::Hold(const ScriptCommand& c) {
    engine::World& world = host_.ScriptWorld();
    if (held_) {
        return Failed(c, "cannot hold " + Quote(c.path) + ": " + Quote(heldPath_) +
                             " is held already; release it first");
    }
    engine::GameObject* o = nullptr;
    // The point goes straight into heldAt_, because Release has to lift the pointer at the place
    // where it went down.
    if (!Reachable(c, "hold", o, heldAt_)) return false;
    world.pointerDispatcher().PointerDown(heldAt_);
    held_ = true;
    // Kept as text and not as a pointer, so that later messages work even when the object is gone
    // by the time of the release.
    heldPath_ = o->Path();
    LogInfo("script: holding " + Quote(heldPath_));
    return true;
}

bool ScriptRunner::Release(const ScriptCommand& c) {
    engine::World& world = host_.ScriptWorld();
    if (!held_) return Failed(c, "cannot release: nothing is held");
    held_ = false;
    // Released where it was held: a button still under the finger is clicked.
    world.pointerDispatcher().PointerUp(heldAt_);
    LogInfo("script: released " + Quote(heldPath_));
    return true;
}

// Does not go through Reachable: the events are posted at the object's centre, and whatever lies
// on top there receives them. This suits objects that press would refuse because something covers
// them.
bool ScriptRunner::TapOrDragObject(const ScriptCommand& c) {
    engine::World& world = host_.ScriptWorld();
    const bool drag = c.op == ScriptOp::DragObject;
    const std::string what =
        std::string(drag ? "cannot drag from " : "cannot tap ") + Quote(c.path) + ": ";
    std::string why;
    const auto from = DrawnCentre(world, c.path, why);
    if (!from) return Failed(c, what + why);
    std::optional<engine::Vector2> to;
    if (drag) {
        // Both ends are found before anything is posted, so a bad target leaves no half-done drag
        // behind.
        to = DrawnCentre(world, c.text, why);
        if (!to) return Failed(c, "cannot drag to " + Quote(c.text) + ": " + why);
        host_.PostPointerDrag(from->x, from->y, to->x, to->y);
    } else {
        host_.PostPointerTap(from->x, from->y);
    }
    auto at = [](engine::Vector2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    };
    LogInfo(drag ? "script: dragged from " + at(*from) + " (" + Quote(c.path) + ") to " + at(*to) +
                       " (" + Quote(c.text) + ")"
                 : "script: tapped at " + at(*from) + " (" + Quote(c.path) + ")");
    // The events are handled in the next frame.
    framesLeft_ = 1;
    return false;
}

bool ScriptRunner::ResizeWindow(const ScriptCommand& c) {
    std::string why;
    if (!host_.ResizeWindow(static_cast<int>(c.x), static_cast<int>(c.y), why))
        return Failed(c, "window not resized: " + why);
    // The next frame is laid out at the new size.
    framesLeft_ = 1;
    return false;
}

// The text is compared exactly, and an inactive object's text can be checked too. Like the other
// expectations it looks once and fails at once, so a script has to wait for a change before it
// asks.
bool ScriptRunner::ExpectText(const ScriptCommand& c) {
    engine::World& world = host_.ScriptWorld();
    engine::GameObject* o = FindObjectByPath(world, c.path, true);
    if (!o) return Failed(c, "no object " + Quote(c.path));
    const auto* text = o->GetComponent<engine::Text>();
    if (!text) return Failed(c, Quote(c.path) + " has no text");
    if (text->text() != c.text) {
        return Failed(c, "text of " + Quote(c.path) + " is " + Quote(text->text()) + ", expected " +
                             Quote(c.text));
    }
    return true;
}

bool ScriptRunner::ExpectActive(const ScriptCommand& c) {
    engine::World& world = host_.ScriptWorld();
    engine::GameObject* o = FindObjectByPath(world, c.path, true);
    // A missing object fails even when false is expected, so a misspelt path does not pass as
    // inactive.
    if (!o) return Failed(c, "no object " + Quote(c.path));
    if (o->activeInHierarchy() != c.flag) {
        return Failed(c, Quote(c.path) + (c.flag ? " is inactive" : " is active") + ", expected " +
                             (c.flag ? "active" : "inactive"));
    }
    return true;
}

bool ScriptRunner::ExpectSamePlace(const ScriptCommand& c) {
    engine::World& world = host_.ScriptWorld();
    std::string why;
    const auto first = DrawnRect(world, c.path, why);
    if (!first) return Failed(c, Quote(c.path) + ": " + why);
    const auto second = DrawnRect(world, c.text, why);
    if (!second) return Failed(c, Quote(c.text) + ": " + why);
    // Position and size may each differ by up to one pixel: 100 and 101 count as the same, 100 and
    // 101.5 do not.
    auto off = [](float a, float b) { return std::fabs(a - b) > 1.0f; };
    if (off(first->x, second->x) || off(first->y, second->y) || off(first->width, second->width) ||
        off(first->height, second->height)) {
        auto place = [](const engine::Rect& r) {
            auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
            return n(r.x) + "," + n(r.y) + " " + n(r.width) + "x" + n(r.height);
        };
        return Failed(c, Quote(c.path) + " is drawn at " + place(*first) + ", " + Quote(c.text) +
                             " at " + place(*second));
    }
    return true;
}

bool ScriptRunner::ExpectKey(const ScriptCommand& c) {
    // Asked first because Platform::Store() aborts the program when no store is installed.
    if (!Platform::HasStore()) return Failed(c, "there is no saved state");
    const KeyValueStore& store = Platform::Store();
    if (!store.HasKey(c.path)) {
        return Failed(c, "key " + Quote(c.path) + " is not stored, expected " + Quote(c.text));
    }
    const int32_t low = store.GetInt(c.path, INT32_MIN);
    // The store does not tell the type of a value, so the key is read with two different defaults.
    // A stored 7 gives 7 both times; a text, for which GetInt is relied on to return the default,
    // gives two different numbers.
    const bool isInt = low == store.GetInt(c.path, INT32_MAX);
    const std::string actual = isInt ? std::to_string(low) : store.GetString(c.path, "");
    bool same = actual == c.text;
    // The texts may differ while the numbers agree: "+7" and "007" both match a stored 7.
    if (isInt && !same) {
        const auto wanted = Whole(c.text);
        same = wanted && *wanted == low;
    }
    if (!same) {
        return Failed(
            c, "key " + Quote(c.path) + " holds " + Quote(actual) + ", expected " + Quote(c.text));
    }
    return true;
}

// The host may refuse the shift, and its reason then ends the script; a negative count moves the
// clock back.
bool ScriptRunner::ShiftClock(const ScriptCommand& c) {
    std::string why;
    if (!host_.ShiftClock(c.count, why)) {
        return Failed(c, "the clock cannot be moved: " + why);
    }
    LogInfo("script: clock moved by " + std::to_string(c.count) + " s");
    return true;
}

bool ScriptRunner::ReportAntiAddictionCode(const ScriptCommand& c) {
    std::string why;
    if (!host_.ReportAntiAddictionCode(static_cast<int32_t>(c.count), c.text, why)) {
        return Failed(c, why);
    }
    return true;
}

}  // namespace zorbel
