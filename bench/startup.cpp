// Start-up: wall time from starting the program to its first presented frame (the log
// line "first frame drawn" on its stderr, written once the frame is shown), headless: on a
// fresh data folder (the first start of a new player) and on one with a player's saved
// state, with the intro (its first frame is what a player sees first) and without it (the
// farm's first frame is drawn at once); and the exit after the last frame. The yardstick: a bare
// SDL program that opens its window and renderer the way the game does (SdlVideo: the offscreen
// driver, the software renderer drawing straight into the window's picture), opens the same font,
// draws one text and presents it, timed to the same mark.
//
// The bare program is also the floor of bench/idle_cpu.sh:
//   bench_startup --bare-sdl [--window] [--frames N]
// presents its unchanged frame N times at 30 frames a second (headless, or in a window on
// DISPLAY with the renderer the game would choose there).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/FontProvider.h"
#include "platform/sdl/SdlVideo.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

std::string g_self;

// Runs the program; with `mark`, the clock stops when a line of its stderr holds it (the
// rest of the run, its shutdown, is not timed), or with `fromMark` starts there (the clock
// is paused by the caller) and runs until the program has ended.
int Spawn(const std::vector<std::string>& args, benchmark::State* state = nullptr,
          const char* mark = nullptr, bool fromMark = false) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (mark) {
        if (pipe(pipeFds) != 0) return -1;
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    bool seen = !mark;
    if (mark) {
        close(pipeFds[1]);
        std::string text;
        char buffer[4096];
        ssize_t n = 0;
        while (!seen && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<size_t>(n));
            seen = text.find(mark) != std::string::npos;
        }
        if (fromMark) {
            state->ResumeTiming();
        } else {
            state->PauseTiming();
        }
        while (read(pipeFds[0], buffer, sizeof buffer) > 0) {
        }
        close(pipeFds[0]);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (mark && !fromMark) state->ResumeTiming();
    if (!seen) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A data folder holding a player's saved state: the farm with ten lines, past the privacy
// terms and the tutorial (made once).
const std::filesystem::path& SavedState() {
    static zorbel::testing::TempFolder folder;
    static bool made = false;
    if (!made) {
        made = true;
        // Brought in as the game's own import (its values then carry their checksums).
        const std::string dir = folder.Path().string();
        std::string values =
            R"("showPrivacy": 1, "guideIndex": 21, "money": "1.00T", "f0umax": 10)";
        for (int n = 0; n < 10; ++n) {
            values += ", \"f0u" + std::to_string(n) + "\": " + std::to_string(1 + 2 * n);
        }
        const std::string state = dir + "/state.json";
        if (std::FILE* f = std::fopen(state.c_str(), "w")) {
            std::fprintf(f, R"({"format": "zorbel-saved-state", "version": 1, "values": {%s}})",
                         values.c_str());
            std::fclose(f);
        }
        Spawn({ZORBEL_EXECUTABLE, "--data-dir", dir, "--import", state});
        std::filesystem::remove(state);
    }
    return folder.Path();
}

void RunProgram(benchmark::State& state, bool intro, bool saved) {
    for (auto _ : state) {
        state.PauseTiming();
        zorbel::testing::TempFolder fresh;
        // A copy of the saved state each time: every start writes a little (a backup, the
        // start time).
        if (saved) {
            std::filesystem::copy(SavedState(), fresh.Path(),
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        // Kept to the clock as a player's window is (the intro's decoder then loads while
        // the first frames show the white it fades in from).
        std::vector<std::string> args{ZORBEL_EXECUTABLE,    "--headless", "--realtime",
                                      "--frames",           "1",          "--data-dir",
                                      fresh.Path().string()};
        if (!intro) args.push_back("--no-intro");
        state.ResumeTiming();
        if (Spawn(args, &state, "first frame drawn") != 0) {
            state.SkipWithError("the program failed or drew no frame");
            return;
        }
    }
}

void ProgramToFirstFrameWithIntro(benchmark::State& state) {
    RunProgram(state, true, false);
}
BENCHMARK(ProgramToFirstFrameWithIntro)->Unit(benchmark::kMillisecond)->UseRealTime();

void ProgramToFirstFrameWithoutIntro(benchmark::State& state) {
    RunProgram(state, false, false);
}
BENCHMARK(ProgramToFirstFrameWithoutIntro)->Unit(benchmark::kMillisecond)->UseRealTime();

void ProgramToFirstFrameSavedWithIntro(benchmark::State& state) {
    RunProgram(state, true, true);
}
BENCHMARK(ProgramToFirstFrameSavedWithIntro)->Unit(benchmark::kMillisecond)->UseRealTime();

void ProgramToFirstFrameSavedWithoutIntro(benchmark::State& state) {
    RunProgram(state, false, true);
}
BENCHMARK(ProgramToFirstFrameSavedWithoutIntro)->Unit(benchmark::kMillisecond)->UseRealTime();

// Exit: from the program's last frame (a script's quit, the line "script finished") until
// the process has ended, on a player's saved state.
void ProgramExitAfterLastFrame(benchmark::State& state) {
    zorbel::testing::TempFolder scripts;
    const std::string script = (scripts.Path() / "quit.txt").string();
    if (std::FILE* f = std::fopen(script.c_str(), "w")) {
        std::fputs("frames 3\nquit\n", f);
        std::fclose(f);
    }
    for (auto _ : state) {
        state.PauseTiming();
        zorbel::testing::TempFolder data;
        std::filesystem::copy(SavedState(), data.Path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        const std::vector<std::string> args{ZORBEL_EXECUTABLE, "--headless",        "--realtime",
                                            "--no-intro",      "--script",          script,
                                            "--data-dir",      data.Path().string()};
        if (Spawn(args, &state, "script finished", true) != 0) {
            state.SkipWithError("the program failed or did not quit");
            return;
        }
    }
}
BENCHMARK(ProgramExitAfterLastFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BareSdlToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        if (Spawn({g_self, "--bare-sdl"}, &state, "first frame drawn") != 0) {
            state.SkipWithError("the bare SDL program failed");
            return;
        }
    }
}
BENCHMARK(BareSdlToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick itself, run in a child process: `frames` presents of one unchanged frame.
int BareSdl(bool window, int frames) {
    if (!window) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    zorbel::SdlVideo video;
    zorbel::VideoOptions options;
    options.headless = !window;
    if (!video.Open(options) || TTF_Init() != 0) return 1;
    SDL_Renderer* renderer = video.Renderer();
    const zorbel::FontFile file = zorbel::FontProvider::FindCjkFont();
    TTF_Font* font =
        file.path.empty() ? nullptr : TTF_OpenFontIndex(file.path.c_str(), 28, file.index);
    if (!font) return 1;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Zorbel 农场", SDL_Color{0, 0, 0, 255});
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, text);
    const SDL_Rect at{20, 20, text->w, text->h};
    zorbel::FramePacer pacer(30);
    bool quit = false;
    for (int i = 0; i < frames && !quit; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) quit = quit || event.type == SDL_QUIT;
        video.Clear({189, 230, 168, 255});
        SDL_RenderCopy(renderer, t, nullptr, &at);
        video.Present();
        if (i == 0) std::fputs("first frame drawn\n", stderr);
        if (i + 1 < frames) pacer.Wait();
    }
    SDL_DestroyTexture(t);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    TTF_Quit();
    video.Close();
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare-sdl") == 0) {
        bool window = false;
        int frames = 1;
        for (int i = 2; i < argc; ++i) {
            if (std::strcmp(argv[i], "--window") == 0) {
                window = true;
            } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
                frames = std::max(1, std::atoi(argv[++i]));
            } else {
                std::fprintf(stderr, "bench_startup --bare-sdl [--window] [--frames N]\n");
                return 2;
            }
        }
        return BareSdl(window, frames);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    g_self = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
