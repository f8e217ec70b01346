#pragma once
// The game's font: a CJK-capable face found through fontconfig, opened once per pixel size.
#include <SDL_ttf.h>

#include <map>
#include <string>

namespace zorbel {

struct FontFile {
    std::string path;  // empty: none found
    int index = 0;     // face inside a collection (.ttc)
};

class FontProvider {
public:
    // Finds the font through fontconfig.
    FontProvider();
    // Uses the given face (tests, a font shipped with the game).
    explicit FontProvider(FontFile file);
    ~FontProvider();
    FontProvider(const FontProvider&) = delete;
    FontProvider& operator=(const FontProvider&) = delete;

    // Noto Sans CJK when installed, else whatever fontconfig offers for Chinese sans-serif.
    static FontFile FindCjkFont();

    // The font at a pixel size (clamped to 1..512); nullptr when there is no usable font
    // (logged once).
    TTF_Font* Font(int pixelSize);
    bool Ok() const { return ok_; }
    const FontFile& File() const { return file_; }

private:
    FontFile file_;
    bool ok_ = false;
    bool reported_ = false;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace zorbel
