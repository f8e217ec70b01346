// The balance simulator's speed (tools/balance): days of play simulated per second of real
// time, for each player. The goal is a week of play in under a second.
#include <benchmark/benchmark.h>

#include "Policy.h"
#include "platform/Log.h"

namespace {

using zorbel::balance::Policy;
using zorbel::balance::PolicyKind;

void BM_BalanceWeek(benchmark::State& state, Policy policy) {
    zorbel::SetLogToStderr(false);
    zorbel::balance::RunOptions options;
    options.policy = policy;
    options.seconds = 7 * 86400.0;
    int64_t ticks = 0;
    for (auto _ : state) {
        const auto run = zorbel::balance::Run(options);
        ticks += run.ticks;
        benchmark::DoNotOptimize(run.samples.size());
    }
    state.counters["days_per_s"] = benchmark::Counter(7.0 * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
    state.counters["ticks"] =
        benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(state.iterations()));
    zorbel::SetLogToStderr(true);
}

BENCHMARK_CAPTURE(BM_BalanceWeek, greedy, Policy{PolicyKind::Greedy, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_BalanceWeek, idle_10, Policy{PolicyKind::Idle, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_BalanceWeek, ads, Policy{PolicyKind::Ads, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_BalanceWeek, away, Policy{PolicyKind::Away, 60})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
