// Where the browser finds its face: the page packages one font, cut at build time to the
// characters the game can show (scripts/web/subset-font.sh); there is nothing to fall back to.
#include "platform/sdl/FontProvider.h"

namespace zorbel {

FontFile FontProvider::FindCjkFont() {
    return {"/font/zorbel-font.otf", 0};
}

FontFile FontProvider::FindFaceFor(char32_t, const FontFile&) {
    return {};
}

}  // namespace zorbel
