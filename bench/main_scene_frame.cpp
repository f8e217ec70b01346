// CPU time of one frame of the running main scene: the chicken farm with all ten lines
// laying eggs, a speed boost counting down on the main screen, at 30 frames a second.
// An output tick and a countdown run fall on every thirtieth frame, so the mean over
// many iterations is the mean frame of play.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "economy/GameManager.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/World.h"
#include "scenes/MainScene.h"
#include "support/FakeClock.h"
#include "support/FakeRandom.h"
#include "support/MemoryStore.h"

namespace zorbel {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

struct RunningMainScene {
    testing::MemoryStore store;
    testing::FakeClock clock;
    testing::FakeRandom random;
    std::unique_ptr<engine::World> world;
    GameManager* game = nullptr;
    int frame = 0;

    RunningMainScene() {
        Platform::SetStore(&store);
        Platform::SetClock(&clock);
        Platform::SetRandom(&random);
        SetLogToStderr(false);
        store.SetString("systemLanguage", "English");
        store.SetString("money", "1.00T");
        // Ten lines bought on the chicken farm, at mixed levels.
        store.SetInt("f0umax", 10);
        for (int n = 0; n < 10; ++n) store.SetInt("f0u" + std::to_string(n), 1 + 2 * n);
        world = std::make_unique<engine::World>();
        world->RegisterScene("Main", BuildMainScene);
        world->LoadScene("Main");
        world->Step(0.0f);
        game = world->FindObjectOfType<GameManager>();
        // Long enough never to end during a run.
        game->AddSpeedx2Time(100000000);
    }
    ~RunningMainScene() {
        world.reset();
        Platform::SetStore(nullptr);
        Platform::SetClock(nullptr);
        Platform::SetRandom(nullptr);
        SetLogToStderr(true);
    }

    void Frame() {
        // The device clock moves on with frame time, one second every 30 frames.
        if (++frame == 30) {
            frame = 0;
            clock.AdvanceSeconds(1);
        }
        world->Step(kFrame);
    }
};

void MainSceneFrameHeadless(benchmark::State& state) {
    RunningMainScene scene;
    if (scene.game->GetTotalFactorySpeed().IsZero() || !scene.game->speedx2) {
        state.SkipWithError("the farm is not producing or the boost is not running");
        return;
    }
    for (auto _ : state) scene.Frame();
    benchmark::DoNotOptimize(scene.game->playerData->money);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MainSceneFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorbel

BENCHMARK_MAIN();
