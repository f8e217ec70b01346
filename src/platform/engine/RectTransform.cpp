/*
 * Works out a layout rectangle from its anchors and its parent's rectangle, and carries corners
 * and points between local and world space. Nothing is cached: size() asks ParentRect(), which
 * calls the parent's rect() and so its size(), until an object without a parent rectangle ends the
 * chain. A change to a parent therefore shows at the next call.
 */
#include "platform/engine/RectTransform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace zorbel::engine {

Rect RectTransform::ParentRect() const {
    const GameObject* owner = gameObject();
    if (!owner || !owner->parent() || !owner->parent()->rectTransform()) return {};
    return owner->parent()->rectTransform()->rect();
}

// With a parent 200 wide, anchors 0.25 to 0.75 and sizeDelta 20, the width is 200 * 0.5 + 20 =
// 120.
Vector2 RectTransform::size() const {
    const Rect parent = ParentRect();
    return {parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// Set the anchors first, as changing them later changes the size again. A negative sizeDelta is
// normal: 80 wanted where the anchors span 100 stores -20.
void RectTransform::SetSize(Vector2 wanted) {
    const Rect parent = ParentRect();
    sizeDelta = {wanted.x - parent.width * (anchorMax.x - anchorMin.x),
                 wanted.y - parent.height * (anchorMax.y - anchorMin.y)};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    return {parent.x + parent.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
            parent.y + parent.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    const Rect r = rect();
    const Vector3 local[4] = {{r.x, r.y, 0},
                              {r.x, r.y + r.height, 0},
                              {r.x + r.width, r.y + r.height, 0},
                              {r.x + r.width, r.y, 0}};
    std::array<Vector2, 4> out;
    for (int i = 0; i < 4; ++i) {
        const Vector3 w = gameObject() ? gameObject()->TransformPoint(local[i]) : local[i];
        out[i] = {w.x, w.y};
    }
    return out;
}

Rect RectTransform::WorldRect() const {
    const auto c = WorldCorners();
    // Starts from a real corner, since starting from zero would stretch the bounds to the world
    // origin.
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    if (!gameObject()) return false;
    const Vector3 local = gameObject()->InverseTransformPoint({point.x, point.y, 0});
    return rect().Contains({local.x, local.y});
}

}  // namespace zorbel::engine
