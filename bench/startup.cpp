// Start-up: wall time from starting the program to its first drawn frame (the log line
// "first frame drawn" on its stderr), on a fresh data folder each time (the first start of
// a new player), headless. Measured with the
// intro (its first frame is what a player sees first), without it (the farm's first frame
// is drawn at once), and the yardstick: a bare SDL program that opens the same kind of
// window and renderer, opens the same font and draws one text.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/FontProvider.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

std::string g_self;

// Runs the program; with `mark`, the clock stops when a line of its stderr holds it (the
// rest of the run, its shutdown, is not timed).
int Spawn(const std::vector<std::string>& args, benchmark::State* state = nullptr,
          const char* mark = nullptr) {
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
    }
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
        state->PauseTiming();
        while (read(pipeFds[0], buffer, sizeof buffer) > 0) {
        }
        close(pipeFds[0]);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (mark) state->ResumeTiming();
    if (!seen) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void RunProgram(benchmark::State& state, bool intro) {
    for (auto _ : state) {
        state.PauseTiming();
        zorbel::testing::TempFolder data;
        // Kept to the clock as a player's window is (the intro's decoder then loads while
        // the first frames show the white it fades in from).
        std::vector<std::string> args{ZORBEL_EXECUTABLE,   "--headless", "--realtime",
                                      "--frames",          "1",          "--data-dir",
                                      data.Path().string()};
        if (!intro) args.push_back("--no-intro");
        state.ResumeTiming();
        if (Spawn(args, &state, "first frame drawn") != 0) {
            state.SkipWithError("the program failed or drew no frame");
            return;
        }
    }
}

void ProgramToFirstFrameWithIntro(benchmark::State& state) {
    RunProgram(state, true);
}
BENCHMARK(ProgramToFirstFrameWithIntro)->Unit(benchmark::kMillisecond)->UseRealTime();

void ProgramToFirstFrameWithoutIntro(benchmark::State& state) {
    RunProgram(state, false);
}
BENCHMARK(ProgramToFirstFrameWithoutIntro)->Unit(benchmark::kMillisecond)->UseRealTime();

void BareSdlToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        if (Spawn({g_self, "--bare-sdl"}) != 0) {
            state.SkipWithError("the bare SDL program failed");
            return;
        }
    }
}
BENCHMARK(BareSdlToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick itself, run in a child process.
int BareSdl() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          450, 800, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    const zorbel::FontFile file = zorbel::FontProvider::FindCjkFont();
    TTF_Font* font =
        file.path.empty() ? nullptr : TTF_OpenFontIndex(file.path.c_str(), 28, file.index);
    if (!renderer || !font) return 1;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Zorbel 农场", SDL_Color{0, 0, 0, 255});
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, text);
    SDL_SetRenderDrawColor(renderer, 189, 230, 168, 255);
    SDL_RenderClear(renderer);
    SDL_Rect at{20, 20, text->w, text->h};
    SDL_RenderCopy(renderer, t, nullptr, &at);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (argc > 1 && std::strcmp(argv[1], "--bare-sdl") == 0) return BareSdl();
    g_self = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
