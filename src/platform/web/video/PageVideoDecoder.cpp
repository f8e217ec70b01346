// Video in the browser: the page plays the clip itself in an HTML <video> laid over the
// canvas (the browser's own decoder; one compiled to wasm would add megabytes to every
// start). The engine's player still runs the clip on its frame clock: the frames it is given
// carry no pixels (nothing is drawn on the canvas, the page's video shows instead) and come
// at the clip's rate until the page's video has ended. The <video> takes no touches, so a
// touch reaches the game and ends the clip there, as on the desktop; the overlay goes with
// the decoder. It covers the whole canvas, as the one clip of the game, the intro, does.
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/VideoDecoder.h"

namespace zorbel {
namespace {

constexpr double kFrameRate = 30;

// (The formatter would split the script's operators.)
// clang-format off
// Starts the page's video of the packaged file; its id, or 0 when the file cannot be read.
EM_JS(int, zorbel_video_open, (const char* file), {
    const path = UTF8ToString(file);
    let bytes;
    try {
        bytes = FS.readFile(path);
    } catch (e) {
        return 0;
    }
    const videos = Module.zorbelVideos = Module.zorbelVideos || { next: 1 };
    const id = videos.next++;
    const video = document.createElement('video');
    const url = URL.createObjectURL(new Blob([bytes], { type: 'video/webm' }));
    video.muted = true;
    video.playsInline = true;
    video.autoplay = true;
    video.className = 'zorbel-video';
    video.style.cssText = 'position:fixed;pointer-events:none;object-fit:cover;background:#fff;' +
                          'margin:0;padding:0;border:0';
    const entry = { video, url, state: 'playing', error: "" };
    video.addEventListener('ended', () => { entry.state = 'ended'; });
    video.addEventListener('error', () => {
        entry.state = 'error';
        entry.error = (video.error && video.error.message) || 'the browser cannot play it';
    });
    video.src = url;
    document.body.appendChild(video);
    const playing = video.play();
    if (playing && playing.catch) {
        playing.catch((e) => {
            entry.state = 'error';
            entry.error = 'the browser does not play it: ' + e.message;
        });
    }
    videos[id] = entry;
    return id;
});

// 0 while the video plays (the overlay kept on the canvas), 1 once it has ended, 2 on an
// error (its text copied to `why`). A clip the page has not played to its end two seconds
// after its length on the game's clock (`seconds`) counts as ended; one that has not even
// started after ten, as failed.
EM_JS(int, zorbel_video_state, (int id, double seconds, char* why, int size), {
    const entry = Module.zorbelVideos && Module.zorbelVideos[id];
    if (!entry) return 2;
    const length = entry.video.duration;
    if (entry.state === 'playing' && isFinite(length) && seconds > length + 2) entry.state = 'ended';
    if (entry.state === 'playing' && !isFinite(length) && seconds > 10) {
        entry.state = 'error';
        entry.error = 'the clip did not start';
    }
    // Over the canvas, on whole device pixels: a video between two pixels leaves a seam.
    const box = Module.canvas.getBoundingClientRect();
    const device = window.devicePixelRatio || 1;
    const left = Math.floor(box.left * device) / device;
    const top = Math.floor(box.top * device) / device;
    const right = Math.ceil(box.right * device) / device;
    const bottom = Math.ceil(box.bottom * device) / device;
    const style = entry.video.style;
    const place = [left, top, right - left, bottom - top].map((v) => v + 'px');
    if (style.left !== place[0] || style.top !== place[1] || style.width !== place[2] ||
        style.height !== place[3]) {
        [style.left, style.top, style.width, style.height] = place;
    }
    stringToUTF8(entry.error, why, size);
    return entry.state === 'playing' ? 0 : entry.state === 'ended' ? 1 : 2;
});

EM_JS(void, zorbel_video_close, (int id), {
    const entry = Module.zorbelVideos && Module.zorbelVideos[id];
    if (!entry) return;
    entry.video.pause();
    entry.video.remove();
    URL.revokeObjectURL(entry.url);
    delete Module.zorbelVideos[id];
});
// clang-format on

class PageVideoDecoder final : public VideoDecoder {
public:
    ~PageVideoDecoder() override {
        if (id_) zorbel_video_close(id_);
    }

    bool Open(const std::filesystem::path& file, std::string& error) override {
        if (file.extension() != ".webm") {
            error = "video '" + file.string() + "' is not a WebM clip, which the page plays";
            return false;
        }
        id_ = zorbel_video_open(file.c_str());
        if (!id_) {
            error = "video '" + file.string() + "' cannot be read";
            return false;
        }
        file_ = file.string();
        return true;
    }

    double FrameRate() const override { return kFrameRate; }

    bool NextFrame(VideoFrame& frame, std::string& error) override {
        if (!id_) {
            error = "no video is open";
            return false;
        }
        char why[200] = {};
        const double seconds = static_cast<double>(frames_) / kFrameRate;
        switch (zorbel_video_state(id_, seconds, why, sizeof why)) {
            case 0:
                break;
            case 1:
                return false;
            default:
                error = "video '" + file_ + "': " + why;
                return false;
        }
        // No pixels: the page's video is what shows.
        frame.width = 0;
        frame.height = 0;
        frame.rgba.clear();
        frame.time = static_cast<double>(frames_++) / kFrameRate;
        return true;
    }

private:
    int id_ = 0;
    std::string file_;
    int64_t frames_ = 0;
};

}  // namespace

std::unique_ptr<VideoDecoder> MakeDefaultVideoDecoder() {
    return std::make_unique<PageVideoDecoder>();
}

}  // namespace zorbel
