// Language files and the texts that fill placeholders: any bytes are handled without
// crashing, and formatting never grows without bound.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "ui/LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (zorbel::SetLogToStderr(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> table;
    zorbel::ParseLanguageFile(text, table);
    const std::vector<std::string> args{"a", "bb", "ccc"};
    for (const auto& [key, value] : table) zorbel::FormatComposite(value, args);
    zorbel::FormatComposite(text, args);
    return 0;
}
