#pragma once
// Pictures written as PNG files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zorbel {

// An 8-bit RGB picture, rows top first.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3 bytes
};

// Writes the picture, creating or replacing the file; false with the reason in `error`.
bool WritePng(const RgbPicture& picture, const std::filesystem::path& file, std::string& error);

}  // namespace zorbel
