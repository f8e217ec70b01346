/*
 * Turns one video stream of a file into RGBA frames, one per call. Open builds a fresh State with
 * the demuxer, the decoder and a reusable packet and frame, and drops it on failure, so a null
 * state_ means that nothing is open. NextFrame asks the decoder for a picture, feeds it packets
 * while it wants more, drains it once reading ends, then converts the picture and works out its
 * time. It returns false without touching error when no frame is left or nothing is open.
 */
#include "platform/video/FfmpegVideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <vector>

namespace zorbel {
namespace {

constexpr size_t kPadding = 256;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

struct FfmpegVideoDecoder::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* decoded = nullptr;
    int stream = -1;
    double timeBase = 0;
    int64_t startPts = 0;
    double frameRate = 30;
    bool flushing = false;  // the file is read to its end; the decoder gives what it holds
    // swscale's vector code writes whole blocks of pixels and may run past the end of a row
    // whose width is no multiple of its block: it converts into this padded buffer.
    std::vector<uint8_t> scratch;
    int64_t framesOut = 0;

    // Each of these calls accepts null, so a State that Open filled only partly can be destroyed
    // as well.
    ~State() {
        sws_freeContext(scaler);
        av_frame_free(&decoded);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

// Defined here rather than in the header because unique_ptr needs the complete State to delete it.
FfmpegVideoDecoder::FfmpegVideoDecoder() = default;
FfmpegVideoDecoder::~FfmpegVideoDecoder() = default;

bool FfmpegVideoDecoder::Open(const std::filesystem::path& file, std::string& error) {
    // Opening again releases the previous file and starts with fresh counters and flags.
    state_ = std::make_unique<State>();
    State& s = *state_;
    const std::string name = file.string();
    int rc = avformat_open_input(&s.format, name.c_str(), nullptr, nullptr);
    if (rc < 0) {
        error = "video '" + name + "' cannot be opened: " + AvError(rc);
        state_.reset();
        return false;
    }
    if ((rc = avformat_find_stream_info(s.format, nullptr)) < 0) {
        error = "video '" + name + "' has no readable streams: " + AvError(rc);
        state_.reset();
        return false;
    }
    const AVCodec* decoder = nullptr;
    s.stream = av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (s.stream < 0 || !decoder) {
        error = "video '" + name + "' has no video stream that can be decoded";
        state_.reset();
        return false;
    }
    AVStream* stream = s.format->streams[s.stream];
    s.codec = avcodec_alloc_context3(decoder);
    if (!s.codec || avcodec_parameters_to_context(s.codec, stream->codecpar) < 0 ||
        (rc = avcodec_open2(s.codec, decoder, nullptr)) < 0) {
        error = "video '" + name + "': the decoder cannot be started";
        state_.reset();
        return false;
    }
    // Seconds per timestamp tick. Streams may start at a timestamp other than zero, so the start
    // is kept and subtracted from each frame's.
    s.timeBase = av_q2d(stream->time_base);
    if (stream->start_time != AV_NOPTS_VALUE) s.startPts = stream->start_time;
    const AVRational rate = av_guess_frame_rate(s.format, stream, nullptr);
    // An unknown rate comes back with a zero part; the default of 30 then stays, which also keeps
    // the division in NextFrame valid.
    if (rate.num > 0 && rate.den > 0) s.frameRate = av_q2d(rate);
    s.packet = av_packet_alloc();
    s.decoded = av_frame_alloc();
    if (!s.packet || !s.decoded) {
        error = "video '" + name + "': out of memory";
        state_.reset();
        return false;
    }
    return true;
}

double FfmpegVideoDecoder::FrameRate() const {
    return state_ ? state_->frameRate : 30;
}

bool FfmpegVideoDecoder::NextFrame(VideoFrame& frame, std::string& error) {
    if (!state_) return false;
    State& s = *state_;
    while (true) {
        // Asked before reading, since one packet may yield several frames and the decoder may hold
        // some back to reorder them.
        int rc = avcodec_receive_frame(s.codec, s.decoded);
        if (rc == 0) break;
        if (rc == AVERROR_EOF) return false;
        if (rc != AVERROR(EAGAIN)) {
            error = "video frame cannot be decoded: " + AvError(rc);
            return false;
        }
        if (s.flushing) return false;
        // The decoder wants more input: the next packet of the video stream.
        rc = av_read_frame(s.format, s.packet);
        // Any failed read counts as the end. The null packet switches the decoder to draining, so
        // the frames it still holds come out on the next rounds and calls.
        if (rc < 0) {
            s.flushing = true;
            avcodec_send_packet(s.codec, nullptr);
            continue;
        }
        // Packets of other streams, such as sound, are only released.
        if (s.packet->stream_index == s.stream) {
            const int sent = avcodec_send_packet(s.codec, s.packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                av_packet_unref(s.packet);
                error = "video packet cannot be decoded: " + AvError(sent);
                return false;
            }
        }
        av_packet_unref(s.packet);
    }

    AVFrame* in = s.decoded;
    const int w = in->width;
    const int h = in->height;
    // Size and format come from the frame itself, as they may change within a stream; the scaler
    // is rebuilt only when they do.
    s.scaler = sws_getCachedContext(s.scaler, w, h, static_cast<AVPixelFormat>(in->format), w, h,
                                    AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scaler || w <= 0 || h <= 0) {
        av_frame_unref(in);
        error = "video frame cannot be converted to RGBA";
        return false;
    }
    frame.width = w;
    frame.height = h;
    // The cast comes first so that the product is computed in size_t: 1920 x 1080 gives 8294400
    // bytes. The padding is added to the scratch buffer only and never reaches frame.rgba, whose
    // rows are packed without gaps.
    const size_t bytes = static_cast<size_t>(w) * h * 4;
    s.scratch.resize(bytes + kPadding);
    uint8_t* planes[4] = {s.scratch.data(), nullptr, nullptr, nullptr};
    int pitches[4] = {w * 4, 0, 0, 0};
    sws_scale(s.scaler, in->data, in->linesize, 0, h, planes, pitches);
    frame.rgba.assign(s.scratch.begin(), s.scratch.begin() + static_cast<std::ptrdiff_t>(bytes));
    const int64_t pts = in->best_effort_timestamp;
    // With a time base of 1/12800 and a start of 512, timestamp 1024 gives 512 / 12800 = 0.04 s.
    // Without a timestamp the frame's index decides: index 3 at 30 frames a second gives 0.1 s.
    frame.time = pts != AV_NOPTS_VALUE ? static_cast<double>(pts - s.startPts) * s.timeBase
                                       : static_cast<double>(s.framesOut) / s.frameRate;
    ++s.framesOut;
    av_frame_unref(in);
    return true;
}

}  // namespace zorbel
