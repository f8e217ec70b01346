// One frame of 50 texts that are already in the cache, drawn headless with the software
// renderer: what a busy screen costs per frame once its texts are rendered.
// Target: at most 2 ms of CPU time per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/FontProvider.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/TextRenderer.h"

namespace {

using namespace zorbel;

void BM_FiftyCachedTexts(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SetLogToStderr(false);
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
        std::vector<TextBlock> blocks;
        for (int i = 0; i < 50; ++i) {
            const std::string s =
                i % 2 ? "鸡舍 " + std::to_string(i) + " 级" : "12." + std::to_string(i) + "K/s";
            blocks.push_back(TextBlock::Plain(s, 20 + i % 4 * 4, {255, 255, 255, 255}, 0,
                                              i % 3 == 0 ? TextAlign::Center : TextAlign::Left));
        }
        for (const TextBlock& s : blocks) text.Get(s);
        const int rendered = text.RenderCount();

        for (auto _ : state) {
            video.Clear({189, 230, 168, 255});
            for (int i = 0; i < 50; ++i) {
                const float y = 10.0f + 15.0f * i;
                text.Draw(blocks[i], SDL_FRect{10, y, 430, 30});
            }
            SDL_RenderFlush(video.Renderer());
            text.EndFrame();
        }
        if (text.RenderCount() != rendered) state.SkipWithError("a cached text was rendered again");
        state.counters["renders"] = text.RenderCount() - rendered;
    }
    video.Close();
}
BENCHMARK(BM_FiftyCachedTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
