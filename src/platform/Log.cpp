#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace zorbel {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::filesystem::path path;
    std::uintmax_t size = 0;      // of the open file, as far as this run wrote it
    std::uintmax_t rotateAt = 0;  // 0: never rotated
    LogSink sink;
    bool toStderr = true;
};

LogState& State() {
    static LogState state;
    return state;
}

// A line long enough for any message of ours; a configured or loaded text quoted in
// a message may be megabytes, and a log line that long helps nobody.
constexpr size_t kMaxLineBytes = 4096;

// Keeps each message on one line of bounded length, whatever the caller passed.
std::string OneLine(std::string_view message) {
    std::string line(message.substr(0, kMaxLineBytes));
    if (message.size() > kMaxLineBytes) {
        // Cut at a character boundary, never inside a UTF-8 sequence.
        while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80)
            line.pop_back();
        if (!line.empty() && (static_cast<unsigned char>(line.back()) & 0x80)) line.pop_back();
        line += "... (" + std::to_string(message.size() - line.size()) + " more bytes)";
    }
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return line;
}

// The open file, full, becomes "<file>.1" and a new one is begun. Called with the lock held.
void Rotate(LogState& state) {
    std::fclose(state.file);
    std::filesystem::path older = state.path;
    older += ".1";
    std::error_code ec;
    std::filesystem::rename(state.path, older, ec);
    // Without the rename the file starts again from empty: bounded matters more than old lines.
    state.file = std::fopen(state.path.c_str(), ec ? "w" : "a");
    state.size = 0;
    if (state.file && ec) {
        state.size += static_cast<std::uintmax_t>(std::fprintf(
            state.file, "[error] log: '%s' cannot be kept (%s); the older lines are gone\n",
            older.c_str(), ec.message().c_str()));
    }
}

void Write(LogLevel level, std::string_view message, bool always = false) {
    const std::string line = OneLine(message);
    const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
    LogSink sink;
    {
        std::lock_guard lock(State().mutex);
        if (State().toStderr || always) std::fprintf(stderr, "%s%s\n", tag, line.c_str());
        LogState& state = State();
        if (state.file) {
            const int written = std::fprintf(state.file, "%s%s\n", tag, line.c_str());
            std::fflush(state.file);
            if (written > 0) state.size += static_cast<std::uintmax_t>(written);
            if (state.rotateAt > 0 && state.size >= state.rotateAt) Rotate(state);
        }
        sink = State().sink;
    }
    if (sink) sink(level, line);
}

// Keeps the newest whole lines of `file` that fit in `bytes`.
void KeepNewestLines(const std::filesystem::path& file, std::uintmax_t bytes) {
    std::string text;
    if (std::FILE* in = std::fopen(file.c_str(), "rb")) {
        if (std::fseek(in, -static_cast<long>(bytes), SEEK_END) == 0) {
            text.resize(bytes);
            text.resize(std::fread(text.data(), 1, bytes, in));
        }
        std::fclose(in);
    }
    const size_t start = text.find('\n');
    text.erase(0, start == std::string::npos ? text.size() : start + 1);
    if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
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

bool OpenLogFile(const std::filesystem::path& file, LogFileLimit limit) {
    std::error_code ec;
    const std::uintmax_t found = std::filesystem::file_size(file, ec);
    if (limit.keepAtMost > 0 && !ec && found > limit.keepAtMost)
        KeepNewestLines(file, limit.keepAtMost / 2);
    std::FILE* f = std::fopen(file.c_str(), "a");
    if (!f) return false;
    std::lock_guard lock(State().mutex);
    LogState& state = State();
    if (state.file) std::fclose(state.file);
    state.file = f;
    state.path = file;
    state.size = std::filesystem::file_size(file, ec);
    if (ec) state.size = 0;
    state.rotateAt = limit.rotateAt;
    if (state.rotateAt > 0 && state.size >= state.rotateAt) Rotate(state);
    return state.file != nullptr;
}

void CloseLogFile() {
    std::lock_guard lock(State().mutex);
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
    State().rotateAt = 0;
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
