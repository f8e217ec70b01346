// Cost of the once-a-second output tick with all three farms producing on all ten
// lines: each farm adds its cached speed to its uncollected coins and stores the text.
#include <benchmark/benchmark.h>

#include <memory>

#include "economy/FactoryData.h"
#include "economy/GameManager.h"
#include "economy/PlayerData.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "support/FakeClock.h"
#include "support/FakeRandom.h"
#include "support/MemoryStore.h"

namespace zorbel {
namespace {

// A running main scene with the controller alone and every line of every farm bought.
struct ProducingGame {
    testing::MemoryStore store;
    testing::FakeClock clock;
    testing::FakeRandom random;
    std::unique_ptr<engine::World> world;
    GameManager* game = nullptr;

    ProducingGame() {
        Platform::SetStore(&store);
        Platform::SetClock(&clock);
        Platform::SetRandom(&random);
        SetLogToStderr(false);
        world = std::make_unique<engine::World>();
        game = world->CreateObject("GameManager")->AddComponent<GameManager>();
        world->Step(0.0f);

        game->AddMoney(BigAmount(1, 100));
        game->GetFactoryData(FactoryType::Duck)->UpdateFactoryIndex(1);
        game->GetFactoryData(FactoryType::Goose)->UpdateFactoryIndex(2);
        for (int t = 0; t < kFactoryTypeCount; ++t) {
            FactoryData& farm = *game->GetFactoryData(static_cast<FactoryType>(t));
            farm.OpenFactoryFinish();
            farm.FactoryGrowFinish();
            for (auto& unit : farm.unitList) {
                game->UseMoney(unit->openUse);
                unit->UpdateUnitData(1);
            }
            farm.UpdateFactoryOutputSpeed();
        }
    }
    ~ProducingGame() {
        world.reset();
        Platform::SetStore(nullptr);
        Platform::SetClock(nullptr);
        Platform::SetRandom(nullptr);
        SetLogToStderr(true);
    }
};

// The farms' part of the tick.
void PlayerOutPut(benchmark::State& state) {
    ProducingGame g;
    for (auto _ : state) {
        g.game->playerData->PlayerOutPut();
        benchmark::DoNotOptimize(g.game->playerData->gooseFactory->unGetMoney);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlayerOutPut);

// The whole tick as the engine drives it: with 1.5 s frames every second frame is an
// output tick and the other only gathers time, so one iteration is one tick.
void OutputTickThroughTheEngine(benchmark::State& state) {
    ProducingGame g;
    for (auto _ : state) {
        g.world->Step(1.5f);
        g.world->Step(1.5f);
    }
    benchmark::DoNotOptimize(g.game->playerData->chickenFactory->unGetMoney);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OutputTickThroughTheEngine);

}  // namespace
}  // namespace zorbel

BENCHMARK_MAIN();
