// The build's own video decoder: the one of the video module, loaded once. A module that
// cannot be loaded gives a decoder that refuses every file with the loader's reason, so a
// video is then skipped with a log line, as a broken file would be.
#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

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

// Beside the program first, then where the build put it (test programs live below it).
std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : self.parent_path();
}

void Load(Module& module) {
    std::string reasons;
    for (const std::filesystem::path& folder :
         {ProgramFolder(), std::filesystem::path{ZORBEL_MODULE_DIR}}) {
        if (folder.empty()) continue;
        const std::filesystem::path file = folder / ZORBEL_VIDEO_MODULE_FILE;
        if (!std::filesystem::exists(file)) continue;
        // Never closed: decoders made by it may live until the end.
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            reasons = why ? why : file.string() + " cannot be loaded";
            continue;
        }
        module.entry =
            reinterpret_cast<Entry>(dlsym(handle, ZORBEL_STRINGIFY(ZORBEL_VIDEO_MODULE_ENTRY)));
        if (module.entry) return;
        reasons = file.string() + " has no decoder in it";
    }
    module.error =
        "the video module cannot be loaded: " +
        (reasons.empty() ? std::string(ZORBEL_VIDEO_MODULE_FILE) + " is not installed" : reasons);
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
