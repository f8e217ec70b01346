// The FFmpeg binding decoding the intro clip that the build renders and encodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/video/FfmpegVideoDecoder.h"
#include "support/TempFolder.h"

namespace zorbel {
namespace {

const std::filesystem::path kIntro =
    std::filesystem::path(ZORBEL_BINARY_DIR) / "assets" / "Video" / "intro.mp4";

struct Rgb {
    int r, g, b;
};
Rgb At(const VideoFrame& f, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * f.width + x) * 4;
    return {f.rgba[i], f.rgba[i + 1], f.rgba[i + 2]};
}

TEST(FfmpegVideoDecoderTest, TheIntroIsThreeSecondsOfPortraitFramesAtThirtyAFrameEach) {
    FfmpegVideoDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(kIntro, error)) << error;
    EXPECT_DOUBLE_EQ(decoder.FrameRate(), 30);

    std::vector<VideoFrame> frames;
    VideoFrame f;
    while (decoder.NextFrame(f, error)) frames.push_back(f);
    EXPECT_TRUE(error.empty()) << error;
    ASSERT_EQ(frames.size(), 90u);
    for (size_t i = 0; i < frames.size(); ++i) {
        ASSERT_EQ(frames[i].width, 360);
        ASSERT_EQ(frames[i].height, 640);
        ASSERT_EQ(frames[i].rgba.size(), 360u * 640 * 4);
        EXPECT_NEAR(frames[i].time, i / 30.0, 1e-6) << "frame " << i;
    }
    // It opens from white, shows the blue sky and green meadow of the splash with the logo
    // in the middle, and fades back to white.
    const Rgb first = At(frames.front(), 180, 40);
    EXPECT_GT(first.r + first.g + first.b, 3 * 235);
    const VideoFrame& mid = frames[45];
    const Rgb sky = At(mid, 10, 10);
    EXPECT_GT(sky.b, sky.r + 30) << "sky";
    const Rgb meadow = At(mid, 10, 630);
    EXPECT_GT(meadow.g, meadow.b + 40) << "meadow";
    const Rgb logo = At(mid, 52, 100);  // the red tile of the logo, left of its egg
    EXPECT_GT(logo.r, logo.b + 60) << "logo";
    const Rgb last = At(frames.back(), 180, 320);
    EXPECT_GT(last.r + last.g + last.b, 3 * 235);
}

TEST(FfmpegVideoDecoderTest, FilesThatAreNoVideoAreRefusedWithTheirName) {
    testing::TempFolder dir;
    std::ofstream(dir / "notes.mp4") << "these are not moving pictures";
    for (const auto& file : {dir / "notes.mp4", dir / "missing.mp4"}) {
        FfmpegVideoDecoder decoder;
        std::string error;
        EXPECT_FALSE(decoder.Open(file, error)) << file;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        VideoFrame f;
        EXPECT_FALSE(decoder.NextFrame(f, error)) << "a decoder that did not open gives nothing";
    }
}

}  // namespace
}  // namespace zorbel
