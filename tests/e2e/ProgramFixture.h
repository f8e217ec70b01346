#pragma once
// Runs the real program as a player or a script would start it: headless video and
// sound, its output kept, in a folder of the test's own.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
