#include "platform/engine/VideoPlayer.h"

#include <algorithm>
#include <atomic>

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace zorbel::engine {

struct VideoPlayer::Opening {
    std::atomic<bool> done{false};
    std::unique_ptr<VideoDecoder> decoder;
    VideoFrame first;
    VideoFrame second;
    bool hasSecond = false;
    std::string error;
};

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other),
      url(other.url),
      playOnAwake(other.playOnAwake),
      openInBackground(other.openInBackground),
      isLooping(other.isLooping),
      aspectRatio(other.aspectRatio),
      loopPointReached(other.loopPointReached),
      errorReceived(other.errorReceived) {}

VideoPlayer::~VideoPlayer() {
    StopOpening();
}

RectTransform* VideoPlayer::rectTransform() const {
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

bool VideoPlayer::SetClip(std::string_view resourcePath) {
    World* w = world();
    const auto file =
        w ? w->resources().FindFile(resourcePath, {".mp4", ".mkv", ".webm"}) : std::nullopt;
    if (!file) {
        LogError("video '" + std::string(resourcePath) + "' not found");
        return false;
    }
    url = *file;
    return true;
}

double VideoPlayer::frameRate() const {
    return decoder_ ? decoder_->FrameRate() : 0;
}

void VideoPlayer::Awake() {
    if (playOnAwake) Play();
}

bool VideoPlayer::Open(std::string& error) {
    decoder_ = MakeVideoDecoder();
    hasFrame_ = hasUpcoming_ = false;
    time_ = 0;
    if (url.empty()) {
        error = "no video file is set";
        return false;
    }
    if (!decoder_ || !decoder_->Open(url, error)) return false;
    if (!decoder_->NextFrame(current_, error)) {
        if (error.empty()) error = "video '" + url.string() + "' has no frames";
        return false;
    }
    hasFrame_ = true;
    ++frameIndex_;
    std::string ignored;
    hasUpcoming_ = decoder_->NextFrame(upcoming_, ignored);
    return true;
}

void VideoPlayer::OpenInBackground() {
    decoder_.reset();
    hasFrame_ = hasUpcoming_ = false;
    time_ = 0;
    opening_ = std::make_shared<Opening>();
    opener_ = std::thread([opening = opening_, file = url] {
        Opening& o = *opening;
        o.decoder = MakeVideoDecoder();
        if (file.empty()) {
            o.error = "no video file is set";
        } else if (o.decoder && o.decoder->Open(file, o.error)) {
            if (!o.decoder->NextFrame(o.first, o.error) && o.error.empty()) {
                o.error = "video '" + file.string() + "' has no frames";
            }
            if (o.error.empty()) {
                std::string ignored;
                o.hasSecond = o.decoder->NextFrame(o.second, ignored);
            }
        } else if (o.error.empty()) {
            o.error = "video '" + file.string() + "' cannot be opened";
        }
        o.done.store(true, std::memory_order_release);
    });
}

bool VideoPlayer::StillOpening() {
    if (!opening_) return false;
    if (!opening_->done.load(std::memory_order_acquire)) return true;
    opener_.join();
    std::shared_ptr<Opening> opened = std::move(opening_);
    if (!opened->error.empty()) {
        Fail(opened->error);
        return true;
    }
    decoder_ = std::move(opened->decoder);
    current_ = std::move(opened->first);
    hasFrame_ = true;
    ++frameIndex_;
    upcoming_ = std::move(opened->second);
    hasUpcoming_ = opened->hasSecond;
    // The clip's time starts with its first frame on screen.
    time_ = 0;
    return true;
}

void VideoPlayer::StopOpening() {
    // Waits for the decoder being opened (a short while), which then goes with it.
    if (opener_.joinable()) opener_.join();
    opening_.reset();
}

namespace {
std::atomic<bool> g_backgroundAllowed{false};
}  // namespace

void VideoPlayer::AllowOpeningInBackground(bool allowed) {
    g_backgroundAllowed = allowed;
}

void VideoPlayer::Play() {
    if (playing_) return;
#ifndef __EMSCRIPTEN__
    if (openInBackground && g_backgroundAllowed) {
        OpenInBackground();
        playing_ = true;
        return;
    }
#endif
    std::string error;
    if (!Open(error)) {
        Fail(error);
        return;
    }
    playing_ = true;
}

void VideoPlayer::Stop() {
    StopOpening();
    playing_ = false;
    decoder_.reset();
    hasUpcoming_ = false;
    time_ = 0;
}

void VideoPlayer::Fail(const std::string& error) {
    LogError("video player '" + (gameObject() ? gameObject()->name() : std::string()) +
             "': " + error);
    playing_ = false;
    decoder_.reset();
    errorReceived.Invoke(this, error);
}

void VideoPlayer::ReachEnd() {
    playing_ = false;
    decoder_.reset();
    loopPointReached.Invoke(this);
    if (isLooping && !playing_) Play();
}

void VideoPlayer::Update(float dt) {
    if (!playing_ || StillOpening()) return;
    time_ += dt;
    const double period = 1.0 / std::max(1.0, decoder_->FrameRate());
    // Shows the latest frame due by now; frames passed over within one step are skipped.
    while (hasUpcoming_ && upcoming_.time <= time_ + 1e-6) {
        std::swap(current_, upcoming_);
        ++frameIndex_;
        std::string error;
        hasUpcoming_ = decoder_->NextFrame(upcoming_, error);
        if (!error.empty()) LogError("video '" + url.string() + "': " + error);
    }
    // The last frame shows for one frame period, then the clip is over.
    if (!hasUpcoming_ && time_ + 1e-6 >= current_.time + period) ReachEnd();
}

void VideoPlayer::OnDestroy() {
    StopOpening();
    decoder_.reset();
}

}  // namespace zorbel::engine
