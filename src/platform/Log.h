#pragma once
// One-line log messages at information and error level. Every message goes to
// stderr, to the log file when one is open, and to an extra sink (tests use it).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace zorbel {

enum class LogLevel { Info, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void LogInfo(std::string_view message);
void LogError(std::string_view message);

// How a log file that every run appends to stays bounded (0: not bounded that way).
struct LogFileLimit {
    // A file found longer than this at open is first cut to its newest lines, about half
    // of it (the page, whose storage takes the file whole).
    std::uintmax_t keepAtMost = 0;
    // A file that reaches this size, at open or while the program runs, becomes
    // "<file>.1" (replacing the one before) and a new file is begun: the two together
    // hold at most about twice this, the newest lines always whole.
    std::uintmax_t rotateAt = 0;
};

// Appends every later message to `file` as well; returns false when it cannot be opened.
bool OpenLogFile(const std::filesystem::path& file, LogFileLimit limit = {});
void CloseLogFile();

// Replaces the extra sink (nullptr removes it). Returns the previous one.
LogSink SetLogSink(LogSink sink);

// Turns the stderr copy off or on (quiet tests, builds without debug output); on by default.
void SetLogToStderr(bool enabled);

// The program's own messages about how it was run (configuration, scripts): logged like the
// others and always copied to stderr, even while the stderr copy is off.
void LogProgramInfo(std::string_view message);
void LogProgramError(std::string_view message);

}  // namespace zorbel
