/*
 * Makes decoders through a replaceable factory kept in a function-local static, built on first
 * use; an empty one selects the default.
 */
#include "platform/VideoDecoder.h"

namespace zorbel {
namespace {
VideoDecoderFactory& Factory() {
    static VideoDecoderFactory factory;
    return factory;
}
}  // namespace

std::unique_ptr<VideoDecoder> MakeVideoDecoder() {
    if (Factory()) return Factory()();
    return MakeDefaultVideoDecoder();
}

void SetVideoDecoderFactory(VideoDecoderFactory factory) {
    Factory() = std::move(factory);
}

}  // namespace zorbel
