// Cost a frame of listening for second starts: the check when nothing came (every frame of
// every run) and a request taken and answered with a raise.
// Target: nothing waiting costs under a microsecond a frame (one refused read).
#include <benchmark/benchmark.h>

#include "platform/Log.h"
#include "platform/SecondStart.h"
#include "support/FakeWindow.h"
#include "support/TempFolder.h"

namespace {

using zorbel::testing::FakeWindow;
using zorbel::testing::TempFolder;

void BM_ServeWithNothingWaiting(benchmark::State& state) {
    TempFolder folder;
    const auto listener = zorbel::ListenForSecondStarts(folder.Path());
    FakeWindow window;
    for (auto _ : state) listener->Serve(window);
    if (window.raises != 0) state.SkipWithError("raised without a request");
}
BENCHMARK(BM_ServeWithNothingWaiting);

void BM_AskAndServe(benchmark::State& state) {
    TempFolder folder;
    const auto listener = zorbel::ListenForSecondStarts(folder.Path());
    FakeWindow window;
    zorbel::SetLogToStderr(false);
    for (auto _ : state) {
        zorbel::AskRunningGameForward(folder.Path());
        listener->Serve(window);
    }
    zorbel::SetLogToStderr(true);
    if (window.raises != static_cast<int>(state.iterations())) state.SkipWithError("missed one");
}
BENCHMARK(BM_AskAndServe);

}  // namespace

BENCHMARK_MAIN();
