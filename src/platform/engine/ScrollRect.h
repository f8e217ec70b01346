#pragma once
// ScrollRect: a scrolling list. Dragging inside it, or the wheel over it, moves
// `content` within `viewport` (its own rectangle when no viewport is set), clamped so
// the content never leaves the view: content shorter than the view stays at the top.
// Only the enabled axes move (vertical by default). No inertia.
#include "platform/engine/Component.h"
#include "platform/engine/PointerEvents.h"
#include "platform/engine/Ref.h"

namespace zorbel::engine {

class RectTransform;

class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    // Layout units per wheel step.
    float scrollSensitivity = 30.0f;

    // Moves the content by `delta` layout units, then clamps.
    void ScrollBy(Vector2 delta);
    // 1 at the top, 0 at the bottom (1 when everything fits).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    void Clamp();

    // The content follows the pointer: the drag's world movement is taken into the content's
    // own units (a canvas fitted into a short screen is scaled down).
    void OnDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate(float) override { Clamp(); }

private:
    struct Bounds {
        Vector2 viewMin, viewMax, contentMin, contentMax;
    };
    bool Measure(Bounds& out) const;
    RectTransform* View() const;
};

}  // namespace zorbel::engine
