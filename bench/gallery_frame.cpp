// One frame of the widget gallery with 50 texts on screen, all already in the text cache:
// the world's step and the whole scene drawn headless with the software renderer.
// Target: at most 2 ms of CPU time per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/FontProvider.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"
#include "scenes/Scenes.h"
#include "support/FakeClock.h"
#include "support/FakeRandom.h"
#include "support/MemoryStore.h"

namespace {

using namespace zorbel;

// Texts over the gallery until 50 are drawn: a column of counters at the right edge.
void AddTexts(engine::World& world, int count) {
    engine::GameObject* board = world.Find("Gallery/Board");
    for (int i = 0; i < count; ++i) {
        engine::GameObject* o = board->CreateUIChild("Extra" + std::to_string(i));
        engine::RectTransform* rt = o->rectTransform();
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        rt->anchoredPosition = {static_cast<float>(20 + (i % 2) * 360), -20.0f - 24 * (i / 2)};
        rt->sizeDelta = {340, 24};
        auto* text = o->AddComponent<engine::Text>();
        text->fontSize = 18;
        text->raycastTarget = false;
        text->SetText(i % 2 ? "鸡舍 " + std::to_string(i) + " 级"
                            : "12." + std::to_string(i) + "K/s");
    }
}

void BM_GalleryFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SetLogToStderr(false);
    testing::MemoryStore store;
    testing::FakeClock clock;
    testing::FakeRandom random;
    Platform::SetStore(&store);
    Platform::SetClock(&clock);
    Platform::SetRandom(&random);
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
        SceneRenderer scene(video.Renderer(), text, textures);
        engine::World world;
        const SDL_Point size = video.Size();
        world.SetScreenSize(size.x, size.y);
        RegisterScenes(world);
        world.LoadScene("Gallery");
        world.Step(1.0f / 30);
        scene.Draw(world);
        AddTexts(world, 50 - scene.LastFrame().texts);
        auto frame = [&] {
            world.Step(1.0f / 30);
            video.Clear({189, 230, 168, 255});
            scene.Draw(world);
            SDL_RenderFlush(video.Renderer());
            text.EndFrame();
            textures.EndFrame();
        };
        frame();  // every text and picture into its cache
        const int rendered = text.RenderCount();
        for (auto _ : state) frame();
        if (text.RenderCount() != rendered) state.SkipWithError("a cached text was rendered again");
        state.counters["texts"] = scene.LastFrame().texts;
        state.counters["images"] = scene.LastFrame().images;
    }
    video.Close();
    Platform::SetStore(nullptr);
    Platform::SetClock(nullptr);
    Platform::SetRandom(nullptr);
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
