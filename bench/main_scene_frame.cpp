// CPU time of one frame of the running main scene: the chicken farm with all ten lines
// laying eggs on the farm screen, a speed boost counting down on the main screen, at 30
// frames a second. An output tick and a countdown run fall on every thirtieth frame, so
// the mean over many iterations is the mean frame of play. Measured twice: the world's
// step alone (headless), and the step with the whole scene drawn by the software renderer
// at the window's size (450 x 800). Both again with three coin and diamond bursts in
// flight the whole time (a new one starts as the oldest ends).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "economy/FactoryPanel.h"
#include "economy/GameManager.h"
#include "economy/UpwardInterfaces.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/World.h"
#include "platform/sdl/FontProvider.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"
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

    explicit RunningMainScene(int screenWidth = 750, int screenHeight = 1334) {
        Platform::SetStore(&store);
        Platform::SetClock(&clock);
        Platform::SetRandom(&random);
        SetLogToStderr(false);
        store.SetString("systemLanguage", "English");
        store.SetString("money", "1.00T");
        // A player with ten lines is past the tutorial.
        store.SetInt("guideIndex", 21);
        // Ten lines bought on the chicken farm, at mixed levels.
        store.SetInt("f0umax", 10);
        for (int n = 0; n < 10; ++n) store.SetInt("f0u" + std::to_string(n), 1 + 2 * n);
        world = std::make_unique<engine::World>();
        world->SetScreenSize(screenWidth, screenHeight);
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

    // The scene is as described: lines producing and a boost running.
    bool Ready(benchmark::State& state) const {
        if (game && !game->GetTotalFactorySpeed().IsZero() && game->speedx2) return true;
        state.SkipWithError("the farm is not producing or the boost is not running");
        return false;
    }

    // A burst lives 1.8 s (53 to 54 frames): starting one every 17 frames keeps three
    // flying, now and then a fourth for a frame or two.
    static constexpr int kBurstEvery = 17;
    int burstFrame = 0;
    int burstsStarted = 0;

    void StartBurstsAsTheyEnd() {
        if (burstFrame++ % kBurstEvery != 0) return;
        if (auto* fly = As<IFlyCoinPanel>(game->flyCoinPanel)) {
            const MoneyType kind = burstsStarted++ % 2 ? MoneyType::Diamond : MoneyType::Coin;
            // From the collect button, as collecting does.
            const auto* farm = As<FactoryPanel>(game->factoryPanel);
            fly->ShowFlyMoney(kind, farm && farm->getBtn ? farm->getBtn->gameObject()->position()
                                                         : engine::Vector3{});
        }
    }
    // Bursts in flight: the copies under the burst layer (its template aside).
    int FlyingBursts() const {
        engine::GameObject* layer = world->Find("UIRootCanvas")->FindChild("FlyCoinPanel");
        int n = 0;
        for (size_t i = 0; layer && i < layer->childCount(); ++i) {
            n += layer->child(i)->name() == "FlyCoin" && !layer->child(i)->IsDestroying();
        }
        return n;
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
    if (!scene.Ready(state)) return;
    for (auto _ : state) scene.Frame();
    benchmark::DoNotOptimize(scene.game->playerData->money);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MainSceneFrameHeadless)->Unit(benchmark::kMicrosecond);

// Frames of the running scene drawn by the software renderer at the window's size (caches
// told about every frame), each drawn whole. With `bursts`, a new burst starts whenever one
// ends, so that three are always flying. With `changesOnly`, as the game loop draws them:
// only the parts of the screen that changed since the last frame, and nothing when nothing
// did.
void DrawnFrames(benchmark::State& state, bool bursts, bool changesOnly = false) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlVideo video;
    VideoOptions options;
    options.headless = true;
    if (!video.Open(options)) {
        state.SkipWithError("no headless video");
        return;
    }
    {
        FontProvider fonts;
        TextRenderer text(video.Renderer(), fonts);
        TextureCache textures(video.Renderer());
        SceneRenderer renderer(video.Renderer(), text, textures);
        const SDL_Point size = video.Size();
        RunningMainScene scene(size.x, size.y);
        if (scene.Ready(state)) {
            int64_t redrawnPixels = 0;
            int wholeFrames = 0;
            auto frame = [&] {
                if (bursts) scene.StartBurstsAsTheyEnd();
                scene.Frame();
                const bool changed = renderer.Prepare(*scene.world);
                const std::vector<SDL_Rect>* parts = renderer.ChangedAreas();
                if (!changesOnly || !parts) {
                    video.Clear({0, 0, 0, 255});
                    renderer.Execute();
                    redrawnPixels += static_cast<int64_t>(size.x) * size.y;
                    ++wholeFrames;
                } else if (changed) {
                    renderer.ExecuteIn(*parts, {0, 0, 0, 255});
                    for (const SDL_Rect& p : *parts)
                        redrawnPixels += static_cast<int64_t>(p.w) * p.h;
                }
                SDL_RenderFlush(video.Renderer());
                text.EndFrame();
                textures.EndFrame();
            };
            // Pictures and texts into their caches (a raster is made once a size holds);
            // with bursts, until the third is up.
            const int warmUp = bursts ? 2 * RunningMainScene::kBurstEvery + 1 : 3;
            for (int i = 0; i < warmUp; ++i) frame();
            int least = 99;
            // Pictures rasterised while measuring: a steady scene makes none.
            const int decodesBefore = textures.DecodeCount();
            redrawnPixels = 0;
            wholeFrames = 0;
            for (auto _ : state) {
                frame();
                if (bursts) least = std::min(least, scene.FlyingBursts());
            }
            if (bursts) {
                if (least < 3) state.SkipWithError("fewer than three bursts were flying");
                state.counters["leastBursts"] = least;
            } else {
                state.counters["texts"] = renderer.LastFrame().texts;
            }
            state.counters["images"] = renderer.LastFrame().images;
            if (changesOnly) {
                state.counters["redrawnPixels"] = benchmark::Counter(
                    static_cast<double>(redrawnPixels), benchmark::Counter::kAvgIterations);
                state.counters["wholeFrames"] =
                    benchmark::Counter(wholeFrames, benchmark::Counter::kAvgIterations);
            }
            state.counters["decodes"] = textures.DecodeCount() - decodesBefore;
        }
    }
    video.Close();
}

void MainSceneFrameDrawn(benchmark::State& state) {
    DrawnFrames(state, false);
}
BENCHMARK(MainSceneFrameDrawn)->Unit(benchmark::kMicrosecond);

// The idle farm as a player sees it: the egg countdowns and the ticking counters redrawn.
void MainSceneFrameChangesDrawn(benchmark::State& state) {
    DrawnFrames(state, false, true);
}
BENCHMARK(MainSceneFrameChangesDrawn)->Unit(benchmark::kMicrosecond);

void MainSceneFrameThreeBurstsHeadless(benchmark::State& state) {
    RunningMainScene scene;
    if (!scene.Ready(state)) return;
    // Until the third burst is up.
    for (int i = 0; i < 2 * RunningMainScene::kBurstEvery + 1; ++i) {
        scene.StartBurstsAsTheyEnd();
        scene.Frame();
    }
    int least = 99;
    for (auto _ : state) {
        scene.StartBurstsAsTheyEnd();
        scene.Frame();
        least = std::min(least, scene.FlyingBursts());
    }
    if (least < 3) state.SkipWithError("fewer than three bursts were flying");
    state.counters["leastBursts"] = least;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MainSceneFrameThreeBurstsHeadless)->Unit(benchmark::kMicrosecond);

void MainSceneFrameThreeBurstsDrawn(benchmark::State& state) {
    DrawnFrames(state, true);
}
BENCHMARK(MainSceneFrameThreeBurstsDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorbel

BENCHMARK_MAIN();
