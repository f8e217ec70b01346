// Cost of coin bursts: one burst's whole life (made, scattered, flown to the counter and
// put away) and a busy second with a burst every frame. Headless: the world is stepped
// by hand and nothing is drawn. Run with and without the scene's pool of bursts.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/World.h"
#include "progression/FlyCoinPanel.h"
#include "scenes/FlyCoinPanelBuilder.h"
#include "scenes/UiPrefabs.h"
#include "support/FakeClock.h"
#include "support/FakeRandom.h"
#include "support/MemoryStore.h"
#include "ui/PoolManager.h"
#include "ui/UIManager.h"

namespace zorbel {
namespace {

constexpr float kFrame = 1.0f / 30.0f;
// Scatter, the longest flight and the end.
constexpr int kBurstFrames = static_cast<int>((0.5f + 1.3f) / kFrame) + 2;

struct BurstScene {
    testing::MemoryStore store;
    testing::FakeClock clock;
    testing::FakeRandom random;
    std::unique_ptr<engine::World> world;
    FlyCoinPanel* panel = nullptr;

    explicit BurstScene(bool pooled) {
        Platform::SetStore(&store);
        Platform::SetClock(&clock);
        Platform::SetRandom(&random);
        SetLogToStderr(false);
        world = std::make_unique<engine::World>();
        UIManager* ui = BuildUiRoot(*world);
        panel = BuildFlyCoinPanel(*ui->gameObject());
        panel->usePool = pooled;
        world->CreateObject("PoolManager")->AddComponent<PoolManager>();
        world->Step(0.0f);
    }
    ~BurstScene() {
        world.reset();
        Platform::SetStore(nullptr);
        Platform::SetClock(nullptr);
        Platform::SetRandom(nullptr);
    }
};

void BM_BurstLife(benchmark::State& state) {
    BurstScene scene(state.range(0) != 0);
    for (auto _ : state) {
        scene.panel->ShowFlyMoney(MoneyType::Coin, {375, 600, 0});
        for (int i = 0; i < kBurstFrames; ++i) scene.world->Step(kFrame);
    }
    state.SetLabel(state.range(0) ? "pooled" : "made and destroyed");
}
BENCHMARK(BM_BurstLife)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame of a busy moment: a new burst every frame, about 55 flying at once.
void BM_FrameWithABurstEachFrame(benchmark::State& state) {
    BurstScene scene(state.range(0) != 0);
    for (int i = 0; i < kBurstFrames; ++i) {
        scene.panel->ShowFlyMoney(MoneyType::Coin, {375, 600, 0});
        scene.world->Step(kFrame);
    }
    for (auto _ : state) {
        scene.panel->ShowFlyMoney(MoneyType::Coin, {375, 600, 0});
        scene.world->Step(kFrame);
    }
    state.SetLabel(state.range(0) ? "pooled" : "made and destroyed");
}
BENCHMARK(BM_FrameWithABurstEachFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorbel

BENCHMARK_MAIN();
