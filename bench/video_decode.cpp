// CPU time of one frame of the intro (decoding and conversion to RGBA, 360 x 640), which the
// video player does on the main loop once per clip frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/video/FfmpegVideoDecoder.h"

namespace zorbel {
namespace {

void IntroFrameDecode(benchmark::State& state) {
    const auto file = std::filesystem::path(ZORBEL_BINARY_DIR) / "assets" / "Video" / "intro.mp4";
    auto decoder = std::make_unique<FfmpegVideoDecoder>();
    std::string error;
    if (!decoder->Open(file, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    VideoFrame frame;
    for (auto _ : state) {
        if (!decoder->NextFrame(frame, error)) {
            state.PauseTiming();
            decoder = std::make_unique<FfmpegVideoDecoder>();
            decoder->Open(file, error);
            state.ResumeTiming();
            decoder->NextFrame(frame, error);
        }
        benchmark::DoNotOptimize(frame.rgba.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(IntroFrameDecode)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorbel

BENCHMARK_MAIN();
