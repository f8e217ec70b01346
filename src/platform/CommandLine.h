#pragma once
// The program's command line:
//   zorbel [--data-dir DIR] [--config FILE] [--headless] [--frames N]
//          [--screenshot FILE] [--script FILE] [--clock-offset SECONDS] [--gallery]
//          [--realtime] [--no-intro] [--window WxH] [--export FILE] [--import FILE] [--help]
//          [--version]
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

inline constexpr int kMaxWindowSide = 8192;

struct CommandLineOptions {
    std::filesystem::path dataDir;     // always set after a successful parse (default: XDG)
    std::filesystem::path configFile;  // empty: the shipped configuration
    bool headless = false;
    std::optional<int> frames;         // quit after this many frames
    std::filesystem::path screenshot;  // PNG of the last frame
    std::filesystem::path script;      // automation script
    int64_t clockOffsetSeconds = 0;
    bool gallery = false;
    bool realtime = false;  // headless runs keep 30 frames a second of real time
    bool noIntro = false;   // the boot goes straight on to the game, without the intro video
    int windowWidth = 0;    // 0: the default window size
    int windowHeight = 0;
    bool help = false;
    bool version = false;  // print the game's version and stop
    // Instead of playing: write the saved state to this file, or replace it with this one.
    std::filesystem::path exportFile;
    std::filesystem::path importFile;
};

struct CommandLineResult {
    CommandLineOptions options;
    // Set when the program must stop at once: 0 after --help or --version, 2 after a bad
    // command line.
    std::optional<int> exitCode;
    // One line: the usage text's first line for --help is not here; a bad line's reason is.
    std::string error;
};

// Where the data folder goes when --data-dir is not given: $XDG_DATA_HOME/zorbel when that is
// an absolute path, else $HOME/.local/share/zorbel. Empty when neither can be found.
std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home);

// Parses the arguments after the program name. Checks that --config and --script files can
// be read and creates the data folder; every failure is one line in `error` with exit code 2.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace zorbel
