// The size of a picture read from the first bytes of its file (PNG header or SVG
// root element): never crashes, and a size found is one a picture can be drawn at.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/engine/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view head(reinterpret_cast<const char*>(data), size);
    if (const auto found = zorbel::engine::Resources::PictureSizeFromBytes(head)) {
        if (!(found->x > 0 && found->y > 0 && std::isfinite(found->x) && std::isfinite(found->y)))
            std::abort();
    }
    return 0;
}
