#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace zorbel {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    LogSink sink;
    bool toStderr = true;
};

LogState& State() {
    static LogState state;
    return state;
}

// Keeps each message on one line, whatever the caller passed.
std::string OneLine(std::string_view message) {
    std::string line(message);
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return line;
}

void Write(LogLevel level, std::string_view message, bool always = false) {
    const std::string line = OneLine(message);
    const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
    LogSink sink;
    {
        std::lock_guard lock(State().mutex);
        if (State().toStderr || always) std::fprintf(stderr, "%s%s\n", tag, line.c_str());
        if (State().file) {
            std::fprintf(State().file, "%s%s\n", tag, line.c_str());
            std::fflush(State().file);
        }
        sink = State().sink;
    }
    if (sink) sink(level, line);
}

}  // namespace

void LogInfo(std::string_view message) {
    Write(LogLevel::Info, message);
}
void LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}
void LogProgramInfo(std::string_view message) {
    Write(LogLevel::Info, message, true);
}
void LogProgramError(std::string_view message) {
    Write(LogLevel::Error, message, true);
}

bool OpenLogFile(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "a");
    if (!f) return false;
    std::lock_guard lock(State().mutex);
    if (State().file) std::fclose(State().file);
    State().file = f;
    return true;
}

void CloseLogFile() {
    std::lock_guard lock(State().mutex);
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(State().mutex);
    LogSink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

void SetLogToStderr(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().toStderr = enabled;
}

}  // namespace zorbel
