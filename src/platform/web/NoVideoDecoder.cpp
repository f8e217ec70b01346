// The browser build plays no video: a decoder compiled to wasm would add megabytes to every
// start for a clip of a few seconds. The player sees the intro's failure path: it is skipped
// with a log line and the game goes on.
#include <memory>

#include "platform/VideoDecoder.h"

namespace zorbel {
namespace {

class NoVideoDecoder final : public VideoDecoder {
public:
    bool Open(const std::filesystem::path& file, std::string& error) override {
        error = "video '" + file.string() + "' is not played in the browser";
        return false;
    }
    double FrameRate() const override { return 30; }
    bool NextFrame(VideoFrame&, std::string& error) override {
        error = "no video is open";
        return false;
    }
};

}  // namespace

std::unique_ptr<VideoDecoder> MakeDefaultVideoDecoder() {
    return std::make_unique<NoVideoDecoder>();
}

}  // namespace zorbel
