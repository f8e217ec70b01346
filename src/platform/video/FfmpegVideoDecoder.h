#pragma once
// Video files decoded with FFmpeg (libavformat, libavcodec) and converted to RGBA with
// libswscale. Any container and codec that Debian's FFmpeg reads will do; the intro clip
// of this build is MPEG-4 in an MP4 file.
#include <memory>

#include "platform/VideoDecoder.h"

namespace zorbel {

class FfmpegVideoDecoder final : public VideoDecoder {
public:
    FfmpegVideoDecoder();
    ~FfmpegVideoDecoder() override;

    bool Open(const std::filesystem::path& file, std::string& error) override;
    double FrameRate() const override;
    bool NextFrame(VideoFrame& frame, std::string& error) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace zorbel
