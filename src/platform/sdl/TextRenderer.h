#pragma once
// UTF-8 text (Chinese and Latin) drawn with SDL_ttf: runs of different sizes on one line,
// wrapping to a width, left / centre / right alignment. Each distinct text is rendered once
// into a texture and drawn from the cache until its text, sizes, colour, width or alignment
// change; the colour's alpha is applied when drawing, so fades cost nothing. When the texts'
// writing system changes the font's face, the whole cache goes.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/FontProvider.h"

namespace zorbel {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextRun {
    std::string text;
    int size = 28;                   // pixels
    std::optional<SDL_Color> color;  // none: the text's colour

    bool operator==(const TextRun& o) const;
};

struct TextBlock {
    std::vector<TextRun> runs;
    SDL_Color color{255, 255, 255, 255};
    int wrapWidth = 0;  // 0: no wrapping, lines break only at '\n'
    TextAlign align = TextAlign::Left;

    bool operator==(const TextBlock& o) const;
    // Convenience: one run.
    static TextBlock Plain(std::string text, int size, SDL_Color color = {255, 255, 255, 255},
                           int wrapWidth = 0, TextAlign align = TextAlign::Left);
};

// Where each piece of the text went (pixels, inside the text's texture).
struct TextLayout {
    struct Piece {
        size_t run = 0;
        size_t begin = 0;  // byte range inside the run's text
        size_t end = 0;
        size_t offset = 0;  // byte offset of `begin` in all runs' text joined
        float x = 0;
        float width = 0;
        int line = 0;
        bool space = false;
        int face = 0;  // the FontProvider face it is drawn with
    };
    struct Line {
        float top = 0;
        float height = 0;
        float baseline = 0;  // from the line's top
        float width = 0;
        float left = 0;  // alignment offset
    };
    std::vector<Piece> pieces;
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
};

struct TextImage {
    SDL_Texture* texture = nullptr;  // null for empty text or without a font
    int width = 0;
    int height = 0;
};

class TextRenderer {
public:
    // Entries not drawn for this many frames are freed by EndFrame(), which looks for them
    // once every kSweepFrames frames (a walk of the whole cache every frame cost more than
    // drawing a farm at rest).
    static constexpr int kKeepFrames = 90;
    static constexpr int kSweepFrames = 30;

    TextRenderer(SDL_Renderer* renderer, FontProvider& fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The text's texture, rendered now or taken from the cache.
    const TextImage& Get(const TextBlock& block);
    // The same, held by a caller that draws the same text every frame: Reuse gives it back
    // (and counts it drawn) without building and looking up its block again, while no
    // text has been freed since (null then).
    struct Held {
        const void* entry = nullptr;
        uint64_t generation = 0;
    };
    const TextImage& Get(const TextBlock& block, Held& held);
    const TextImage* Reuse(const Held& held);
    // Draws the text inside `box`, placed by the alignment and `vertical`, with the colour's
    // alpha times `opacity`.
    void Draw(const TextBlock& block, const SDL_FRect& box,
              TextVerticalAlign vertical = TextVerticalAlign::Top, float opacity = 1.0f);

    // Lays the text out without rendering.
    TextLayout Layout(const TextBlock& block);
    // The text's layout from the cache (laid out now if new), without rendering it.
    const TextLayout& LayoutOf(const TextBlock& block);
    // The byte offset, in all runs' text joined, of the character under `point` (pixels from
    // the text's top-left corner), or -1 when no character is there.
    int CharIndexAt(const TextBlock& block, SDL_FPoint point);

    // Frees entries that were not used lately; call once a frame.
    void EndFrame();
    // While set, `sink` hears the words of every text the first time it is drawn (the runs
    // joined): the record of what a run showed, for checks of its languages.
    void RecordDrawnTexts(std::function<void(const std::string&)> sink) {
        recordDrawn_ = std::move(sink);
    }
    // How many times a text was rendered (cache misses).
    int RenderCount() const { return renders_; }
    size_t CacheSize() const { return cache_.size(); }
    FontProvider& Fonts() { return fonts_; }

private:
    struct BlockHash {
        size_t operator()(const TextBlock& block) const;
    };
    struct Entry {
        TextImage image;
        TextLayout layout;
        bool rendered = false;
        int64_t lastUsed = 0;
    };

    Entry& Find(const TextBlock& block, bool render);
    // Gives the font the current writing system; a new face flushes the cache.
    void FollowWritingSystem();
    void FreeCache();
    SDL_Texture* Render(const TextBlock& block, const TextLayout& layout);

    SDL_Renderer* renderer_;
    FontProvider& fonts_;
    std::unordered_map<TextBlock, Entry, BlockHash> cache_;
    int64_t frame_ = 0;
    uint64_t generation_ = 1;  // counts entries freed (held ones may be gone)
    int renders_ = 0;
    int faceChanges_ = 0;  // of the font, when the cache was last valid
    std::function<void(const std::string&)> recordDrawn_;
};

}  // namespace zorbel
