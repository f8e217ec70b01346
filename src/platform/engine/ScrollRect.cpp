/*
 * Moves a content rectangle inside a view by changing its anchoredPosition. Measure brings both
 * rectangles into the view's local space, and Clamp uses that to push the content back within
 * bounds. Drag and wheel input both end in ScrollBy, which moves and then clamps, and the
 * normalized position is worked out from the same bounds.
 */
#include "platform/engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace zorbel::engine {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

// Returns false, leaving b untouched, when there is no view or no content.
bool ScrollRect::Measure(Bounds& b) const {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (!view || !c) return false;
    const Rect r = view->rect();
    b.viewMin = {r.x, r.y};
    b.viewMax = {r.x + r.width, r.y + r.height};
    bool first = true;
    for (Vector2 corner : c->WorldCorners()) {
        const Vector3 p = view->gameObject()->InverseTransformPoint({corner.x, corner.y, 0});
        // The first corner seeds both bounds; starting from (0, 0) would wrongly stretch them to
        // the view's origin.
        if (first) {
            b.contentMin = b.contentMax = {p.x, p.y};
            first = false;
        }
        b.contentMin = {std::min(b.contentMin.x, p.x), std::min(b.contentMin.y, p.y)};
        b.contentMax = {std::max(b.contentMax.x, p.x), std::max(b.contentMax.y, p.y)};
    }
    return true;
}

namespace {
// How far the content must move along one axis to sit inside the view.
float Offset(float viewMin, float viewMax, float contentMin, float contentMax, bool pinToMax) {
    // Content that fits is pinned to one edge: 20..80 in a view of 0..100 moves by +20 with
    // pinToMax, by -20 without. Larger content moves only to close a gap, so -150..80 moves by
    // +20.
    if (contentMax - contentMin <= viewMax - viewMin) {
        return pinToMax ? viewMax - contentMax : viewMin - contentMin;
    }
    if (contentMax < viewMax) return viewMax - contentMax;
    if (contentMin > viewMin) return viewMin - contentMin;
    return 0.0f;
}
}  // namespace

void ScrollRect::Clamp() {
    Bounds b;
    if (!Measure(b)) return;
    RectTransform* c = content.Get();
    if (horizontal) {
        c->anchoredPosition.x +=
            Offset(b.viewMin.x, b.viewMax.x, b.contentMin.x, b.contentMax.x, false);
    }
    if (vertical) {
        // y grows upwards, so pinning to the maximum keeps short content at the top.
        c->anchoredPosition.y +=
            Offset(b.viewMin.y, b.viewMax.y, b.contentMin.y, b.contentMax.y, true);
    }
}

void ScrollRect::ScrollBy(Vector2 delta) {
    RectTransform* c = content.Get();
    // A NaN or infinity added to the position could not be removed by later moves, so the whole
    // step is dropped.
    if (!c || !std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
    if (horizontal) c->anchoredPosition.x += delta.x;
    if (vertical) c->anchoredPosition.y += delta.y;
    Clamp();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    const GameObject* parent = c && c->gameObject() ? c->gameObject()->parent() : nullptr;
    if (!parent) {
        ScrollBy(data.delta);
        return;
    }
    // Converting both end points and subtracting cancels the parent's position and leaves its
    // scale: under a parent at half scale, a world move of 10 becomes 20.
    const Vector3 to = parent->InverseTransformPoint({data.position.x, data.position.y, 0});
    const Vector2 from2 = data.position - data.delta;
    const Vector3 from = parent->InverseTransformPoint({from2.x, from2.y, 0});
    ScrollBy({to.x - from.x, to.y - from.y});
}

void ScrollRect::OnScroll(PointerEventData& data) {
    // Wheel up shows what is above: the content moves down.
    ScrollBy({data.scrollDelta.x * scrollSensitivity, -data.scrollDelta.y * scrollSensitivity});
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds b;
    if (!Measure(b)) return 1.0f;
    // Slack is the height that does not fit. For a view of 0..100 and content of -150..150 it is
    // 200; the content's top is 50 above the view's, giving 1 - 50 / 200 = 0.75.
    const float slack = (b.contentMax.y - b.contentMin.y) - (b.viewMax.y - b.viewMin.y);
    if (slack <= 0) return 1.0f;
    return std::clamp(1.0f - (b.contentMax.y - b.viewMax.y) / slack, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    Bounds b;
    if (!Measure(b) || !std::isfinite(value)) return;
    const float slack = (b.contentMax.y - b.contentMin.y) - (b.viewMax.y - b.viewMin.y);
    if (slack <= 0) return;
    const float wantedTopAbove = (1.0f - std::clamp(value, 0.0f, 1.0f)) * slack;
    // Adds the difference between the wanted and the current overhang at the top. In that example
    // a value of 0.25 wants 150 and has 50, so the content rises by 100.
    content->anchoredPosition.y += wantedTopAbove - (b.contentMax.y - b.viewMax.y);
    Clamp();
}

}  // namespace zorbel::engine
