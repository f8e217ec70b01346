#include "platform/engine/VideoPlayer.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace zorbel::engine {

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other),
      url(other.url),
      playOnAwake(other.playOnAwake),
      isLooping(other.isLooping),
      aspectRatio(other.aspectRatio),
      loopPointReached(other.loopPointReached),
      errorReceived(other.errorReceived) {}

VideoPlayer::~VideoPlayer() = default;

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

void VideoPlayer::Play() {
    if (playing_) return;
    std::string error;
    if (!Open(error)) {
        Fail(error);
        return;
    }
    playing_ = true;
}

void VideoPlayer::Stop() {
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
    if (!playing_) return;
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
    decoder_.reset();
}

}  // namespace zorbel::engine
