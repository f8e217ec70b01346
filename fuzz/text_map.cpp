// Key-value text resources and integer lists cut from text.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    zorbel::Util::String2Map(lines);
    try {
        zorbel::Util::ConventString2IntBySplitSign(text, ',');
    } catch (const std::logic_error&) {
        // Not a list of integers: reported to the caller by design.
    }
    return 0;
}
