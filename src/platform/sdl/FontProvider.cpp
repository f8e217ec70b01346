#include "platform/sdl/FontProvider.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "platform/Log.h"

namespace zorbel {
namespace {

FontFile MatchFont(const char* pattern) {
    FontFile found;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return found;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* file = nullptr;
        FcCharSet* chars = nullptr;
        // Only a face that can draw Chinese is of use.
        const bool hasChinese =
            FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
            FcCharSetHasChar(chars, 0x4E2D) && FcCharSetHasChar(chars, 'A');
        if (hasChinese && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            found.path = reinterpret_cast<const char*>(file);
            int index = 0;
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
                found.index = index;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return found;
}

}  // namespace

FontFile FontProvider::FindCjkFont() {
    if (!FcInit()) return {};
    FontFile f = MatchFont("Noto Sans CJK SC:lang=zh-cn");
    if (f.path.empty()) f = MatchFont("sans-serif:lang=zh-cn");
    return f;
}

FontProvider::FontProvider() : FontProvider(FindCjkFont()) {}

FontProvider::FontProvider(FontFile file) : file_(std::move(file)) {
    if (TTF_Init() != 0) {
        LogError(std::string("text cannot be drawn: ") + TTF_GetError());
        return;
    }
    if (file_.path.empty()) {
        LogError("no font for Chinese text was found; texts stay empty");
        ok_ = false;
    } else {
        ok_ = true;
        LogInfo("font: " + file_.path + " #" + std::to_string(file_.index));
    }
}

FontProvider::~FontProvider() {
    for (auto& [size, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    fonts_.clear();
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* FontProvider::Font(int pixelSize) {
    if (!ok_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file_.path.c_str(), pixelSize, file_.index);
    if (!font) {
        if (!reported_) {
            LogError("font '" + file_.path + "' cannot be opened: " + TTF_GetError());
            reported_ = true;
        }
        ok_ = false;
        return nullptr;
    }
    fonts_[pixelSize] = font;
    return font;
}

}  // namespace zorbel
