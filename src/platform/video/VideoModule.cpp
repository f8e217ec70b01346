// The entry point of the video module (libzorbel_video.so): the one symbol the program
// looks up when it loads the module.
#include "platform/video/VideoModule.h"

#include "platform/video/FfmpegVideoDecoder.h"

extern "C" __attribute__((visibility("default"))) zorbel::VideoDecoder*
ZORBEL_VIDEO_MODULE_ENTRY() {
    return new zorbel::FfmpegVideoDecoder();
}
