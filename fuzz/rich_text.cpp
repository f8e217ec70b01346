// Rich text of labels and configured texts: splitting into sized runs never crashes,
// keeps every byte of the text that is not a tag, and maps each back into the text.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/engine/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool wellFormed = false;
    std::vector<uint32_t> offsets;
    const auto runs = zorbel::engine::Text::ParseRichText(text, &wellFormed, &offsets);
    size_t bytes = 0;
    for (const auto& run : runs) bytes += run.text.size();
    if (bytes != offsets.size()) std::abort();
    size_t i = 0;
    for (const auto& run : runs) {
        for (const char c : run.text) {
            const uint32_t at = offsets[i];
            if (at >= text.size() || text[at] != c) std::abort();
            if (i > 0 && at <= offsets[i - 1]) std::abort();
            ++i;
        }
    }
    return 0;
}
