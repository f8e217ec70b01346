// Where the desktop finds its faces: fontconfig.
#include <fontconfig/fontconfig.h>

#include <string>

#include "platform/sdl/FontProvider.h"

namespace zorbel {
namespace {

// Returns the file and face index of the closest installed font, or an empty path when that font
// fails the glyph check. Fontconfig may answer with another family than the one named, so a result
// does not prove that family is installed.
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
            // The string belongs to the match, so it is copied before the pattern is destroyed.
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

// Asks for a sans-serif face whose character set holds this one character.
FontFile FontProvider::FindFaceFor(char32_t cp, const FontFile& primary) {
    FontFile found;
    if (!FcInit()) return found;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    if (!pat) return found;
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, static_cast<FcChar32>(cp));
    FcPatternAddCharSet(pat, FC_CHARSET, wanted);
    // The pattern keeps its own reference to the set, so ours can be released here.
    FcCharSetDestroy(wanted);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    // The best match is offered even when it lacks the character: check.
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* file = nullptr;
        FcCharSet* chars = nullptr;
        int index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
            FcCharSetHasChar(chars, static_cast<FcChar32>(cp)) &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            const std::string path = reinterpret_cast<const char*>(file);
            // Both parts are compared because one collection holds several faces: index 2 of the
            // primary's file still counts as another face when the primary is index 0. If the
            // match is the primary itself, the result stays empty.
            if (path != primary.path || index != primary.index) found = {path, index};
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return found;
}

// Each language tries the named family first, then generic sans-serif. Traditional Chinese falls
// through to the simplified search when both of its own patterns fail, so the path is empty only
// if that fails too or fontconfig cannot start.
FontFile FontProvider::FindCjkFont(WritingSystem writing) {
    if (!FcInit()) return {};
    if (writing == WritingSystem::TraditionalChinese) {
        FontFile f = MatchFont("Noto Sans CJK TC:lang=zh-tw");
        if (f.path.empty()) f = MatchFont("sans-serif:lang=zh-tw");
        if (!f.path.empty()) return f;
    }
    FontFile f = MatchFont("Noto Sans CJK SC:lang=zh-cn");
    if (f.path.empty()) f = MatchFont("sans-serif:lang=zh-cn");
    return f;
}

}  // namespace zorbel
