#pragma once
// RectTransform: the layout rectangle of a UI object, placed against the parent's
// rectangle (a parent without one counts as a zero-size rectangle at its origin).
//
// - size = parent size * (anchorMax - anchorMin) + sizeDelta
// - the anchor reference point, in the parent's local space, is
//   parentRect.min + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
//   local position (x, y) = reference point + anchoredPosition
// - the local rectangle is (-pivot * size, size), so the pivot sits at the object's
//   position.
// Layout space has y growing upwards. World rectangles are in the same units.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace zorbel::engine {

class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector2 size() const;
    // The rectangle in the object's own local space.
    Rect rect() const;
    // Sets sizeDelta so that the size becomes `size` with the current anchors.
    void SetSize(Vector2 size);
    // Anchors and pivot together (e.g. stretch: SetAnchors({0,0},{1,1})).
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> WorldCorners() const;
    // Axis-aligned bounds of the corners (exact without rotation).
    Rect WorldRect() const;
    // Whether a world point falls inside the rectangle (rotation and scale respected).
    bool ContainsWorldPoint(Vector2 point) const;

private:
    friend class GameObject;
    // Parent's local rectangle and the anchor reference point in the parent's space.
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
};

}  // namespace zorbel::engine
