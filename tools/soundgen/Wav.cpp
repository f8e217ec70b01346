/*
 * Builds the complete WAV image in memory, a 44-byte header followed by the samples, then writes
 * it to disk in one call. The Put helpers append each field low byte first, so the output does not
 * depend on the host's byte order. WriteWav rejects oversized clips before allocating anything,
 * and gives the file its final name last.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

namespace zorbel::soundgen {

namespace {

void PutU16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>((v >> shift) & 0xff));
    }
}

// The array has five elements because a four-letter literal carries a terminating zero, which is
// not copied.
void PutTag(std::vector<unsigned char>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

// Clamping comes first because an out-of-range value would wrap in the cast. Full scale is
// symmetric: 1.0 gives 32767, -1.0 gives -32767.
std::int16_t ToPcm(float s) {
    const double clamped = std::clamp(static_cast<double>(s), -1.0, 1.0);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const Buffer& samples, std::string& error) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint16_t kBlockAlign = kChannels * kBits / 8;
    const std::uint64_t dataBytes = static_cast<std::uint64_t>(samples.size()) * kBlockAlign;
    // The RIFF size field is 32 bits and counts the data plus the 36 header bytes that follow it.
    if (dataBytes > 0xffffffffull - 36) {
        error = "clip too long for a WAV file: " + path.string();
        return false;
    }

    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    PutU32(bytes, static_cast<std::uint32_t>(36 + dataBytes));
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // PCM
    PutU16(bytes, kChannels);
    PutU32(bytes, kSampleRate);
    PutU32(bytes, kSampleRate * kBlockAlign);
    PutU16(bytes, kBlockAlign);
    PutU16(bytes, kBits);
    PutTag(bytes, "data");
    PutU32(bytes, static_cast<std::uint32_t>(dataBytes));
    for (float s : samples) PutU16(bytes, static_cast<std::uint16_t>(ToPcm(s)));

    std::filesystem::path partial = path;
    partial += ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            error = "cannot write " + partial.string();
            return false;
        }
    }
    std::error_code ec;
    // The stream's scope has ended, so the file is closed before it is renamed.
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        error = "cannot rename " + partial.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace zorbel::soundgen
