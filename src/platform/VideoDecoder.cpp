#include "platform/VideoDecoder.h"

#include "platform/video/FfmpegVideoDecoder.h"

namespace zorbel {
namespace {
VideoDecoderFactory& Factory() {
    static VideoDecoderFactory factory;
    return factory;
}
}  // namespace

std::unique_ptr<VideoDecoder> MakeVideoDecoder() {
    if (Factory()) return Factory()();
    return std::make_unique<FfmpegVideoDecoder>();
}

void SetVideoDecoderFactory(VideoDecoderFactory factory) {
    Factory() = std::move(factory);
}

}  // namespace zorbel
