/*
 * Derives folders from the target of the /proc/self/exe link, so the working directory does not
 * matter.
 */
#include "platform/ProgramFolder.h"

namespace zorbel {

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path InstalledFolder(std::string_view relative) {
    const std::filesystem::path program = ProgramFolder();
    if (program.empty()) return {};
    // Folds the dots: /usr/games with ../lib/games/zorbel gives /usr/lib/games/zorbel.
    const std::filesystem::path folder = (program / relative).lexically_normal();
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec) ? folder : std::filesystem::path();
}

}  // namespace zorbel
