#pragma once
// Where the running program lies, and where an installed game keeps its files beside it.
// The package installs the program in /usr/games, its assets and configuration in
// /usr/share/games/zorbel and its modules in /usr/lib/games/zorbel (cmake/Package.cmake):
// found from the program's own folder, so an unpacked copy works wherever it lies. A program
// in a build tree has no such folders and uses the repository's and the build's.
#include <filesystem>
#include <string_view>

namespace zorbel {

namespace InstalledLayout {
// Relative to the program's folder.
inline constexpr std::string_view Data = "../share/games/zorbel";
inline constexpr std::string_view Modules = "../lib/games/zorbel";
}  // namespace InstalledLayout

// The folder of the running program; empty when it cannot be told.
std::filesystem::path ProgramFolder();

// The folder `relative` (to the program's folder) of an installed game, when it exists;
// empty otherwise (a program in a build tree, or a folder that cannot be told).
std::filesystem::path InstalledFolder(std::string_view relative);

}  // namespace zorbel
