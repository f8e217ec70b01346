#pragma once
// How files are named in log lines and in the names of the copies kept beside them.
#include <filesystem>
#include <string>

namespace zorbel {

// The path between single quotes, as every log line names a file.
std::string Quote(const std::filesystem::path& path);

// The local date and time as "YYYYMMDD-HHMMSS", for the names of files set aside.
std::string LocalStamp();

}  // namespace zorbel
