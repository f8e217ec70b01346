#pragma once
// Writes a clip as a 16-bit PCM mono WAV file at the generator's sample rate.
#include <filesystem>
#include <string>

#include "Synth.h"

namespace zorbel::soundgen {

// Returns false and fills `error` with a one-line reason when the file cannot be written.
// The file is written beside its final name first, so a failed run never leaves half a clip.
bool WriteWav(const std::filesystem::path& path, const Buffer& samples, std::string& error);

}  // namespace zorbel::soundgen
