#pragma once
// HyperText: a text whose character ranges can be made clickable, each with its own
// colour and callback (which receives the range's text). Ranges are byte offsets into
// text(). Whenever the ranges are rebuilt (on enable and after every SetText) they are
// cleared and AddListeners runs, so a derived class marks its phrases there.
// Renderers colour each range with its colour.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/PointerEvents.h"
#include "platform/engine/Text.h"

namespace zorbel::engine {

struct ClickableRange {
    size_t start = 0;
    size_t length = 0;
    Color color;
    std::function<void(const std::string&)> onClick;
};

class HyperText : public Text, public IPointerClickHandler {
public:
    // Refused with a log line when the range is empty or outside the text.
    bool AddClickableRange(size_t start, size_t length, Color color,
                           std::function<void(const std::string&)> onClick);
    void ClearClickableRanges() { ranges_.clear(); }
    const std::vector<ClickableRange>& clickableRanges() const { return ranges_; }
    void RebuildClickableRanges();
    // The range under a world point, or null.
    const ClickableRange* RangeAt(Vector2 worldPoint) const;

    void OnPointerClick(PointerEventData& data) override;

protected:
    virtual void AddListeners() {}
    // Derived classes that override these must call the base.
    void OnEnable() override { RebuildClickableRanges(); }
    void OnTextChanged() override { RebuildClickableRanges(); }

private:
    std::vector<ClickableRange> ranges_;
};

}  // namespace zorbel::engine
