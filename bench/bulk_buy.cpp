// The price of a bulk purchase: Max from level 1 to the top of a line, on farms whose
// prices run from hundreds of coins to far past 1e300. The plan walks at most the 24
// levels a line has, so its time must not grow with the amounts.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "economy/BulkBuy.h"

namespace zorbel {
namespace {

// Arg: the farm index (3 × farm level); 0 prices in hundreds, 30 past 1e300, 3000 past
// 1e30000.
void MaxFromLevelOne(benchmark::State& state) {
    const auto f = static_cast<int32_t>(state.range(0));
    // Coins enough for every level of the line.
    const BigAmount wallet(1.0, 10 * f / 3 + 20);
    for (auto _ : state) {
        BulkPurchase plan = BulkBuy::Plan(f, 9, 1, wallet, BulkBuyMode::Max);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(MaxFromLevelOne)->Arg(0)->Arg(30)->Arg(3000)->Arg(300000);

}  // namespace
}  // namespace zorbel

BENCHMARK_MAIN();
