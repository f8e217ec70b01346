#include "platform/CommandLine.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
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
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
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
    if (IsStandardStream(file)) return true;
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
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        why = "is in a folder that does not exist";
        return false;
    }
    return true;
}

const char* HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return nullptr;
}

}  // namespace

fs::path DefaultDataDir(const char* xdgDataHome, const char* home) {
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

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLineOptions& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        result.exitCode = 2;
        return result;
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (name.rfind("--", 0) == 0) {
            if (const size_t eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
        }
        // Fetches the option's value, from "--name=value" or the next argument.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        auto flag = [&](bool& target) {
            if (inlineValue) return false;
            target = true;
            return true;
        };

        if (name == "--help" || name == "-h") {
            if (!flag(o.help)) return fail("zorbel: option '" + name + "' takes no value");
        } else if (name == "--version") {
            if (!flag(o.version)) return fail("zorbel: option '--version' takes no value");
        } else if (name == "--headless") {
            if (!flag(o.headless)) return fail("zorbel: option '--headless' takes no value");
        } else if (name == "--gallery") {
            if (!flag(o.gallery)) return fail("zorbel: option '--gallery' takes no value");
        } else if (name == "--realtime") {
            if (!flag(o.realtime)) return fail("zorbel: option '--realtime' takes no value");
        } else if (name == "--no-intro") {
            if (!flag(o.noIntro)) return fail("zorbel: option '--no-intro' takes no value");
        } else if (name == "--data-dir" || name == "--config" || name == "--screenshot" ||
                   name == "--script" || name == "--frames" || name == "--clock-offset" ||
                   name == "--window" || name == "--export" || name == "--import") {
            const std::optional<std::string> v = value();
            if (!v || v->empty()) return fail("zorbel: option '" + name + "' needs a value");
            if (name == "--data-dir") {
                o.dataDir = *v;
            } else if (name == "--config") {
                o.configFile = *v;
            } else if (name == "--export") {
                o.exportFile = *v;
            } else if (name == "--import") {
                o.importFile = *v;
            } else if (name == "--screenshot") {
                o.screenshot = *v;
            } else if (name == "--script") {
                o.script = *v;
            } else if (name == "--window") {
                // W x H, e.g. 1080x1920
                const size_t x = v->find_first_of("xX");
                const auto w =
                    x == std::string::npos ? std::nullopt : ParseInteger<int>(v->substr(0, x));
                const auto h =
                    x == std::string::npos ? std::nullopt : ParseInteger<int>(v->substr(x + 1));
                if (!w || !h || *w < 1 || *h < 1 || *w > kMaxWindowSide || *h > kMaxWindowSide) {
                    return fail("zorbel: --window needs WIDTHxHEIGHT in pixels (1 to " +
                                std::to_string(kMaxWindowSide) + " each), not '" + *v + "'");
                }
                o.windowWidth = *w;
                o.windowHeight = *h;
            } else if (name == "--frames") {
                const auto n = ParseInteger<int>(*v);
                if (!n || *n < 1) {
                    return fail("zorbel: --frames needs a whole number of at least 1, not '" + *v +
                                "'");
                }
                o.frames = *n;
            } else {
                const auto s = ParseInteger<int64_t>(*v);
                if (!s) {
                    return fail("zorbel: --clock-offset needs a whole number of seconds, not '" +
                                *v + "'");
                }
                if (*s > SystemClock::kMaxOffsetSeconds || *s < -SystemClock::kMaxOffsetSeconds) {
                    return fail("zorbel: --clock-offset must lie within " +
                                std::to_string(SystemClock::kMaxOffsetSeconds) +
                                " seconds (2000 years) either way, not '" + *v + "'");
                }
                o.clockOffsetSeconds = *s;
            }
        } else if (name.rfind("-", 0) == 0) {
            return fail("zorbel: unknown option '" + args[i] + "' (see --help)");
        } else {
            return fail("zorbel: unexpected argument '" + args[i] + "' (see --help)");
        }
    }

    if (o.help || o.version) {
        result.exitCode = 0;
        return result;
    }

    std::string why;
    if (!o.configFile.empty() && !Readable(o.configFile, why)) {
        return fail("zorbel: config file '" + o.configFile.string() + "' " + why);
    }
    if (!o.script.empty() && !Readable(o.script, why)) {
        return fail("zorbel: script file '" + o.script.string() + "' " + why);
    }
    if (!o.exportFile.empty() && !o.importFile.empty()) {
        return fail("zorbel: --export and --import cannot be used together");
    }
    if (!o.importFile.empty() && !Readable(o.importFile, why)) {
        return fail("zorbel: import file '" + o.importFile.string() + "' " + why);
    }
    if (!o.exportFile.empty() && !Writable(o.exportFile, why)) {
        return fail("zorbel: export file '" + o.exportFile.string() + "' " + why);
    }
    if (!o.screenshot.empty() && !Writable(o.screenshot, why)) {
        return fail("zorbel: screenshot '" + o.screenshot.string() + "' " + why);
    }

    if (o.dataDir.empty()) o.dataDir = DefaultDataDir(std::getenv("XDG_DATA_HOME"), HomeFolder());
    if (o.dataDir.empty()) return fail("zorbel: no data folder: set HOME or use --data-dir");
    std::error_code ec;
    fs::create_directories(o.dataDir, ec);
    if (!fs::is_directory(o.dataDir, ec)) {
        return fail("zorbel: data folder '" + o.dataDir.string() + "' cannot be created");
    }
    return result;
}

}  // namespace zorbel
