/*
 * Runs a clip through a decoder with one frame of look-ahead: current_ is on screen while
 * upcoming_ waits for time_ to reach its stamp. Play opens the file directly or on a thread; both
 * ways fill an Opening, whose decoder and two frames Adopt moves into the player. Update first
 * polls the thread, then advances the clock until ReachEnd stops or restarts the clip.
 */
#include "platform/engine/VideoPlayer.h"

#include <algorithm>
#include <atomic>

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace zorbel::engine {

struct VideoPlayer::Opening {
    // Stored with release after Open returns and loaded with acquire, so a reader that sees true
    // also sees the finished frames and error.
    std::atomic<bool> done{false};
    std::unique_ptr<VideoDecoder> decoder;
    VideoFrame first;
    VideoFrame second;
    bool hasSecond = false;
    std::string error;

    // Opens `file` and decodes its first two frames; false with `error` set. Touches nothing
    // of the player, so it may run on another thread.
    bool Open(const std::filesystem::path& file) {
        decoder = MakeVideoDecoder();
        if (file.empty()) {
            error = "no video file is set";
        } else if (!decoder || !decoder->Open(file, error)) {
            if (error.empty()) error = "video '" + file.string() + "' cannot be opened";
        } else if (!decoder->NextFrame(first, error)) {
            if (error.empty()) error = "video '" + file.string() + "' has no frames";
        } else {
            // A clip with a single frame still opens: a failed second read leaves hasSecond false
            // and its message is dropped.
            std::string ignored;
            hasSecond = decoder->NextFrame(second, ignored);
            return true;
        }
        return false;
    }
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
    // Destroying a std::thread that is still joinable ends the program, so the opener is joined
    // first.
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
    decoder_.reset();
    hasFrame_ = hasUpcoming_ = false;
    time_ = 0;
    Opening opened;
    if (!opened.Open(url)) {
        error = opened.error;
        return false;
    }
    Adopt(opened);
    return true;
}

void VideoPlayer::Adopt(Opening& opened) {
    decoder_ = std::move(opened.decoder);
    current_ = std::move(opened.first);
    hasFrame_ = true;
    // Counts on across clips and replays, so the first frame of a replay also reads as new.
    ++frameIndex_;
    upcoming_ = std::move(opened.second);
    hasUpcoming_ = opened.hasSecond;
    // The clip's time starts with its first frame on screen.
    time_ = 0;
}

void VideoPlayer::OpenInBackground() {
    decoder_.reset();
    hasFrame_ = hasUpcoming_ = false;
    time_ = 0;
    opening_ = std::make_shared<Opening>();
    // The thread holds its own share of the Opening and a copy of url, so url may change
    // meanwhile.
    opener_ = std::thread([opening = opening_, file = url] {
        opening->Open(file);
        opening->done.store(true, std::memory_order_release);
    });
}

bool VideoPlayer::StillOpening() {
    if (!opening_) return false;
    if (!opening_->done.load(std::memory_order_acquire)) return true;
    opener_.join();
    // Emptied before Fail runs, because an errorReceived listener may call Play and start another
    // opening.
    std::shared_ptr<Opening> opened = std::move(opening_);
    if (opened->error.empty()) {
        Adopt(*opened);
    } else {
        Fail(opened->error);
    }
    // Also true in the step that takes the result: Update then leaves out that step's dt, and
    // after a failure stays away from the decoder_ that Fail released.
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
    // Also true during a background opening, so a second Play cannot assign opener_ over an
    // unjoined thread, which would end the program.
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
    // A loopPointReached listener may have called Play itself; the clip is then not started twice.
    if (isLooping && !playing_) Play();
}

void VideoPlayer::Update(float dt) {
    if (!playing_ || StillOpening()) return;
    time_ += dt;
    // Rates below 1 count as 1, which avoids dividing by zero: 25 gives 0.04 s, 0 gives 1 s.
    const double period = 1.0 / std::max(1.0, decoder_->FrameRate());
    // Shows the latest frame due by now; frames passed over within one step are skipped.
    while (hasUpcoming_ && upcoming_.time <= time_ + 1e-6) {
        // With upcoming frames at 0.04 and 0.08 and time_ at 0.1, two passes leave 0.08 showing
        // and frameIndex_ two higher.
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
