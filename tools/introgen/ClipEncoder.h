#pragma once
// Encodes RGBA pictures into an MP4 file (MPEG-4 part 2, yuv420p) with FFmpeg's own encoder,
// which every build of the libraries has; into a WebM file (VP8, for browsers) when the file
// name ends in ".webm".
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace zorbel::introgen {

class ClipEncoder {
public:
    ClipEncoder();
    ~ClipEncoder();
    ClipEncoder(const ClipEncoder&) = delete;
    ClipEncoder& operator=(const ClipEncoder&) = delete;

    bool Open(const std::filesystem::path& file, int width, int height, int framesPerSecond,
              std::string& error);
    // The RGBA32 surface as the next frame.
    bool Add(const SDL_Surface* picture, std::string& error);
    // Drains the encoder and finishes the file.
    bool Close(std::string& error);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace zorbel::introgen
