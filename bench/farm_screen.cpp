// Cost of one frame of the main scene with the farm screen showing a farm whose ten
// lines are all bought: ten egg countdowns run, the list lays itself out, the output
// tick comes once a second and the eggs are laid as their cycles end. Headless: the
// world is stepped by hand and nothing is drawn.
#include <benchmark/benchmark.h>

#include <memory>

#include "economy/FactoryPanel.h"
#include "economy/GameManager.h"
#include "economy/UnitItem.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/World.h"
#include "scenes/FactoryPanelBuilder.h"
#include "scenes/UiPrefabs.h"
#include "support/FakeClock.h"
#include "support/FakeRandom.h"
#include "support/MemoryStore.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"
#include "ui/UIManager.h"

namespace zorbel {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

struct FarmScene {
    testing::MemoryStore store;
    testing::FakeClock clock;
    testing::FakeRandom random;
    std::unique_ptr<engine::World> world;
    FactoryPanel* panel = nullptr;

    FarmScene() {
        Platform::SetStore(&store);
        Platform::SetClock(&clock);
        Platform::SetRandom(&random);
        SetLogToStderr(false);
        store.SetInt(UConst::Key(UConst::Key_FactoryUnitMaxCount, 0), 10);
        for (int i = 0; i < UConst::Value_UnitCount; ++i) {
            store.SetInt(UConst::Key(UConst::Key_UnitLevel, 0, i), 1 + 2 * i);
        }
        world = std::make_unique<engine::World>();
        world->CreateObject("Localization")->AddComponent<Localization>();
        world->CreateObject("SoundManager")->AddComponent<SoundManager>();
        UIManager* ui = BuildUiRoot(*world);
        panel = BuildFactoryPanel(*ui->gameObject())->GetComponent<FactoryPanel>();
        auto* game = world->CreateObject("GameManager")->AddComponent<GameManager>();
        game->factoryPanel = panel;
        world->Step(0.0f);
        world->Step(kFrame);
    }
    ~FarmScene() {
        world.reset();
        Platform::SetStore(nullptr);
        Platform::SetClock(nullptr);
        Platform::SetRandom(nullptr);
        SetLogToStderr(true);
    }
};

void BM_FarmScreenFrame(benchmark::State& state) {
    FarmScene scene;
    int laying = 0;
    for (const auto& row : scene.panel->itemList) {
        if (row && row->EggTween() && row->EggTween()->IsPlaying()) ++laying;
    }
    if (laying != UConst::Value_UnitCount) {
        state.SkipWithError("the ten rows are not laying eggs");
        return;
    }
    for (auto _ : state) {
        scene.world->Step(kFrame);
    }
    state.counters["rows_laying"] = laying;
}
BENCHMARK(BM_FarmScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorbel

BENCHMARK_MAIN();
