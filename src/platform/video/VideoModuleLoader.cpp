// The build's own video decoder: the one of the video module, loaded once. A module that
// cannot be loaded gives a decoder that refuses every file with the loader's reason, so a
// video is then skipped with a log line, as a broken file would be.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ModuleLoader.h"
#include "platform/VideoDecoder.h"
#include "platform/video/VideoModule.h"

namespace zorbel {
namespace {

#define ZORBEL_STRINGIFY_(x) #x
#define ZORBEL_STRINGIFY(x) ZORBEL_STRINGIFY_(x)

using Entry = VideoDecoder* (*)();

struct Module {
    std::once_flag once;
    Entry entry = nullptr;
    std::string error;
};

Module& TheModule() {
    static Module module;
    return module;
}

void Load(Module& module) {
    std::string why;
    module.entry =
        reinterpret_cast<Entry>(FindModuleEntry(ModuleFolders(), ZORBEL_VIDEO_MODULE_FILE,
                                                ZORBEL_STRINGIFY(ZORBEL_VIDEO_MODULE_ENTRY), why));
    if (!module.entry) module.error = "the video module cannot be loaded: " + why;
}

class UnavailableDecoder final : public VideoDecoder {
public:
    explicit UnavailableDecoder(std::string reason) : reason_(std::move(reason)) {}
    bool Open(const std::filesystem::path& file, std::string& error) override {
        error = "video '" + file.string() + "' cannot be played: " + reason_;
        return false;
    }
    double FrameRate() const override { return 30; }
    bool NextFrame(VideoFrame&, std::string& error) override {
        error = "no video is open";
        return false;
    }

private:
    std::string reason_;
};

}  // namespace

std::unique_ptr<VideoDecoder> MakeDefaultVideoDecoder() {
    Module& module = TheModule();
    std::call_once(module.once, Load, std::ref(module));
    if (!module.entry) return std::make_unique<UnavailableDecoder>(module.error);
    return std::unique_ptr<VideoDecoder>(module.entry());
}

}  // namespace zorbel
