#pragma once
// MD5 digests as 32 lower-case hexadecimal digits (file checks and request signing).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

std::string Md5Hex(std::string_view bytes);

// The digest of the file's contents; empty with `error` set when the file cannot be read.
std::optional<std::string> Md5HexOfFile(const std::filesystem::path& path, std::string& error);

}  // namespace zorbel
