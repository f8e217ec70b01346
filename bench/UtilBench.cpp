// Key filling and countdown texts run for every farm and line each second.
#include <benchmark/benchmark.h>

#include "ui/UConst.h"
#include "ui/Util.h"

namespace {

void BM_KeyOneArgument(benchmark::State& state) {
    int farm = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zorbel::UConst::Key(zorbel::UConst::Key_FactoryIndex, farm));
        // Cycles through 0, 1, 2 and back to 0, so the argument differs from one pass to the next.
        farm = (farm + 1) % 3;
    }
}
BENCHMARK(BM_KeyOneArgument);

void BM_KeyTwoArguments(benchmark::State& state) {
    int line = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zorbel::UConst::Key(zorbel::UConst::Key_UnitEggCount, 2, line));
        // The first argument stays 2 while this one runs from 0 to 9 and wraps.
        line = (line + 1) % 10;
    }
}
BENCHMARK(BM_KeyTwoArguments);

void BM_GetStringByTime(benchmark::State& state) {
    int64_t sec = 3000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zorbel::Util::GetStringByTime(sec));
        // Walks through 3000 to 7200 inclusive, 4201 values, then starts over; the range crosses
        // the one-hour mark at 3600.
        sec = sec == 7200 ? 3000 : sec + 1;
    }
}
BENCHMARK(BM_GetStringByTime);

}  // namespace

BENCHMARK_MAIN();
