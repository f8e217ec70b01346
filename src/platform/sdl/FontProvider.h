#pragma once
// The game's font: a CJK-capable face found through fontconfig, opened once per pixel size.
// A character that face lacks is drawn with another face that has it (found through
// fontconfig, glyph by glyph): faces are numbered, 0 the main one, the others added as
// characters need them. The main face follows the texts' writing system: the traditional face of
// the collection for traditional Chinese, the simplified one for everything else.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/WritingSystem.h"

namespace zorbel {

struct FontFile {
    std::string path;  // empty: none found
    int index = 0;     // face inside a collection (.ttc)
};

class FontProvider {
public:
    // Finds the font through fontconfig.
    FontProvider();
    // Uses the given face for every writing system (tests, a font shipped with the game).
    explicit FontProvider(FontFile file);
    ~FontProvider();
    FontProvider(const FontProvider&) = delete;
    FontProvider& operator=(const FontProvider&) = delete;

    // Noto Sans CJK when installed, else whatever fontconfig offers for Chinese sans-serif:
    // its traditional face for traditional Chinese, else its simplified one.
    static FontFile FindCjkFont(WritingSystem writing = WritingSystem::Default);

    // A face other than `primary` that fontconfig offers for `cp`; empty when none has it.
    static FontFile FindFaceFor(char32_t cp, const FontFile& primary);

    // The main face at a pixel size (clamped to 1..512); nullptr when there is no usable font
    // (logged once).
    TTF_Font* Font(int pixelSize) { return Font(pixelSize, 0); }
    // Face `face` (as FaceFor numbers them) at a pixel size; the main face when `face` is
    // unknown or cannot be opened.
    TTF_Font* Font(int pixelSize, int face);
    // The face that draws `cp`: 0 when the main face has it (or nothing has it: the main
    // face then draws its missing-glyph box, logged once per character).
    int FaceFor(char32_t cp);
    // Whether some face has a glyph for `cp`.
    bool HasGlyph(char32_t cp);
    bool Ok() const { return ok_; }
    const FontFile& File() const { return file_; }

    // Makes the writing system's face the main one (looked up once per system). A face that cannot
    // be opened is logged and the main face stays.
    void SetWritingSystem(WritingSystem writing);
    // How many times the main face changed: pictures of text drawn before are stale.
    int FaceChanges() const { return faceChanges_; }

private:
    struct Lookup {
        int face = 0;
        bool found = false;
    };
    Lookup Find(char32_t cp);
    void CloseFonts();

    FontFile file_;
    bool followsWriting_ = false;
    WritingSystem writing_ = WritingSystem::SimplifiedChinese;  // the one file_ is for
    std::map<WritingSystem, FontFile> facesByWriting_;
    int faceChanges_ = 0;
    bool ok_ = false;
    bool reported_ = false;
    // Faces after the main one, in the order characters asked for them.
    std::vector<FontFile> fallbacks_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (face, size)
    // Font files mapped into memory: the font engine reads a face in thousands of small
    // pieces, each a seek and a read through a file.
    struct Mapping {
        void* data = nullptr;
        size_t size = 0;
    };
    std::map<std::string, Mapping> mapped_;
    TTF_Font* Open(const FontFile& file, int pixelSize);
    std::unordered_map<char32_t, Lookup> faceOf_;
};

}  // namespace zorbel
