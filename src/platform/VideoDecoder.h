#pragma once
// A video file decoded frame by frame into RGBA pixels. The engine's video player asks for
// frames as its clock reaches them; the binding in this build is FFmpeg (video/).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorbel {

struct VideoFrame {
    int width = 0;
    int height = 0;
    double time = 0;            // seconds from the start of the clip
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top first
};

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    // Opens the file; false with a one-line reason when it cannot be played.
    virtual bool Open(const std::filesystem::path& file, std::string& error) = 0;
    // Frames a second as the file declares them (30 when it declares none).
    virtual double FrameRate() const = 0;
    // The next frame in order; false at the end of the clip or on a decoding error
    // (`error` set then).
    virtual bool NextFrame(VideoFrame& frame, std::string& error) = 0;
};

using VideoDecoderFactory = std::function<std::unique_ptr<VideoDecoder>()>;

// A decoder of the installed kind (FFmpeg unless a test installed another).
std::unique_ptr<VideoDecoder> MakeVideoDecoder();
// Installs the factory MakeVideoDecoder uses; an empty one restores the build's own.
void SetVideoDecoderFactory(VideoDecoderFactory factory);
// The build's own decoder (defined by its binding: FFmpeg on the desktop).
std::unique_ptr<VideoDecoder> MakeDefaultVideoDecoder();

}  // namespace zorbel
