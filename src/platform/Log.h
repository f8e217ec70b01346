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

// Appends every later message to `file` as well; returns false when it cannot be opened.
// With `keepAtMost`, a file found longer than that is first cut to its newest lines, about
// half of it, so a log that every run appends to stays bounded.
bool OpenLogFile(const std::filesystem::path& file, std::uintmax_t keepAtMost = 0);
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
