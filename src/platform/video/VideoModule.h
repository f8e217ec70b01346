#pragma once
// FFmpeg and the hundred libraries it brings would take about a third of the program's
// start if the program were linked with them: the decoder lives in a module of its own,
// loaded the first time a video plays. (Loading it on a thread from the start gains
// nothing: the loader's lock then holds up every thread the start creates.)

// The module's file name and its entry point: a function taking nothing and returning a
// new decoder (zorbel::VideoDecoder*), owned by the caller.
#define ZORBEL_VIDEO_MODULE_FILE "libzorbel_video.so"
#define ZORBEL_VIDEO_MODULE_ENTRY zorbel_make_video_decoder
