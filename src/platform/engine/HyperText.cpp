/*
 * Keeps the clickable ranges of a text and sends a click to the callback of the range under it. A
 * click is turned into a character index, which RangeAt looks up in the list.
 */
#include "platform/engine/HyperText.h"

#include "platform/Log.h"
#include "platform/engine/GameObject.h"

namespace zorbel::engine {

bool HyperText::AddClickableRange(size_t start, size_t length, Color color,
                                  std::function<void(const std::string&)> onClick) {
    // Subtracting start from the size, once start is known to be smaller, avoids the overflow that
    // start + length could have.
    if (length == 0 || start >= text().size() || length > text().size() - start) {
        LogError("clickable range " + std::to_string(start) + "+" + std::to_string(length) +
                 " is outside the text of '" +
                 (gameObject() ? gameObject()->name() : std::string("?")) + "'; ignored");
        return false;
    }
    ranges_.push_back({start, length, color, std::move(onClick)});
    return true;
}

void HyperText::RebuildClickableRanges() {
    ranges_.clear();
    AddListeners();
}

const ClickableRange* HyperText::RangeAt(Vector2 worldPoint) const {
    const int index = CharacterIndexAt(worldPoint);
    if (index < 0) return nullptr;
    const size_t at = static_cast<size_t>(index);
    // The end is exclusive, and where ranges overlap the one added first wins.
    for (const auto& r : ranges_) {
        if (at >= r.start && at < r.start + r.length) return &r;
    }
    return nullptr;
}

void HyperText::OnPointerClick(PointerEventData& data) {
    const ClickableRange* range = RangeAt(data.position);
    if (!range || !range->onClick) return;
    // Copy first: the callback may change the text and so the ranges.
    auto fn = range->onClick;
    // The argument is built before the callback starts, so range is not read after the list may
    // have changed.
    fn(text().substr(range->start, range->length));
}

}  // namespace zorbel::engine
