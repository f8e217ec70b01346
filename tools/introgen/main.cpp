// introgen ART_DIR OUT_FILE: renders the intro clip from logo.svg and splash.svg in ART_DIR
// and writes it as an MP4 file (a WebM one when OUT_FILE ends in ".webm"). Run by the build.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ClipEncoder.h"
#include "IntroFrames.h"

int main(int argc, char** argv) {
    using namespace zorbel::introgen;
    if (argc != 3) {
        std::fprintf(stderr, "usage: introgen ART_DIR OUT_FILE\n");
        return 2;
    }
    const std::filesystem::path out = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(out.parent_path(), ec);
    // Written beside under another name, the kind of file (its extension) kept.
    std::filesystem::path partial = out;
    partial.replace_filename(out.stem().string() + ".part" + out.extension().string());

    std::string error;
    int status = 0;
    {
        IntroFrames frames(argv[1]);
        ClipEncoder encoder;
        const int count = static_cast<int>(kSeconds * kFramesPerSecond);
        bool ok =
            frames.Ok(error) && encoder.Open(partial, kWidth, kHeight, kFramesPerSecond, error);
        for (int i = 0; ok && i < count; ++i) {
            ok = encoder.Add(frames.Render(static_cast<double>(i) / kFramesPerSecond), error);
        }
        ok = ok && encoder.Close(error);
        if (!ok) status = 1;
    }
    if (status == 0) {
        std::filesystem::rename(partial, out, ec);
        if (ec) {
            error = ec.message();
            status = 1;
        }
    }
    if (status != 0) {
        std::filesystem::remove(partial, ec);
        std::fprintf(stderr, "introgen: %s\n", error.c_str());
    }
    SDL_Quit();
    return status;
}
