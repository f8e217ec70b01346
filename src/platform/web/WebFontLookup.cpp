// Where the browser finds its faces: the page packages the simplified face, cut at build time
// to the characters the game can show, and beside it the traditional face cut to the
// characters it draws differently (scripts/web/subset-font.sh). The simplified face draws
// whatever the traditional one leaves out; there is nothing else to fall back to.
#include "platform/sdl/FontProvider.h"

namespace zorbel {
namespace {

const FontFile kSimplified{"/font/zorbel-font.otf", 0};
const FontFile kTraditional{"/font/zorbel-font-tc.otf", 0};

}  // namespace

FontFile FontProvider::FindCjkFont(WritingSystem writing) {
    return writing == WritingSystem::TraditionalChinese ? kTraditional : kSimplified;
}

FontFile FontProvider::FindFaceFor(char32_t, const FontFile& primary) {
    return primary.path == kTraditional.path ? kSimplified : FontFile{};
}

}  // namespace zorbel
