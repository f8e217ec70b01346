#include "platform/engine/Placement.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace zorbel::engine {

Placement Placement::Of(const GameObject& object) {
    Placement p;
    p.position = object.position();
    p.rotation = object.eulerAngles().z;
    p.scale = object.lossyScale();
    if (const RectTransform* rt = object.rectTransform()) {
        p.rect = rt->rect();
        p.hasRect = true;
    }
    return p;
}

// Call this on the placement of the child's own parent; the result is relative to whatever
// placement it is called on.
Placement Placement::Child(const GameObject& child) const {
    Placement c;
    const RectTransform* rt = child.rectTransform();
    // With a rectangle x and y are worked out below, so the local depth is enough here.
    Vector3 local = rt ? Vector3{0, 0, child.localZ()} : child.localPosition();
    if (rt) {
        // RectTransform's rules, with the parent's rectangle at hand instead of looked up.
        const Rect parent = hasRect ? rect : Rect{};
        // Stretched anchors 0 to 1 in a parent 400 wide with sizeDelta -20 give 380. A parent
        // without a rectangle counts as zero-sized, leaving sizeDelta alone.
        const Vector2 size{parent.width * (rt->anchorMax.x - rt->anchorMin.x) + rt->sizeDelta.x,
                           parent.height * (rt->anchorMax.y - rt->anchorMin.y) + rt->sizeDelta.y};
        const Vector2 ref{
            parent.x + parent.width *
                           (rt->anchorMin.x + (rt->anchorMax.x - rt->anchorMin.x) * rt->pivot.x),
            parent.y + parent.height *
                           (rt->anchorMin.y + (rt->anchorMax.y - rt->anchorMin.y) * rt->pivot.y)};
        local.x = ref.x + rt->anchoredPosition.x;
        local.y = ref.y + rt->anchoredPosition.y;
        // Local coordinates start at the pivot: width 380 with pivot 0.5 puts the left edge at
        // -190.
        c.rect = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
        c.hasRect = true;
    }
    // Scale comes before rotation: local (10, 0) under scale 2 and 90 degrees becomes (20, 0),
    // then (0, 20).
    const Vector2 turned = Rotate({local.x * scale.x, local.y * scale.y}, rotation);
    c.position = {position.x + turned.x, position.y + turned.y, position.z + local.z * scale.z};
    const Vector3 euler = child.localEulerAngles();
    c.rotation = rotation + euler.z;
    const Vector3 own = child.localScale();
    c.scale = {scale.x * own.x, scale.y * own.y, scale.z * own.z};
    return c;
}

std::array<Vector2, 4> Placement::Corners() const {
    const Rect& r = rect;
    // Order: lower-left, upper-left, upper-right, lower-right, before any rotation or mirroring by
    // scale.
    const Vector2 local[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    std::array<Vector2, 4> out;
    for (int i = 0; i < 4; ++i) {
        const Vector2 turned = Rotate({local[i].x * scale.x, local[i].y * scale.y}, rotation);
        out[i] = {position.x + turned.x, position.y + turned.y};
    }
    return out;
}

}  // namespace zorbel::engine
