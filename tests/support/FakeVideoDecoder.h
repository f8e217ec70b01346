#pragma once
// A video decoder that makes up its clip: `frames` frames at `rate` frames a second, each
// filled with one colour (red = the frame's number, green 128, blue 255 - number), or one
// that cannot open. FakeVideo installs it for a test's lifetime and counts the opens.
#include <memory>
#include <string>

#include "platform/PathText.h"
#include "platform/VideoDecoder.h"

namespace zorbel::testing {

struct FakeClip {
    int frames = 3;
    double rate = 30;
    int width = 4;
    int height = 2;
    bool openFails = false;
};

class FakeVideoDecoder final : public VideoDecoder {
public:
    explicit FakeVideoDecoder(FakeClip clip) : clip_(clip) {}
    bool Open(const std::filesystem::path& file, std::string& error) override {
        if (clip_.openFails) {
            error = Quote(file) + " is not a video";
            return false;
        }
        return true;
    }
    double FrameRate() const override { return clip_.rate; }
    bool NextFrame(VideoFrame& frame, std::string&) override {
        if (next_ >= clip_.frames) return false;
        frame.width = clip_.width;
        frame.height = clip_.height;
        frame.time = next_ / clip_.rate;
        frame.rgba.assign(static_cast<size_t>(clip_.width) * clip_.height * 4, 0);
        for (size_t i = 0; i < frame.rgba.size(); i += 4) {
            frame.rgba[i] = static_cast<uint8_t>(next_);
            frame.rgba[i + 1] = 128;
            frame.rgba[i + 2] = static_cast<uint8_t>(255 - next_);
            frame.rgba[i + 3] = 255;
        }
        ++next_;
        return true;
    }

private:
    FakeClip clip_;
    int next_ = 0;
};

class FakeVideo {
public:
    explicit FakeVideo(FakeClip clip = {}) : clip(clip) {
        SetVideoDecoderFactory([this] {
            ++opens;
            return std::make_unique<FakeVideoDecoder>(this->clip);
        });
    }
    ~FakeVideo() { SetVideoDecoderFactory(nullptr); }
    FakeVideo(const FakeVideo&) = delete;
    FakeVideo& operator=(const FakeVideo&) = delete;

    FakeClip clip;
    int opens = 0;
};

}  // namespace zorbel::testing
