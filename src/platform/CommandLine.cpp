/*
 * Turns the argument list into options, or into an exit code that ends the program before it
 * starts. One pass looks each argument up in a table and stores its value through a pointer to
 * member or hands it to a reader function. Only then are the named files checked, and the data
 * folder is settled and created last, so a bad file name leaves no new folder behind. Help and
 * version end with exit code 0 and errors with 2; an unset code tells the caller to carry on.
 */
#include "platform/CommandLine.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

#include "platform/DeviceClock.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;

// A number in plain decimal, nothing after it.
template <typename T>
std::optional<T> ParseInteger(const std::string& text) {
    T value{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars accepts a minus sign but no plus, so the plus is stepped over here: "+90"
    // gives 90.
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Overflow sets ec, so a number too large for T is refused and not wrapped. In "90s" the parse
    // stops at the "s", ptr differs from last, and nothing is returned. Empty text fails too.
    if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
    return value;
}

// The program's own streams, which the caller chose to give it.
bool IsStandardStream(const fs::path& file) {
    static const fs::path kStreams[] = {"/dev/stdin", "/dev/stdout", "/dev/stderr",
                                        "/dev/fd/0",  "/dev/fd/1",   "/dev/fd/2"};
    for (const fs::path& stream : kStreams) {
        if (file == stream) return true;
    }
    return false;
}

// Only a regular file (or a standard stream) is opened: a FIFO or a device named here
// would block the program before its first frame, and a folder cannot be read.
bool Readable(const fs::path& file, std::string& why) {
    std::error_code ec;
    // This must come before the type checks: a standard stream may well be a pipe, which they
    // would refuse.
    if (IsStandardStream(file)) return true;
    // The error_code overload keeps a failed lookup from throwing. Symbolic links are followed, so
    // a link to a regular file passes.
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        why = "does not exist";
        return false;
    }
    if (fs::is_directory(status)) {
        why = "is a folder";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        why = "is not a regular file";
        return false;
    }
    // The type says nothing about permissions, so a trial opening settles that; the stream closes
    // again on return.
    std::ifstream in(file);
    if (!in) {
        why = "cannot be read";
        return false;
    }
    return true;
}

// A file the program writes: absent, a regular file it replaces, or a device that takes
// what is written at once (a standard stream, /dev/null); opening a FIFO would block.
bool Writable(const fs::path& file, std::string& why) {
    std::error_code ec;
    if (IsStandardStream(file)) return true;
    // An absent file passes the type checks below, since a status of "not found" is neither
    // folder, FIFO nor socket. Nothing is opened here, so missing write permission shows only when
    // the file is written.
    const fs::file_status status = fs::status(file, ec);
    if (fs::is_directory(status)) {
        why = "is a folder";
        return false;
    }
    if (fs::is_fifo(status) || fs::is_socket(status)) {
        why = "is not a regular file";
        return false;
    }
    const fs::path folder = file.parent_path();
    // A bare name such as "out.json" has an empty parent path, meaning the current folder; asking
    // is_directory about an empty path would wrongly refuse it.
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        why = "is in a folder that does not exist";
        return false;
    }
    return true;
}

const char* HomeFolder() {
    // An empty HOME counts as unset, and the user database is asked instead. Either pointer
    // belongs to the C library: it is not to be freed, and should be used before a later call can
    // change it.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return nullptr;
}

}  // namespace

fs::path DefaultDataDir(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is ignored: "/srv/data" gives "/srv/data/zorbel", while "data"
    // falls through to the home folder. With neither usable the result is an empty path, which
    // ParseCommandLine reports as an error.
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome) / "zorbel";
    }
    if (home && *home) return fs::path(home) / ".local" / "share" / "zorbel";
    return {};
}

std::string UsageText() {
    return "usage: zorbel [options]\n"
           "  --data-dir DIR          folder of the saved state and the log (default: "
           "$XDG_DATA_HOME/zorbel)\n"
           "  --config FILE           build configuration to use instead of the shipped one\n"
           "  --headless              run without a window and without sound\n"
           "  --frames N              quit after N frames\n"
           "  --screenshot FILE       write a PNG of the last frame\n"
           "  --script FILE           run an automation script\n"
           "  --clock-offset SECONDS  start with the device clock shifted by SECONDS\n"
           "  --gallery               show the widget gallery instead of the game\n"
           "  --realtime              keep 30 frames a second when headless too (headless runs\n"
           "                          otherwise go as fast as they can)\n"
           "  --no-intro              start without the intro video\n"
           "  --window WxH            window size in pixels (headless default 450x800)\n"
           "  --export FILE           write the whole saved state to FILE (JSON) and stop\n"
           "  --import FILE           replace the saved state with FILE (an export), keeping a\n"
           "                          copy of the state it replaces, and stop\n"
           "  --help                  show this text\n"
           "  --version               show the game's version\n";
}

namespace {

// Reads an option's value into the options; false with the message of a bad value.
using ValueReader = bool (*)(const std::string& value, CommandLineOptions& o, std::string& error);

bool ReadWindow(const std::string& v, CommandLineOptions& o, std::string& error) {
    // W x H, e.g. 1080x1920
    const size_t x = v.find_first_of("xX");
    // "1080x1920" splits at index 4 into "1080" and "1920". Without an "x" both halves are empty
    // optionals, and in "1x2x3" the second half "2x3" fails to parse. The options are written only
    // once both sides have passed.
    const auto w = x == std::string::npos ? std::nullopt : ParseInteger<int>(v.substr(0, x));
    const auto h = x == std::string::npos ? std::nullopt : ParseInteger<int>(v.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxWindowSide || *h > kMaxWindowSide) {
        error = "zorbel: --window needs WIDTHxHEIGHT in pixels (1 to " +
                std::to_string(kMaxWindowSide) + " each), not '" + v + "'";
        return false;
    }
    o.windowWidth = *w;
    o.windowHeight = *h;
    return true;
}

bool ReadFrames(const std::string& v, CommandLineOptions& o, std::string& error) {
    const auto n = ParseInteger<int>(v);
    if (!n || *n < 1) {
        error = "zorbel: --frames needs a whole number of at least 1, not '" + v + "'";
        return false;
    }
    o.frames = *n;
    return true;
}

bool ReadClockOffset(const std::string& v, CommandLineOptions& o, std::string& error) {
    const auto s = ParseInteger<int64_t>(v);
    if (!s) {
        error = "zorbel: --clock-offset needs a whole number of seconds, not '" + v + "'";
        return false;
    }
    // The limit is negated, not the value, because negating the smallest int64_t would overflow.
    if (*s > SystemClock::kMaxOffsetSeconds || *s < -SystemClock::kMaxOffsetSeconds) {
        error = "zorbel: --clock-offset must lie within " +
                std::to_string(SystemClock::kMaxOffsetSeconds) +
                " seconds (2000 years) either way, not '" + v + "'";
        return false;
    }
    o.clockOffsetSeconds = *s;
    return true;
}

// Every option: a switch (no value), a file or folder, or a value read by its reader.
// A new option is one row here (and its line in UsageText).
struct OptionSyntax {
    std::string_view name;
    std::string_view alias;
    // Each row sets exactly one of flag, file and read. The parser tests the first two and then
    // calls read without a null check.
    bool CommandLineOptions::*flag = nullptr;
    fs::path CommandLineOptions::*file = nullptr;
    ValueReader read = nullptr;
};

// Rows are filled by position, so the nullptr entries hold the places of the kinds a row does not
// use.
const OptionSyntax kOptions[] = {
    {"--help", "-h", &CommandLineOptions::help},
    {"--version", {}, &CommandLineOptions::version},
    {"--headless", {}, &CommandLineOptions::headless},
    {"--gallery", {}, &CommandLineOptions::gallery},
    {"--realtime", {}, &CommandLineOptions::realtime},
    {"--no-intro", {}, &CommandLineOptions::noIntro},
    {"--data-dir", {}, nullptr, &CommandLineOptions::dataDir},
    {"--config", {}, nullptr, &CommandLineOptions::configFile},
    {"--export", {}, nullptr, &CommandLineOptions::exportFile},
    {"--import", {}, nullptr, &CommandLineOptions::importFile},
    {"--screenshot", {}, nullptr, &CommandLineOptions::screenshot},
    {"--script", {}, nullptr, &CommandLineOptions::script},
    {"--window", {}, nullptr, nullptr, ReadWindow},
    {"--frames", {}, nullptr, nullptr, ReadFrames},
    {"--clock-offset", {}, nullptr, nullptr, ReadClockOffset},
};

const OptionSyntax* FindOption(std::string_view name) {
    for (const OptionSyntax& option : kOptions) {
        // Without the test for an empty alias, an empty argument would match the first row that
        // has none, --version.
        if (option.name == name || (!option.alias.empty() && option.alias == name)) return &option;
    }
    return nullptr;
}

// The files named on the command line, checked before anything opens them; the reason of the
// first bad one, or nothing.
std::optional<std::string> CheckNamedFiles(const CommandLineOptions& o) {
    std::string why;
    if (!o.configFile.empty() && !Readable(o.configFile, why)) {
        return "zorbel: config file '" + o.configFile.string() + "' " + why;
    }
    if (!o.script.empty() && !Readable(o.script, why)) {
        return "zorbel: script file '" + o.script.string() + "' " + why;
    }
    if (!o.exportFile.empty() && !o.importFile.empty()) {
        return "zorbel: --export and --import cannot be used together";
    }
    if (!o.importFile.empty() && !Readable(o.importFile, why)) {
        return "zorbel: import file '" + o.importFile.string() + "' " + why;
    }
    if (!o.exportFile.empty() && !Writable(o.exportFile, why)) {
        return "zorbel: export file '" + o.exportFile.string() + "' " + why;
    }
    if (!o.screenshot.empty() && !Writable(o.screenshot, why)) {
        return "zorbel: screenshot '" + o.screenshot.string() + "' " + why;
    }
    return std::nullopt;
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLineOptions& o = result.options;
    // Returns a copy of the result, so each error can leave the parser in one statement.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        result.exitCode = 2;
        return result;
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only long options are split, at the first "=": "--export=a=b.json" gives the value
        // "a=b.json". args[i] stays whole for the error messages.
        if (name.rfind("--", 0) == 0) {
            if (const size_t eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
        }
        const OptionSyntax* option = FindOption(name);
        if (!option) {
            if (name.rfind("-", 0) == 0) {
                return fail("zorbel: unknown option '" + args[i] + "' (see --help)");
            }
            return fail("zorbel: unexpected argument '" + args[i] + "' (see --help)");
        }
        if (option->flag) {
            // Refusing a value keeps "--headless=false" from switching headless on.
            if (inlineValue) return fail("zorbel: option '" + name + "' takes no value");
            o.*(option->flag) = true;
            continue;
        }
        // The value, from "--name=value" or the next argument.
        std::optional<std::string> value = inlineValue;
        // The next argument is taken even if it starts with a dash, which lets "--clock-offset
        // -3600" work. Advancing i keeps it from being read again as an option.
        if (!value && i + 1 < args.size()) value = args[++i];
        // An empty value must not get through, as in "--config=": later code reads an empty path
        // as an option not given.
        if (!value || value->empty()) return fail("zorbel: option '" + name + "' needs a value");
        if (option->file) {
            o.*(option->file) = *value;
        } else if (std::string error; !option->read(*value, o, error)) {
            return fail(error);
        }
    }

    // Tested after the whole pass, so a bad option elsewhere on the line still fails. Coming
    // before the file and folder checks, help works without a home folder and creates nothing.
    if (o.help || o.version) {
        result.exitCode = 0;
        return result;
    }
    if (auto error = CheckNamedFiles(o)) return fail(*error);

    if (o.dataDir.empty()) o.dataDir = DefaultDataDir(std::getenv("XDG_DATA_HOME"), HomeFolder());
    if (o.dataDir.empty()) return fail("zorbel: no data folder: set HOME or use --data-dir");
    std::error_code ec;
    fs::create_directories(o.dataDir, ec);
    // create_directories also returns false for a folder that already exists, so its result is not
    // used; what counts is that a folder is there afterwards. A regular file of that name fails
    // here.
    if (!fs::is_directory(o.dataDir, ec)) {
        return fail("zorbel: data folder '" + o.dataDir.string() + "' cannot be created");
    }
    return result;
}

}  // namespace zorbel
