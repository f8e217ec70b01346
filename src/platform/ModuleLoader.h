#pragma once
// The program's own modules (the video decoder, the HTTP client): shared libraries beside the
// program, each with one entry point.
#include <filesystem>
#include <string>
#include <vector>

namespace zorbel {

// Where modules are looked for: beside the program first, then where the build put them
// (test programs live below it; an installed game's private library folder).
std::vector<std::filesystem::path> ModuleFolders();

// The address of `symbol` in the first `file` found in `folders` that loads and has it; null
// with `why` set (one line) otherwise. A module loaded is never closed: what it made may live
// until the end.
void* FindModuleEntry(const std::vector<std::filesystem::path>& folders, const std::string& file,
                      const char* symbol, std::string& why);

}  // namespace zorbel
