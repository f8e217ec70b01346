// Time from the start to the first frame of the main scene, as the program starts: the app
// shell with the shipped configuration, then either the main scene loaded directly (how the
// game started before the boot scene) or the boot scene without its intro, which loads the
// main scene in the background and switches it in. Each iteration makes a fresh world; its
// teardown is not counted.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/AdvertSdk.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/engine/World.h"
#include "scenes/AppShell.h"
#include "scenes/BootScene.h"
#include "scenes/Scenes.h"
#include "support/FakeClock.h"
#include "support/FakeDevice.h"
#include "support/FakeRandom.h"
#include "support/MemoryStore.h"

namespace zorbel {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

struct Services {
    testing::MemoryStore store;
    testing::FakeClock clock;
    testing::FakeRandom random;
    testing::FakeDevice device;
    LocalAdNetwork network;
    Config config;

    Services() {
        Platform::SetStore(&store);
        Platform::SetClock(&clock);
        Platform::SetRandom(&random);
        Platform::SetDevice(&device);
        SetAdvertSdk(&network);
        SetLogToStderr(false);
        std::string error;
        if (auto loaded = Config::Load(Config::DefaultFile(), error)) config = *loaded;
        store.SetInt("showPrivacy", 1);
        store.SetString("systemLanguage", "English");
    }
    ~Services() {
        SetAdvertSdk(nullptr);
        Platform::SetDevice(nullptr);
        Platform::SetStore(nullptr);
        Platform::SetClock(nullptr);
        Platform::SetRandom(nullptr);
        SetLogToStderr(true);
    }
};

// Starts a world the program's way and steps it until the main scene has run one frame.
void StartToMainFrame(benchmark::State& state, bool throughBoot) {
    Services services;
    for (auto _ : state) {
        auto world = std::make_unique<engine::World>();
        RegisterScenes(*world);
        BootSettings boot;
        boot.skipIntro = true;
        RegisterBootScene(*world, boot);
        BuildAppShell(*world, services.config);
        world->LoadScene(throughBoot ? "Boot" : "Main");
        int frames = 0;
        // The main scene is in; one more step runs its first frame.
        while (world->activeScene().name() != "Main" && frames < 10) {
            world->Step(kFrame);
            ++frames;
        }
        world->Step(kFrame);
        benchmark::DoNotOptimize(frames);
        state.PauseTiming();
        if (world->activeScene().name() != "Main") state.SkipWithError("no main scene");
        world.reset();
        state.ResumeTiming();
    }
}

void StartDirectlyIntoTheMainScene(benchmark::State& state) {
    StartToMainFrame(state, false);
}
BENCHMARK(StartDirectlyIntoTheMainScene)->Unit(benchmark::kMillisecond);

void StartThroughTheBootSceneWithoutIntro(benchmark::State& state) {
    StartToMainFrame(state, true);
}
BENCHMARK(StartThroughTheBootSceneWithoutIntro)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorbel

BENCHMARK_MAIN();
