/*
 * Turns styled runs of UTF-8 into cached SDL textures and answers where their characters lie. Text
 * is cut into tokens by Tokenize, Layout places these greedily into lines of pieces, and Render
 * paints the pieces onto one surface that becomes a texture. Find ties the steps together: it
 * looks the block up in the cache, lays it out on a miss and renders only when a picture is asked
 * for. The shared state is the cache, the frame counter that ages its entries and the generation
 * that invalidates held pointers. References handed out last only until their entry is freed, by
 * EndFrame or by a change of face.
 */
#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "platform/Log.h"
#include "platform/WritingSystem.h"

namespace zorbel {
namespace {

// Length of the UTF-8 sequence starting at text[i] and its code point; a broken byte counts
// as one character of its own.
size_t DecodeUtf8(const std::string& text, size_t i, char32_t& cp) {
    // The lead byte's top bits give the length; a stray continuation byte matches none and gets 0.
    // The bytes E4 B8 AD, for example, start with 4, then 0x138, then 0x4E2D. The result is at
    // least 1, so loops that step by it move forward.
    const auto c = static_cast<unsigned char>(text[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > text.size()) {
        cp = 0xFFFD;
        return 1;
    }
    cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < len; ++k) {
        const auto cc = static_cast<unsigned char>(text[i + k]);
        // A continuation byte must look like 10xxxxxx. When one does not, only the lead byte is
        // consumed, so the byte that broke the sequence is decoded afresh as a possible start.
        if ((cc >> 6) != 2) {
            cp = 0xFFFD;
            return 1;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    return len;
}

// Characters after and before which a line may break without a space.
bool IsWide(char32_t cp) {
    // Each of these characters becomes a token of its own in Tokenize. Curly quotes and the
    // ellipsis lie outside the ranges and so join Word tokens, which is why the two kinsoku tests
    // also look at words.
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x3FFFF);
}

// Line breaking of Chinese and Japanese (kinsoku): closing punctuation never starts a line,
// opening punctuation never ends one.
bool NeverStartsALine(char32_t cp) {
    // The ASCII marks are listed too, since a Latin comma or bracket directly after a wide
    // character is a separate Word token and could otherwise open a line.
    static constexpr std::u32string_view kClosing =
        U"、。，．：；？！）］｝〕〉》」』】〙〗〟’”｠»…‥・ー々ゝゞ％"
        U"),.:;!?]}%";
    return kClosing.find(cp) != std::u32string_view::npos;
}

bool NeverEndsALine(char32_t cp) {
    static constexpr std::u32string_view kOpening = U"（［｛〔〈《「『【〘〖〝‘“｟«([{";
    return kOpening.find(cp) != std::u32string_view::npos;
}

// The last code point of text[begin, end).
char32_t LastCodePoint(const std::string& text, size_t begin, size_t end) {
    // UTF-8 is walked forward from `begin`, which must be the start of a character. An empty range
    // gives 0, which is in neither punctuation list.
    char32_t cp = 0;
    for (size_t i = begin; i < end;) i += DecodeUtf8(text, i, cp);
    return cp;
}

// A failed measurement counts as zero width, so the layout goes on without that piece's advance.
float TextWidth(TTF_Font* font, const std::string& text) {
    if (text.empty()) return 0.0f;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

// `begin` and `end` are bytes inside one run's text, while `offset` counts through all runs
// joined, so neighbours can be compared across a run boundary.
struct Token {
    size_t run;
    size_t begin;
    size_t end;
    size_t offset;
    enum Kind { Word, Space, Wide, Newline } kind;
    int face = 0;  // of the FontProvider: one face per token
};

// Words and spaces grow as long as run, kind and face stay the same; wide characters and newlines
// stay single. "ab 中文" gives a Word [0,2), a Space [2,3) and two Wide tokens [3,6) and [6,9).
std::vector<Token> Tokenize(const std::vector<TextRun>& runs, FontProvider& fonts) {
    std::vector<Token> tokens;
    size_t base = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        size_t i = 0;
        while (i < t.size()) {
            char32_t cp = 0;
            const size_t len = DecodeUtf8(t, i, cp);
            Token::Kind kind = cp == '\n'                  ? Token::Newline
                               : (cp == ' ' || cp == '\t') ? Token::Space
                               : IsWide(cp)                ? Token::Wide
                                                           : Token::Word;
            // A carriage return yields no token but its byte still counts: in "a\r\nb" the b has
            // offset 3. The gap it leaves also keeps the tokens on either side from joining.
            if (cp == '\r') {
                i += len;
                continue;
            }
            // A newline draws nothing, so the fonts are not asked for a face.
            const int face = kind == Token::Newline ? 0 : fonts.FaceFor(cp);
            const bool joins = !tokens.empty() && tokens.back().run == r &&
                               tokens.back().end == i && tokens.back().kind == kind &&
                               tokens.back().face == face &&
                               (kind == Token::Word || kind == Token::Space);
            if (joins) {
                tokens.back().end = i + len;
            } else {
                tokens.push_back({r, i, i + len, base + i, kind, face});
            }
            i += len;
        }
        base += t.size();
    }
    return tokens;
}

}  // namespace

bool TextRun::operator==(const TextRun& o) const {
    if (text != o.text || size != o.size || color.has_value() != o.color.has_value()) return false;
    return !color || (color->r == o.color->r && color->g == o.color->g && color->b == o.color->b &&
                      color->a == o.color->a);
}

// The block colour's alpha is left out on purpose: it is applied in Draw, so a fading text keeps
// finding the same entry. A run's own alpha does count, because it is painted into the texture.
bool TextBlock::operator==(const TextBlock& o) const {
    return runs == o.runs && color.r == o.color.r && color.g == o.color.g && color.b == o.color.b &&
           wrapWidth == o.wrapWidth && align == o.align;
}

TextBlock TextBlock::Plain(std::string text, int size, SDL_Color color, int wrapWidth,
                           TextAlign align) {
    TextBlock block;
    block.runs.push_back({std::move(text), size, std::nullopt});
    block.color = color;
    block.wrapWidth = wrapWidth;
    block.align = align;
    return block;
}

// Must stay in step with operator==: equal blocks have to hash alike, so the block colour's alpha
// is not mixed in here either.
size_t TextRenderer::BlockHash::operator()(const TextBlock& block) const {
    size_t h = std::hash<int>()(block.wrapWidth) ^ (static_cast<size_t>(block.align) << 20);
    // Each step depends on the hash so far, so the same runs in another order normally hash
    // differently.
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix((block.color.r << 16) | (block.color.g << 8) | block.color.b);
    for (const TextRun& run : block.runs) {
        mix(std::hash<std::string>()(run.text));
        mix(static_cast<size_t>(run.size));
        if (run.color) {
            mix((run.color->r << 24) | (run.color->g << 16) | (run.color->b << 8) | run.color->a);
        }
    }
    return h;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontProvider& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextRenderer::~TextRenderer() {
    FreeCache();
}

// Raising the generation makes every Held handed out before stale, so Reuse returns null instead
// of following a pointer into the emptied map. The textures belong to a renderer this class does
// not own, so it must still exist here, also when the destructor calls.
void TextRenderer::FreeCache() {
    for (auto& [block, entry] : cache_) {
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
    }
    cache_.clear();
    ++generation_;
}

// The writing system has to be set before the change counter is read, as setting it may be what
// changes the face. Cached layouts were measured with the old face, so they go together with the
// textures.
void TextRenderer::FollowWritingSystem() {
    fonts_.SetWritingSystem(Platform::CurrentWritingSystem());
    if (fonts_.FaceChanges() == faceChanges_) return;
    faceChanges_ = fonts_.FaceChanges();
    FreeCache();
}

// Works in three passes: mark the tokens that must not be parted, place them line by line, then
// stack the lines and align them. Without tokens or a usable font the result is empty with size 0,
// for which Render returns null.
TextLayout TextRenderer::Layout(const TextBlock& block) {
    FollowWritingSystem();
    TextLayout layout;
    const std::vector<Token> tokens = Tokenize(block.runs, fonts_);
    // A negative wrap width counts as 0, which means no wrapping.
    const float wrap = static_cast<float>(std::max(0, block.wrapWidth));

    // Line metrics grow with the tallest run on the line.
    struct Metrics {
        float ascent = 0;
        float descent = 0;
        float skip = 0;
    };
    auto metricsOf = [&](size_t run, int face = 0) {
        Metrics m;
        if (TTF_Font* f = fonts_.Font(block.runs[run].size, face)) {
            m.ascent = static_cast<float>(TTF_FontAscent(f));
            // SDL_ttf gives the descent as a negative number below the baseline; it is turned
            // positive so that it can be added to the ascent.
            m.descent = static_cast<float>(-TTF_FontDescent(f));
            m.skip = static_cast<float>(TTF_FontLineSkip(f));
        }
        return m;
    };
    Metrics line;
    float x = 0;
    float right = 0;  // end of the line's last non-space piece
    // Consecutive pieces of one run and face are drawn as one string (see Render): their
    // places are measured on that string, not added up piece by piece, whose rounded widths
    // fall short of it by up to a pixel a piece (and the picture would cut the last glyph).
    struct Group {
        size_t run = 0;
        size_t begin = 0;
        size_t end = 0;
        int face = 0;
        float left = 0;
        bool open = false;
    } group;
    // The metrics start from the run's main face, so a line without any piece still has a height:
    // "a\n\nb" makes three lines, the middle one empty but as tall as its font asks.
    auto startLine = [&](size_t run) {
        layout.lines.push_back({});
        line = metricsOf(run);
        x = 0;
        right = 0;
        group.open = false;
    };
    auto finishLine = [&]() {
        // Runs only once the line is complete, because a later, taller piece can still move the
        // baseline. With a skip of 32, a fallback face that raises ascent and descent to 25 and 7
        // leaves the height at 32; only a larger sum makes the line taller.
        TextLayout::Line& l = layout.lines.back();
        l.baseline = line.ascent;
        l.height = std::max(line.skip, line.ascent + line.descent);
        l.width = right;  // trailing spaces do not count for alignment
    };
    // The bytes must follow on directly, so a dropped space or a carriage return starts a new
    // group. These conditions mirror the grouping in Render; if they differ, measured and drawn
    // places drift apart.
    auto joins = [&](size_t run, size_t begin, int face) {
        return group.open && group.run == run && group.end == begin && group.face == face;
    };
    // Where a piece would end on the current line.
    // (A string longer than any line a box holds is added up: measuring it whole at every
    // piece would cost the square of its length.)
    constexpr size_t kMeasuredWhole = 512;
    auto endOf = [&](size_t run, size_t begin, size_t end, float w, int face) {
        // For a group at 10 holding a piece 20 wide, a second piece of 20 would end at 50 when
        // added up; if both measure 41 as one string, it ends at 51.
        if (!joins(run, begin, face) || end - group.begin > kMeasuredWhole) return x + w;
        TTF_Font* font = fonts_.Font(block.runs[run].size, face);
        return group.left +
               (font ? TextWidth(font, block.runs[run].text.substr(group.begin, end - group.begin))
                     : 0.0f);
    };
    auto place = [&](size_t run, size_t begin, size_t end, size_t offset, bool space, float w,
                     int face) {
        const Metrics m = metricsOf(run, face);
        line.ascent = std::max(line.ascent, m.ascent);
        line.descent = std::max(line.descent, m.descent);
        // Line spacing stays that of the main face: a fallback glyph does not push lines apart.
        if (face == 0) line.skip = std::max(line.skip, m.skip);
        // Has to come before the group is changed, since endOf compares `begin` with the group's
        // old end.
        const float ends = endOf(run, begin, end, w, face);
        if (!joins(run, begin, face)) group = {run, begin, end, face, x, true};
        group.end = end;
        // The width is the distance to the measured end rather than the piece's own width, so
        // neighbouring pieces meet without gaps or overlaps for CharIndexAt.
        layout.pieces.push_back({run, begin, end, offset, x, ends - x,
                                 static_cast<int>(layout.lines.size()) - 1, space, face});
        x = ends;
        // After "ab " with widths 20 and 5, x is 25 but `right` stays 20. A following word moves
        // `right` past the space, so inner spaces do count.
        if (!space) right = x;
    };

    if (tokens.empty() || !fonts_.Ok()) return layout;
    // A token that must stay on the line of the one before it (no break between them).
    std::vector<bool> glued(tokens.size(), false);
    auto inkOf = [](const Token& t) { return t.kind == Token::Word || t.kind == Token::Wide; };
    for (size_t k = 1; k < tokens.size(); ++k) {
        const Token& a = tokens[k - 1];
        const Token& b = tokens[k];
        // Comparing joined offsets lets the rule hold across two runs, as when a comma has a
        // colour of its own, while a skipped carriage return between the tokens ends it.
        if (!inkOf(a) || !inkOf(b) || b.offset != a.offset + (a.end - a.begin)) continue;
        char32_t first = 0;
        DecodeUtf8(block.runs[b.run].text, b.begin, first);
        glued[k] = NeverStartsALine(first) ||
                   NeverEndsALine(LastCodePoint(block.runs[a.run].text, a.begin, a.end));
    }
    // The width the tokens glued after `k` add to it.
    auto gluedWidth = [&](size_t k) {
        float extra = 0;
        for (size_t j = k + 1; j < tokens.size() && glued[j]; ++j) {
            const Token& g = tokens[j];
            if (TTF_Font* f = fonts_.Font(block.runs[g.run].size, g.face)) {
                extra += TextWidth(f, block.runs[g.run].text.substr(g.begin, g.end - g.begin));
            }
        }
        return extra;
    };
    startLine(tokens.front().run);
    for (size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        TTF_Font* font = fonts_.Font(block.runs[t.run].size, t.face);
        // One missing font gives up the whole layout, rather than returning a text with holes in
        // it.
        if (!font) return TextLayout{};
        const std::string& text = block.runs[t.run].text;
        if (t.kind == Token::Newline) {
            finishLine();
            startLine(t.run);
            continue;
        }
        const std::string piece = text.substr(t.begin, t.end - t.begin);
        const float w = TextWidth(font, piece);
        if (t.kind == Token::Space) {
            // Spaces where a wrapped line begins are dropped.
            if (x == 0 && layout.lines.size() > 1 && wrap > 0) continue;
            // Spaces are not tested against the wrap width; they may hang over the edge, and the
            // next word then moves down.
            place(t.run, t.begin, t.end, t.offset, true, w, t.face);
            continue;
        }
        // The test for x > 0 lets a token too wide for any line be placed at the start of one,
        // instead of leaving an empty line before it.
        if (wrap > 0 && x > 0 && !glued[k] &&
            endOf(t.run, t.begin, t.end, w, t.face) + gluedWidth(k) > wrap) {
            finishLine();
            startLine(t.run);
        }
        if (wrap > 0 && w > wrap && t.kind == Token::Word) {
            // A word longer than the whole width breaks between its characters.
            size_t i = t.begin;
            while (i < t.end) {
                char32_t cp = 0;
                const size_t len = DecodeUtf8(text, i, cp);
                const float cw = TextWidth(font, text.substr(i, len));
                // Each line takes at least one character, however narrow the wrap is. With a wrap
                // of 50 and characters of 20, "abcde" becomes "ab", "cd" and "e".
                if (x > 0 && endOf(t.run, i, i + len, cw, t.face) > wrap) {
                    finishLine();
                    startLine(t.run);
                }
                place(t.run, i, i + len, t.offset + (i - t.begin), false, cw, t.face);
                i += len;
            }
            continue;
        }
        place(t.run, t.begin, t.end, t.offset, false, w, t.face);
    }
    finishLine();

    float widest = 0;
    float top = 0;
    for (TextLayout::Line& l : layout.lines) {
        l.top = top;
        top += l.height;
        widest = std::max(widest, l.width);
    }
    // With wrapping the picture is as wide as the wrap width even if the text is narrower, so
    // lines align within that width; without it they align to the widest line.
    const float boxWidth = wrap > 0 ? wrap : widest;
    for (TextLayout::Line& l : layout.lines) {
        // Can be negative when a single character is wider than the wrap. The centred offset is
        // floored to a whole pixel: a room of 25 gives 12.
        const float room = boxWidth - l.width;
        l.left = block.align == TextAlign::Left     ? 0
                 : block.align == TextAlign::Center ? std::floor(room / 2)
                                                    : room;
    }
    // Rounded up so that a fraction of a pixel does not cut off the last column or row.
    layout.width = static_cast<int>(std::ceil(boxWidth));
    layout.height = static_cast<int>(std::ceil(top));
    return layout;
}

// The caller owns the returned texture; Find stores it in the cache entry, whose removal destroys
// it.
SDL_Texture* TextRenderer::Render(const TextBlock& block, const TextLayout& layout) {
    if (layout.width <= 0 || layout.height <= 0) return nullptr;
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas) {
        LogError(std::string("text cannot be drawn: ") + SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));

    // Consecutive pieces of one run on one line are drawn in one go.
    size_t i = 0;
    const auto& pieces = layout.pieces;
    while (i < pieces.size()) {
        size_t j = i + 1;
        // The same conditions as `joins` in Layout, plus the line, since a long word broken
        // between characters continues byte for byte on the next line.
        while (j < pieces.size() && pieces[j].run == pieces[i].run &&
               pieces[j].line == pieces[i].line && pieces[j].face == pieces[i].face &&
               pieces[j].begin == pieces[j - 1].end) {
            ++j;
        }
        // Leading and trailing spaces draw nothing.
        size_t first = i;
        size_t last = j;
        while (first < last && pieces[first].space) ++first;
        while (last > first && pieces[last - 1].space) --last;
        if (first < last) {
            const TextLayout::Piece& p = pieces[first];
            const TextRun& run = block.runs[p.run];
            TTF_Font* font = fonts_.Font(run.size, p.face);
            SDL_Color color = run.color.value_or(block.color);
            // Draw applies the block's alpha to the whole texture, so painting it in here would
            // count it twice: 128 would come out near 64. A run's own colour keeps its alpha,
            // which Draw then multiplies by the block's.
            if (!run.color) color.a = 255;
            const std::string text = run.text.substr(p.begin, pieces[last - 1].end - p.begin);
            if (SDL_Surface* s =
                    font ? TTF_RenderUTF8_Blended(font, text.c_str(), color) : nullptr) {
                const TextLayout::Line& l = layout.lines[p.line];
                // Fonts of different sizes share the line's baseline: on a line with ascent 30, a
                // font with ascent 20 starts 10 pixels lower.
                SDL_Rect dst{
                    static_cast<int>(std::lround(l.left + p.x)),
                    static_cast<int>(std::lround(l.top + l.baseline - TTF_FontAscent(font))), s->w,
                    s->h};
                // Copies the glyph pixels with their alpha. Blending them onto the transparent
                // black canvas would darken the soft edges, which are blended again when the
                // texture is drawn.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(s, nullptr, canvas, &dst);
                SDL_FreeSurface(s);
            }
        }
        i = j;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    SDL_FreeSurface(canvas);
    if (!texture) {
        LogError(std::string("text cannot become a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++renders_;
    return texture;
}

// The writing system is followed before the lookup, since a change of face empties the cache. The
// map keeps its elements in place as it grows, so the returned reference survives later insertions
// and ends only when the entry is erased.
TextRenderer::Entry& TextRenderer::Find(const TextBlock& block, bool render) {
    FollowWritingSystem();
    auto it = cache_.find(block);
    if (it == cache_.end()) {
        Entry entry;
        entry.layout = Layout(block);
        entry.image.width = entry.layout.width;
        entry.image.height = entry.layout.height;
        it = cache_.emplace(block, std::move(entry)).first;
    }
    Entry& entry = it->second;
    // Rendered when first drawn: a text measured only (to see whether it fits) costs no
    // picture.
    if (render && !entry.rendered) {
        entry.image.texture = Render(block, entry.layout);
        // Set even when Render returned null, so an empty or failing text is not tried again every
        // frame while its entry lives.
        entry.rendered = true;
        // The sink hears a text once per cache entry; one that was freed and is drawn again later
        // is reported again.
        if (recordDrawn_) {
            std::string words;
            for (const TextRun& run : block.runs) words += run.text;
            recordDrawn_(words);
        }
    }
    // Measuring counts as use as well, so a text that is only laid out keeps its entry.
    entry.lastUsed = frame_;
    return entry;
}

const TextImage& TextRenderer::Get(const TextBlock& block) {
    return Find(block, true).image;
}

const TextImage& TextRenderer::Get(const TextBlock& block, Held& held) {
    Entry& entry = Find(block, true);
    // The generation is read after Find, which may have flushed the cache and raised it.
    held = {&entry, generation_};
    return entry.image;
}

// Follows the writing system first, so a change of face raises the generation before it is
// compared. Freeing any entry turns all held ones stale; the caller then has to go back to Get.
const TextImage* TextRenderer::Reuse(const Held& held) {
    FollowWritingSystem();
    if (!held.entry || held.generation != generation_) return nullptr;
    // Reached only when the generation matches, which means nothing has been freed since Get
    // stored this pointer to an Entry.
    auto* entry = static_cast<Entry*>(const_cast<void*>(held.entry));
    entry->lastUsed = frame_;
    return &entry->image;
}

const TextLayout& TextRenderer::LayoutOf(const TextBlock& block) {
    return Find(block, false).layout;
}

// The texture is drawn at its own size and only moved inside the box: a picture 120 wide centred
// in a box of 200 starts 40 in. When the wrap width equals the box width this shift is 0, and the
// offsets inside the layout do the aligning.
void TextRenderer::Draw(const TextBlock& block, const SDL_FRect& box, TextVerticalAlign vertical,
                        float opacity) {
    const TextImage& image = Get(block);
    if (!image.texture) return;
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    SDL_FRect dst{box.x, box.y, w, h};
    if (block.align == TextAlign::Center) dst.x = box.x + (box.w - w) / 2;
    if (block.align == TextAlign::Right) dst.x = box.x + box.w - w;
    if (vertical == TextVerticalAlign::Middle) dst.y = box.y + (box.h - h) / 2;
    if (vertical == TextVerticalAlign::Bottom) dst.y = box.y + box.h - h;
    // Clamped because an opacity outside 0 to 1 would not fit the byte: alpha 200 at opacity 2
    // gives 400 and is held at 255.
    const float alpha = std::clamp(block.color.a * opacity, 0.0f, 255.0f);
    // The colours are already in the pixels, and the texture is shared with callers of Get, so a
    // tint left on it is reset.
    SDL_SetTextureColorMod(image.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(image.texture, static_cast<Uint8>(std::lround(alpha)));
    SDL_RenderCopyF(renderer_, image.texture, nullptr, &dst);
}

// Looks for the piece under the point, then for the character within it. Both ranges exclude their
// far edge, so a point on a border belongs to the next piece. Spaces that were placed can be hit
// too.
int TextRenderer::CharIndexAt(const TextBlock& block, SDL_FPoint point) {
    const Entry& entry = Find(block, false);
    const TextLayout& layout = entry.layout;
    for (const TextLayout::Piece& p : layout.pieces) {
        const TextLayout::Line& l = layout.lines[p.line];
        if (point.y < l.top || point.y >= l.top + l.height) continue;
        const float left = l.left + p.x;
        if (point.x < left || point.x >= left + p.width) continue;
        // Inside the piece: find the character by the widths of its prefixes.
        const TextRun& run = block.runs[p.run];
        TTF_Font* font = fonts_.Font(run.size, p.face);
        if (!font) return -1;
        size_t i = p.begin;
        while (i < p.end) {
            char32_t cp = 0;
            const size_t len = DecodeUtf8(run.text, i, cp);
            const float right = left + TextWidth(font, run.text.substr(p.begin, i + len - p.begin));
            // The piece's width comes from the whole drawn string and can differ slightly from its
            // prefixes' widths, so the last character takes whatever remains.
            if (point.x < right || i + len >= p.end) {
                return static_cast<int>(p.offset + (i - p.begin));
            }
            i += len;
        }
    }
    return -1;
}

// An entry goes 91 to 120 frames after its last use, depending on where the sweep falls: last used
// at frame 29 it goes at 120, and so does one last used at frame 0, since at 90 its age is not yet
// above the limit. Pointers and references from earlier calls may be gone afterwards.
void TextRenderer::EndFrame() {
    ++frame_;
    if (frame_ % kSweepFrames != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
            it = cache_.erase(it);
            // Tells Reuse that a held pointer may now lead to an erased entry.
            ++generation_;
        } else {
            ++it;
        }
    }
}

}  // namespace zorbel
