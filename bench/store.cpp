// Cost of one durable write and one read of the saved-state store on a real file, with and
// without the game's backups, and of the backup made at a start.
// Target: one write at most 30 microseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/SqliteStore.h"
#include "support/TempFolder.h"

namespace {

using zorbel::SqliteStore;
using zorbel::StoreBackups;

// The game's own: three copies, one at every start, one every four hours of play.
const StoreBackups kGameBackups{3, std::chrono::hours(4)};
using zorbel::testing::TempFolder;

// A store holding about as many keys as a game well into play.
struct PlayedStore {
    explicit PlayedStore(StoreBackups backups = {})
        : store(std::make_unique<SqliteStore>(folder / "zorbel.db", backups)) {
        for (int t = 0; t < 3; ++t) {
            const std::string farm = std::string("f").append(std::to_string(t));
            for (int i = 0; i < 10; ++i) {
                store->SetInt(std::string(farm).append("u").append(std::to_string(i)), 25);
                store->SetInt(std::string(farm).append("u").append(std::to_string(i)).append("e"),
                              1000 + i);
            }
            for (int n = 0; n < 5; ++n)
                store->SetInt(std::string(farm).append("s").append(std::to_string(n)), 20);
            store->SetString(std::string(farm).append("um"), "62.10T");
        }
        store->SetString("money", "1.50K");
    }
    TempFolder folder;
    std::unique_ptr<SqliteStore> store;
};

void BM_SetInt(benchmark::State& state) {
    PlayedStore played;
    int32_t value = 0;
    for (auto _ : state) played.store->SetInt("f0u3e", ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetInt);

void BM_SetIntWithBackups(benchmark::State& state) {
    PlayedStore played(kGameBackups);
    int32_t value = 0;
    for (auto _ : state) played.store->SetInt("f0u3e", ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIntWithBackups);

// A start after play: the store is opened and copied, as the newest backup is older.
void BM_OpenWithABackup(benchmark::State& state) {
    PlayedStore played;
    const auto file = played.store->File();
    played.store.reset();
    int32_t round = 0;
    for (auto _ : state) {
        auto store = std::make_unique<SqliteStore>(file, kGameBackups);
        state.PauseTiming();
        store->SetInt("round", ++round);  // play since the copy
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWithABackup)->Unit(benchmark::kMicrosecond);

void BM_OpenWithoutBackups(benchmark::State& state) {
    PlayedStore played;
    const auto file = played.store->File();
    played.store.reset();
    for (auto _ : state) {
        auto store = std::make_unique<SqliteStore>(file);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWithoutBackups)->Unit(benchmark::kMicrosecond);

void BM_SetString(benchmark::State& state) {
    PlayedStore played;
    // Alternates between two amount texts, as the uncollected money does each tick.
    const std::string amounts[] = {"62.10T", "62.35T"};
    size_t i = 0;
    for (auto _ : state) played.store->SetString("f0um", amounts[++i & 1]);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetString);

void BM_GetInt(benchmark::State& state) {
    PlayedStore played;
    for (auto _ : state) benchmark::DoNotOptimize(played.store->GetInt("f2s3", 0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInt);

}  // namespace

BENCHMARK_MAIN();
