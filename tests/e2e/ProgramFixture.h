#pragma once
// Runs the real program as a player or a script would start it: headless video and
// sound, its output kept, in a folder of the test's own.
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/TempFolder.h"

// Every run of the game starts with the intro over the boot layer. A touch ends it, as a
// player would; a frame later the boot layer is gone (no store services are configured).
#define PAST_THE_INTRO             \
    "press SorvikManager/UIRoot\n" \
    "wait 0.2\n"

namespace zorbel::testing {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The program started in the background, its stdout and stderr read as they come, so a
// test can act at a moment of its run (a purchase made, the window up) without waiting on
// a clock. Whatever still runs at the end is killed.
class RunningProgram {
public:
    // `environment`: NAME=value settings on top of the test's own.
    RunningProgram(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            dup2(fds[1], 2);
            for (const std::string& setting : environment) {
                const size_t at = setting.find('=');
                setenv(setting.substr(0, at).c_str(), setting.substr(at + 1).c_str(), 1);
            }
            std::vector<char*> argv{const_cast<char*>(ZORBEL_EXECUTABLE)};
            for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(ZORBEL_EXECUTABLE, argv.data());
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
    }
    ~RunningProgram() {
        if (pid_ > 0 && !ended_) End(SIGKILL);
        if (out_ >= 0) close(out_);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Reads until a line holding `text` has come: false when the program ended first (or
    // said nothing for two minutes, a run gone wrong).
    bool WaitForLine(std::string_view text) {
        for (;;) {
            for (size_t end; (end = output_.find('\n', seen_)) != std::string::npos;) {
                const bool found =
                    std::string_view(output_).substr(seen_, end - seen_).find(text) !=
                    std::string_view::npos;
                seen_ = end + 1;
                if (found) return true;
            }
            if (!ReadSome()) return false;
        }
    }
    // Sends `signal` and waits for the end; gives the raw wait status.
    int End(int signal) {
        if (pid_ <= 0 || ended_) return status_;
        kill(pid_, signal);
        return Reap();
    }
    // Reads the rest and waits for the end; gives the exit status (-1 for a signal).
    int Finish() {
        while (ReadSome()) {
        }
        const int raw = Reap();
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    const std::string& output() const { return output_; }

private:
    bool ReadSome() {
        if (out_ < 0) return false;
        pollfd ready{out_, POLLIN, 0};
        if (poll(&ready, 1, 120'000) <= 0) return false;
        char buffer[4096];
        const ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0) return false;
        output_.append(buffer, static_cast<size_t>(n));
        return true;
    }
    // Everything it wrote, then its end.
    int Reap() {
        if (!ended_ && pid_ > 0) {
            while (ReadSome()) {
            }
            waitpid(pid_, &status_, 0);
            ended_ = true;
        }
        return status_;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
    size_t seen_ = 0;
    bool ended_ = false;
    int status_ = -1;
};

// A virtual display of its own (Xvfb) for real windows; `name()` is empty when there is none.
// What the server says goes to `log`.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& log) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int said = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(said, 1);
            dup2(said, 2);
            const std::string fd = std::to_string(fds[1]);
            // It writes the display's number once it takes clients, and closes the pipe.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The number, then a line feed, then the server closes its end; closing ours before
        // the line feed is written would make the server end.
        std::string said;
        char buffer[32];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
        close(fds[0]);
        for (const char c : said) {
            if (c < '0' || c > '9') break;
            if (name_.empty()) name_ = ":";
            name_ += c;
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

class ProgramFixture : public ::testing::Test {
protected:
    // `environment`: more "NAME=value " settings for the program.
    ProgramRun Start(const std::string& arguments, const std::string& environment = "") {
        return StartUnder("", arguments, "SDL_VIDEODRIVER=offscreen " + environment);
    }
    // The same, started by `launcher` (a command that runs the program, e.g. under a
    // display server) and with the video driver left to SDL.
    ProgramRun StartUnder(const std::string& launcher, const std::string& arguments,
                          const std::string& environment = "") {
        const auto out = dir / "stdout.txt";
        const auto err = dir / "stderr.txt";
        const std::string command = "SDL_AUDIODRIVER=dummy " + environment + launcher + " '" +
                                    ZORBEL_EXECUTABLE + "' " + arguments + " >'" + out.string() +
                                    "' 2>'" + err.string() + "'";
        const int raw = std::system(command.c_str());
        ProgramRun run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = Read(out);
        run.err = Read(err);
        return run;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static int Lines(const std::string& text) {
        int n = 0;
        for (char c : text) n += c == '\n';
        return n;
    }
    std::string Quoted(const std::string& name) const {
        std::string quoted(1, '\'');
        quoted += (dir / name).string();
        quoted += '\'';
        return quoted;
    }
    // Where screenshots are kept after the run for a look by eye: build/<preset>/screenshots.
    static std::filesystem::path ShotsFolder() {
        const auto folder = std::filesystem::path(ZORBEL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        return folder;
    }
    // Writes a script file into the test's folder, with every "@SHOTS@" replaced by the
    // screenshots' folder, and gives its quoted path.
    std::string Script(const std::string& name, std::string text) {
        const std::string shots = ShotsFolder().string();
        for (size_t at; (at = text.find("@SHOTS@")) != std::string::npos;) {
            text.replace(at, 7, shots);
        }
        std::ofstream(dir / name) << text;
        return Quoted(name);
    }
    // The shipped configuration with "debug" on: every log line on stderr too, so a
    // RunningProgram sees the game's own lines.
    std::filesystem::path DebugConfig() {
        std::ifstream shipped(std::string(ZORBEL_SOURCE_DIR) + "/config/zorbel.json");
        nlohmann::json config = nlohmann::json::parse(shipped);
        config["debug"] = true;
        std::ofstream(dir / "debug.json") << config.dump();
        return dir / "debug.json";
    }
    // The same for a script of tests/e2e/scripts.
    std::string ScriptFile(const std::string& name) {
        const std::string text =
            Read(std::filesystem::path(ZORBEL_SOURCE_DIR) / "tests/e2e/scripts" / name);
        EXPECT_FALSE(text.empty()) << name;
        return Script(name, text);
    }

    TempFolder dir;
};

// A PNG read back as RGBA pixels; empty when it cannot be read.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    SDL_Color At(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace zorbel::testing
