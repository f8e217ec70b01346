#include "platform/PathText.h"

#include <ctime>

namespace zorbel {

std::string Quote(const std::filesystem::path& path) {
    // Appended, not "'" + text: GCC 12 warns falsely on that form (-Wrestrict, its bug 105651).
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

}  // namespace zorbel
