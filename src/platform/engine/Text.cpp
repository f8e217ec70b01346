/*
 * Turns a string with size tags into runs, measures it and finds which byte lies under a point.
 * SetText rebuilds the runs through ParseRichText, along with a table that leads from visible
 * bytes back to bytes of the tagged string. Measuring and hit testing go to hooks shared by all
 * Text objects, or to a fixed-width layout while no hook is set. Drawn text lives beside the real
 * text and leaves it untouched.
 */
#include "platform/engine/Text.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace zorbel::engine {

namespace {
// A function-local static is built on first use, so a hook can be installed from another file's
// static initialiser. An empty hook tests false, which selects the monospace layout.
Text::LayoutHook& Hook() {
    static Text::LayoutHook hook;
    return hook;
}

Text::MeasureHook& Measure() {
    static Text::MeasureHook hook;
    return hook;
}

// The byte range is half-open, [begin, end), in the source string. The pairing pass sets
// `matched`, and only on tags.
struct Token {
    enum Kind { Plain, Open, Close } kind;
    size_t begin, end;
    int size = 0;
    bool matched = false;
};

// Length of the UTF-8 sequence starting with byte `c` (1 for stray bytes).
size_t SequenceLength(unsigned char c) {
    if (c >= 0xF0 && c <= 0xF7) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

// Monospace stand-in for headless runs.
int MonospaceIndex(const Text& text, Vector2 p) {
    if (p.x < 0 || p.y < 0) return -1;
    const float size = static_cast<float>(text.fontSize > 0 ? text.fontSize : 1);
    const RectTransform* rect = text.rectTransform();
    const float width = rect ? rect->rect().width : 0.0f;
    const std::string& s = text.text();
    float x = 0, y = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The clamp keeps a sequence cut short by the end of the string from carrying i past
        // s.size().
        const size_t len = std::min(SequenceLength(c), s.size() - i);
        if (c == '\n') {
            x = 0;
            y += size;
            i += len;
            continue;
        }
        const float w = c < 0x80 ? size / 2 : size;
        // With x > 0 required, a character wider than the rectangle still gets a line of its own.
        // At fontSize 20 and width 35, three ASCII characters reach x = 30, and the fourth (30 +
        // 10 > 35) starts the line at y = 20.
        if (width > 0 && x > 0 && x + w > width) {
            x = 0;
            y += size;
        }
        // Cells are half-open, so a point on a shared border belongs to the right or lower cell:
        // at fontSize 20, x = 10 falls on the second ASCII character.
        if (p.y >= y && p.y < y + size && p.x >= x && p.x < x + w) return static_cast<int>(i);
        x += w;
        i += len;
    }
    return -1;
}
}  // namespace

void Text::SetLayoutHook(LayoutHook hook) {
    Hook() = std::move(hook);
}

void Text::SetMeasureHook(MeasureHook hook) {
    Measure() = std::move(hook);
}

Vector2 Text::PreferredSize(float width) const {
    if (Measure()) return Measure()(*this, width);
    // The stand-in: as wide as MonospaceIndex lays it out, lines fontSize high.
    const float size = static_cast<float>(fontSize > 0 ? fontSize : 1);
    const std::string s = PlainText();
    if (s.empty()) return {0, 0};
    // Counting starts at one line and each line feed adds another, even a trailing one: "ab\n" at
    // fontSize 20 measures {20, 40}.
    float x = 0, widest = 0, lines = 1;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t len = std::min(SequenceLength(c), s.size() - i);
        i += len;
        if (c == '\n') {
            x = 0;
            ++lines;
            continue;
        }
        const float w = c < 0x80 ? size / 2 : size;
        if (width > 0 && x > 0 && x + w > width) {
            x = 0;
            ++lines;
        }
        x += w;
        widest = std::max(widest, x);
    }
    return {widest, lines * size};
}

// Works in three passes: cut the string into tokens, pair the tags, then emit runs. Pairing must
// finish first, because an opening tag is shown as text if no partner turns up later.
// "a<size=20>b</size>c" gives the runs a (0), b (20), c (0) and the raw offsets 0, 10, 18.
std::vector<TextRun> Text::ParseRichText(std::string_view s, bool* wellFormed,
                                         std::vector<uint32_t>* rawOffsets) {
    std::vector<Token> tokens;
    size_t plainStart = 0;
    auto flushPlain = [&](size_t upTo) {
        if (upTo > plainStart) tokens.push_back({Token::Plain, plainStart, upTo});
    };
    for (size_t i = 0; i < s.size();) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        if (s.substr(i, 7) == "</size>") {
            flushPlain(i);
            tokens.push_back({Token::Close, i, i + 7});
            i += 7;
            plainStart = i;
            continue;
        }
        if (s.substr(i, 6) == "<size=") {
            size_t j = i + 6;
            const bool quoted = j < s.size() && s[j] == '"';
            if (quoted) ++j;
            const size_t digits = j;
            while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
            if (quoted && j < s.size() && s[j] == '"') ++j;
            // An opening tag that fails this test stays part of the plain text and does not itself
            // count as unpaired, though its closing tag may then lack a partner.
            if (j > digits && j < s.size() && s[j] == '>' && j - digits <= 4) {
                flushPlain(i);
                Token open{Token::Open, i, j + 1};
                open.size = std::atoi(std::string(s.substr(digits, j - digits)).c_str());
                tokens.push_back(open);
                i = j + 1;
                plainStart = i;
                continue;
            }
        }
        ++i;
    }
    flushPlain(s.size());

    // A stack of token indices: a closing tag takes the nearest opening tag still waiting. In
    // "<size=20>a<size=30>b</size>" the inner tag is paired and the outer one is shown as written.
    std::vector<size_t> open;
    for (size_t t = 0; t < tokens.size(); ++t) {
        if (tokens[t].kind == Token::Open) open.push_back(t);
        if (tokens[t].kind == Token::Close && !open.empty()) {
            tokens[t].matched = tokens[open.back()].matched = true;
            open.pop_back();
        }
    }

    bool ok = true;
    std::vector<TextRun> runs;
    std::vector<int> sizes;
    if (rawOffsets) rawOffsets->clear();
    auto append = [&](std::string_view piece, size_t rawBegin) {
        if (rawOffsets) {
            for (size_t k = 0; k < piece.size(); ++k) {
                rawOffsets->push_back(static_cast<uint32_t>(rawBegin + k));
            }
        }
        const int size = sizes.empty() ? 0 : sizes.back();
        // Neighbouring pieces of one size join into a single run, so an unpaired tag merges with
        // the text around it.
        if (!runs.empty() && runs.back().fontSize == size) {
            runs.back().text += piece;
        } else {
            runs.push_back({std::string(piece), size});
        }
    };
    for (const Token& t : tokens) {
        const std::string_view piece = s.substr(t.begin, t.end - t.begin);
        if (t.kind == Token::Plain) {
            append(piece, t.begin);
        } else if (!t.matched) {
            ok = false;
            append(piece, t.begin);
        } else if (t.kind == Token::Open) {
            sizes.push_back(t.size);
        } else {
            // `sizes` cannot be empty here, since a matched closing tag always follows its matched
            // opening tag.
            sizes.pop_back();
        }
    }
    if (wellFormed) *wellFormed = ok;
    return runs;
}

uint64_t Text::Revision::Next() {
    // Atomic, so texts made on different threads still get distinct numbers. The first one handed
    // out is 1.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

void Text::SetText(std::string text) {
    ClearDrawnText();
    revision_.Bump();
    text_ = std::move(text);
    if (richText) {
        bool ok = true;
        runs_ = ParseRichText(text_, &ok, &rawOffsets_);
        // Equal lengths mean no tag was removed, so offsets map to themselves and the empty table
        // stands for that.
        if (rawOffsets_.size() == text_.size()) rawOffsets_.clear();
        if (!ok) {
            LogError("text on '" + (gameObject() ? gameObject()->name() : std::string("?")) +
                     "': unpaired <size> tag shown as written");
        }
    } else {
        rawOffsets_.clear();
        runs_.assign(1, TextRun{text_, 0});
        if (text_.empty()) runs_.clear();
    }
    // Comes last, so an override already sees the new text and runs.
    OnTextChanged();
}

void Text::SetDrawnText(std::string text) {
    revision_.Bump();
    drawn_ = true;
    drawnRuns_.clear();
    // An empty string leaves no run but keeps drawn_ set, so nothing is drawn instead of the real
    // text.
    if (!text.empty()) drawnRuns_.push_back(TextRun{std::move(text), 0});
}

void Text::ClearDrawnText() {
    // Clearing when nothing was set keeps the revision, so what a drawer kept stays valid.
    if (drawn_) revision_.Bump();
    drawn_ = false;
    drawnRuns_.clear();
}

size_t Text::RawOffset(size_t plainOffset) const {
    if (rawOffsets_.empty()) return std::min(plainOffset, text_.size());
    return plainOffset < rawOffsets_.size() ? rawOffsets_[plainOffset] : text_.size();
}

std::string Text::PlainText() const {
    std::string out;
    for (const auto& r : runs_) out += r.text;
    return out;
}

int Text::CharacterIndexAt(Vector2 worldPoint) const {
    const RectTransform* rect = rectTransform();
    if (!rect || !gameObject()) return -1;
    const Vector3 local = gameObject()->InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
    const Rect r = rect->rect();
    // Flips y from upwards to downwards, measured from the top edge. For a rectangle at (-50, -20)
    // sized 100 by 40, the local point (-40, 10) becomes (10, 10).
    const Vector2 fromTopLeft{local.x - r.x, r.y + r.height - local.y};
    if (fromTopLeft.x < 0 || fromTopLeft.y < 0 || fromTopLeft.x > r.width ||
        fromTopLeft.y > r.height) {
        return -1;
    }
    if (Hook()) return Hook()(*this, fromTopLeft);
    return MonospaceIndex(*this, fromTopLeft);
}

}  // namespace zorbel::engine
