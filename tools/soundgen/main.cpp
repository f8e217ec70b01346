// soundgen <directory>: writes every sound clip of the game as <directory>/<Name>.wav.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "Sounds.h"
#include "Wav.h"

// Exits with 2 on a wrong argument count and 1 on the first failure; clips written before that
// failure stay on disk.
int main(int argc, char** argv) {
    using namespace zorbel::soundgen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output directory>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // An existing directory is not an error, though the call then returns false, so ec is tested
    // instead of the result.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    for (const Clip& clip : kClips) {
        std::string error;
        if (!WriteWav(dir / (std::string(clip.name) + ".wav"), clip.make(), error)) {
            std::fprintf(stderr, "soundgen: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
