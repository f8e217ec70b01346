/*
 * Turns a run of equally sized RGBA pictures into a video file through FFmpeg: each picture is
 * converted to YUV, sent to the encoder, and the packets that come out are handed to the muxer.
 * Open must succeed before Add, and Close comes last, once. All three work on one State, which
 * owns the FFmpeg objects and counts the frames. Failures return false with a message in the
 * caller's string, and cleanup is left to State's destructor.
 */
#include "ClipEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace zorbel::introgen {
namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

// Open may give up halfway, so the pointers start null and the destructor copes with whatever was
// set up by then. The stream belongs to the format context and is freed with it.
struct ClipEncoder::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    // Timestamp of the next frame, in units of one frame.
    int64_t next = 0;
    bool headerWritten = false;

    ~State() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Moves every packet the encoder has ready into the file.
    bool Drain(std::string& error) {
        while (true) {
            const int rc = avcodec_receive_packet(codec, packet);
            // EAGAIN means the encoder wants another frame first; EOF means it has been flushed
            // and is empty. Both end the loop normally.
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
            if (rc < 0) {
                error = "encoding failed: " + AvError(rc);
                return false;
            }
            // The encoder counts in frames, but writing the header may have given the stream a
            // finer time base. With 1/30 and 1/1000, frame 15 goes from 15 to 500.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int written = av_interleaved_write_frame(format, packet);
            // The muxer has already taken over the packet's data, so this only leaves the packet
            // blank for the next round.
            av_packet_unref(packet);
            if (written < 0) {
                error = "writing failed: " + AvError(written);
                return false;
            }
        }
    }
};

ClipEncoder::ClipEncoder() = default;
// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares it.
ClipEncoder::~ClipEncoder() = default;

bool ClipEncoder::Open(const std::filesystem::path& file, int width, int height,
                       int framesPerSecond, std::string& error) {
    // A fresh State drops an earlier one, closing its file and restarting the frame count at 0.
    state_ = std::make_unique<State>();
    State& s = *state_;
    const std::string name = file.string();
    // A browser plays WebM with VP8, not MPEG-4 part 2.
    const bool webm = file.extension() == ".webm";
    int rc =
        avformat_alloc_output_context2(&s.format, nullptr, webm ? "webm" : "mp4", name.c_str());
    if (rc < 0 || !s.format) {
        error = std::string("no ") + (webm ? "WebM" : "MP4") + " muxer: " + AvError(rc);
        return false;
    }
    const AVCodec* encoder = avcodec_find_encoder(webm ? AV_CODEC_ID_VP8 : AV_CODEC_ID_MPEG4);
    if (!encoder) {
        error = std::string("no ") + (webm ? "VP8" : "MPEG-4") + " encoder in this FFmpeg";
        return false;
    }
    s.stream = avformat_new_stream(s.format, nullptr);
    s.codec = avcodec_alloc_context3(encoder);
    if (!s.stream || !s.codec) {
        error = "out of memory";
        return false;
    }
    s.codec->width = width;
    s.codec->height = height;
    s.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    s.codec->time_base = AVRational{1, framesPerSecond};
    s.codec->framerate = AVRational{framesPerSecond, 1};
    s.codec->gop_size = framesPerSecond;
    // Without B-frames, packets leave the encoder in display order.
    s.codec->max_b_frames = 0;
    if (webm) {
        // Constant quality within a bit-rate cap: flat cartoon art stays clean, the page's
        // download small.
        s.codec->bit_rate = 600000;
        av_opt_set_int(s.codec->priv_data, "crf", 10, 0);
        av_opt_set(s.codec->priv_data, "deadline", "good", 0);
    } else {
        // A fixed quantiser: small and clean enough for flat cartoon art.
        s.codec->flags |= AV_CODEC_FLAG_QSCALE;
        // The quantiser is given in lambda units, so this asks for 4. It counts only because the
        // QSCALE flag is set.
        s.codec->global_quality = FF_QP2LAMBDA * 4;
    }
    // Containers such as MP4 keep the codec setup in the file header. The encoder must know before
    // it is opened, since it builds that data then.
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER) {
        s.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if ((rc = avcodec_open2(s.codec, encoder, nullptr)) < 0) {
        error = "the encoder cannot be started: " + AvError(rc);
        return false;
    }
    // Copied after opening, so that the setup data the encoder has just produced reaches the file
    // header.
    avcodec_parameters_from_context(s.stream->codecpar, s.codec);
    s.stream->time_base = s.codec->time_base;
    s.stream->avg_frame_rate = s.codec->framerate;
    if ((rc = avio_open(&s.format->pb, name.c_str(), AVIO_FLAG_WRITE)) < 0) {
        error = "'" + name + "' cannot be written: " + AvError(rc);
        return false;
    }
    // No creation time or encoder tag that changes from build to build.
    s.format->flags |= AVFMT_FLAG_BITEXACT;
    s.codec->flags |= AV_CODEC_FLAG_BITEXACT;
    if ((rc = avformat_write_header(s.format, nullptr)) < 0) {
        error = "the file header cannot be written: " + AvError(rc);
        return false;
    }
    s.headerWritten = true;
    s.frame = av_frame_alloc();
    s.packet = av_packet_alloc();
    if (!s.frame || !s.packet) {
        error = "out of memory";
        return false;
    }
    s.frame->format = s.codec->pix_fmt;
    s.frame->width = width;
    s.frame->height = height;
    if (av_frame_get_buffer(s.frame, 0) < 0) {
        error = "out of memory";
        return false;
    }
    // Both sizes are equal, so only the colour format changes. Pictures given to Add must have
    // this width and height.
    s.scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                              SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!s.scaler) {
        error = "no RGBA to YUV converter";
        return false;
    }
    return true;
}

bool ClipEncoder::Add(const SDL_Surface* picture, std::string& error) {
    State& s = *state_;
    // The encoder may still hold the previous picture's buffer. This switches to a private copy in
    // that case, so the new pixels don't overwrite a frame still in use.
    if (av_frame_make_writable(s.frame) < 0) {
        error = "frame buffer busy";
        return false;
    }
    const uint8_t* planes[1] = {static_cast<const uint8_t*>(picture->pixels)};
    const int pitches[1] = {picture->pitch};
    sws_scale(s.scaler, planes, pitches, 0, picture->h, s.frame->data, s.frame->linesize);
    s.frame->pts = s.next++;
    // The encoder has room here, because the Drain after the previous frame took out all its
    // waiting packets.
    const int rc = avcodec_send_frame(s.codec, s.frame);
    if (rc < 0) {
        error = "the frame cannot be encoded: " + AvError(rc);
        return false;
    }
    return s.Drain(error);
}

bool ClipEncoder::Close(std::string& error) {
    State& s = *state_;
    // A null frame tells the encoder that no more will come, so Drain then runs until EOF. No
    // frame can be added after this.
    avcodec_send_frame(s.codec, nullptr);
    if (!s.Drain(error)) return false;
    // Needs all packets written first. The file itself stays open until State is destroyed.
    const int rc = av_write_trailer(s.format);
    if (rc < 0) {
        error = "the file cannot be finished: " + AvError(rc);
        return false;
    }
    return true;
}

}  // namespace zorbel::introgen
