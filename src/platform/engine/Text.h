#pragma once
// Text: a UTF-8 string drawn in the object's rectangle with a font size, colour and
// alignment. With richText on, <size=N>...</size> tags (nested allowed) split the text
// into runs of different sizes; a tag without its partner is shown as written and
// logged once when the text is set.
//
// Glyph metrics come from the renderer: it installs a layout hook that maps a point in
// the text's rectangle to a character. Without one (headless), a monospace stand-in
// is used: each code point is fontSize/2 wide (fontSize for non-ASCII), lines are
// fontSize high, start at the upper-left corner and wrap at the rectangle's width.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Graphic.h"

namespace zorbel::engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextRun {
    std::string text;
    int fontSize = 0;  // 0: the element's own fontSize
    bool operator==(const TextRun&) const = default;
};

class Text : public Graphic {
public:
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    // With this on, a text that does not fit its rectangle (wrapped to its width) is drawn at
    // the largest size, down to resizeTextMinSize, at which it does; tagged runs shrink in
    // proportion. Below the minimum it stays at the minimum and overflows.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 16;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // The runs to draw, tags removed.
    const std::vector<TextRun>& runs() const { return runs_; }
    // The visible characters (tags removed).
    std::string PlainText() const;

    // While set, `text` (plain, no tags) is drawn in place of text(): a number counting up
    // to the value the element already holds. The next SetText clears it.
    void SetDrawnText(std::string text);
    void ClearDrawnText();
    bool HasDrawnText() const { return drawn_; }
    // What the renderer draws: the drawn text's run while one is set, else runs().
    const std::vector<TextRun>& drawnRuns() const { return drawn_ ? drawnRuns_ : runs_; }

    // A number that changes whenever the runs drawn may have (a new text, drawn text set or
    // cleared) and that no other text object has had: a drawer may keep what it made of
    // the runs while it holds. A copy gets a number of its own.
    uint64_t revision() const { return revision_.value(); }

    // Byte offset in text() of the byte at `plainOffset` in the runs joined (tags removed);
    // text().size() past the end.
    size_t RawOffset(size_t plainOffset) const;

    // Splits rich text into runs; `wellFormed` (optional) reports unpaired tags and
    // `rawOffsets` (optional) receives, for every byte of the runs joined, its offset in `text`.
    static std::vector<TextRun> ParseRichText(std::string_view text, bool* wellFormed = nullptr,
                                              std::vector<uint32_t>* rawOffsets = nullptr);

    // Maps a point, relative to the rectangle's upper-left corner with y growing
    // downwards, to the byte offset in text() of the character there, or -1.
    using LayoutHook = std::function<int(const Text&, Vector2 fromTopLeft)>;
    static void SetLayoutHook(LayoutHook hook);
    // The size the text needs, in layout units, laid out at its own sizes and wrapped to
    // `width` (0: lines break only at line feeds): the renderer's metrics when it installed a
    // measure hook, else the monospace stand-in.
    Vector2 PreferredSize(float width) const;
    using MeasureHook = std::function<Vector2(const Text&, float width)>;
    static void SetMeasureHook(MeasureHook hook);
    // Byte offset in text() of the character under a world point, or -1.
    int CharacterIndexAt(Vector2 worldPoint) const;

protected:
    // After every SetText.
    virtual void OnTextChanged() {}

private:
    class Revision {
    public:
        Revision() : value_(Next()) {}
        Revision(const Revision&) : value_(Next()) {}
        Revision& operator=(const Revision&) {
            value_ = Next();
            return *this;
        }
        void Bump() { value_ = Next(); }
        uint64_t value() const { return value_; }

    private:
        static uint64_t Next();
        uint64_t value_;
    };
    Revision revision_;
    std::string text_;
    std::vector<TextRun> runs_;
    // Empty while runs joined and text() are the same bytes.
    std::vector<uint32_t> rawOffsets_;
    bool drawn_ = false;
    std::vector<TextRun> drawnRuns_;
};

}  // namespace zorbel::engine
