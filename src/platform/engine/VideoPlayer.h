#pragma once
// VideoPlayer: plays a video file over its object's rectangle on the frame clock. Frames
// are decoded as the clock reaches them, so a clip runs at its own frame rate whatever the
// loop's rate, and a headless run stepped with fixed frame times sees the same frames every
// time. loopPointReached fires once when the clip has played to its end; errorReceived when
// it cannot be played (a missing or broken file), after which the player stops. The window
// layer draws the current frame, fitted to the rectangle as aspectRatio says.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/VideoDecoder.h"
#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

namespace zorbel::engine {

class RectTransform;

enum class VideoAspectRatio {
    FitInside,   // the whole frame shows, centred, bands where the shapes differ
    FitOutside,  // the frame covers the rectangle, its overflow cut off
    Stretch
};

class VideoPlayer : public Component {
public:
    VideoPlayer() = default;
    // Copies the settings; a copy starts stopped.
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;

    std::filesystem::path url;  // the file played
    bool playOnAwake = false;
    // Play opens the clip on another thread (loading the decoder may take a while): the
    // player shows nothing until its first frame is ready, and the clip's time starts then;
    // errors are reported on a later frame. Only where allowed (below); browsers open it at
    // once.
    bool openInBackground = false;
    // Runs that keep to the clock allow it; runs stepped with fixed frame times as fast as
    // they go do not (the default), so that every such run sees the same frames.
    static void AllowOpeningInBackground(bool allowed);
    bool isLooping = false;
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitInside;

    Signal<VideoPlayer*> loopPointReached;
    Signal<VideoPlayer*, const std::string&> errorReceived;

    // Sets url to the video resource at `resourcePath` (".mp4", ".mkv" or ".webm" under the
    // resource roots); false, with a log line, when there is none.
    bool SetClip(std::string_view resourcePath);

    // Starts from the beginning (or goes on when playing); errors are reported through
    // errorReceived at once.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds played of the clip.
    double time() const { return time_; }
    double frameRate() const;
    // The frame showing now; null before the first one.
    const VideoFrame* frame() const { return hasFrame_ ? &current_ : nullptr; }
    // Goes up by one with every new frame shown (lets the window layer upload only new ones).
    uint64_t frameIndex() const { return frameIndex_; }
    RectTransform* rectTransform() const;

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    bool Open(std::string& error);
    // The clip opened on another thread.
    struct Opening;
    // Takes an opened clip: its decoder and first frames.
    void Adopt(Opening& opened);
    void OpenInBackground();
    // Takes the opened clip once it is ready; true while it is still opening.
    bool StillOpening();
    void StopOpening();
    std::shared_ptr<Opening> opening_;
    std::thread opener_;
    void Fail(const std::string& error);
    void ReachEnd();

    std::unique_ptr<VideoDecoder> decoder_;
    VideoFrame current_;
    VideoFrame upcoming_;
    bool hasFrame_ = false;
    bool hasUpcoming_ = false;
    bool playing_ = false;
    double time_ = 0;
    uint64_t frameIndex_ = 0;
};

}  // namespace zorbel::engine
