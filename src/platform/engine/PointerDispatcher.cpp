#include "platform/engine/PointerDispatcher.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/RectMask2D.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"

namespace zorbel::engine {

namespace {
GameObject* HitInTree(GameObject* o, Vector2 p) {
    if (!o->activeInHierarchy()) return nullptr;
    if (auto* mask = o->GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled()) {
        if (!o->rectTransform() || !o->rectTransform()->ContainsWorldPoint(p)) return nullptr;
    }
    for (size_t i = o->childCount(); i-- > 0;) {
        if (GameObject* hit = HitInTree(o->child(i), p)) return hit;
    }
    RectTransform* rect = o->rectTransform();
    if (!rect) return nullptr;
    for (Graphic* g : o->GetComponents<Graphic>()) {
        if (g->raycastTarget && g->isActiveAndEnabled() && rect->ContainsWorldPoint(p)) return o;
    }
    return nullptr;
}

// The nearest object from `from` upwards with an enabled handler of type I.
template <class I>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent()) {
        for (size_t i = 0; i < o->componentCount(); ++i) {
            Component* c = o->component(i);
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c)) return o;
        }
    }
    return nullptr;
}

// Runs `call` on every enabled handler of type I on `o`.
template <class I, class F>
void Execute(GameObject* o, F&& call) {
    if (!o) return;
    std::vector<Ref<Component>> targets;
    for (size_t i = 0; i < o->componentCount(); ++i) {
        Component* c = o->component(i);
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c)) targets.emplace_back(c);
    }
    for (auto& ref : targets) {
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<I*>(c));
    }
}
}  // namespace

PointerDispatcher::Hit PointerDispatcher::RaycastHit(Vector2 point) const {
    const auto canvases = Canvas::InDrawOrder(world_);
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas* canvas = canvases[i];
        if (GameObject* hit = HitInTree(canvas->gameObject(), canvas->ScreenPointToLayout(point))) {
            return {hit, canvas};
        }
    }
    return {};
}

GameObject* PointerDispatcher::Raycast(Vector2 point) const {
    return RaycastHit(point).object;
}

Vector2 PointerDispatcher::InLayout(const Canvas* canvas, Vector2 point) {
    return canvas ? canvas->ScreenPointToLayout(point) : point;
}

std::optional<Vector2> PointerDispatcher::ScreenCentre(const GameObject* object) {
    const Canvas* canvas = Canvas::DrawnIn(object);
    if (!canvas || !object->rectTransform()) return std::nullopt;
    return canvas->LayoutToScreenPoint(object->rectTransform()->WorldRect().Center());
}

void PointerDispatcher::UpdateHover(GameObject* hit, PointerEventData& data) {
    std::vector<Ref<GameObject>> now;
    for (GameObject* o = hit; o; o = o->parent()) now.emplace_back(o);
    auto contains = [](const std::vector<Ref<GameObject>>& list, const GameObject* o) {
        return std::any_of(list.begin(), list.end(),
                           [o](const Ref<GameObject>& r) { return r.Get() == o; });
    };
    const auto before = std::move(hovered_);
    hovered_ = now;
    for (const auto& old : before) {
        if (GameObject* o = old.Get(); o && !contains(now, o)) {
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    for (size_t i = now.size(); i-- > 0;) {
        if (GameObject* o = now[i].Get(); o && !contains(before, o)) {
            Execute<IPointerEnterHandler>(o,
                                          [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
}

void PointerDispatcher::PointerDown(Vector2 p) {
    if (down_) PointerUp(lastScreen_);
    ++inputCount_;
    const Hit hit = RaycastHit(p);
    PointerEventData data;
    data.position = data.pressPosition = InLayout(hit.canvas, p);
    data.hit = hit.object;
    UpdateHover(data.hit, data);
    GameObject* downTarget = FindHandler<IPointerDownHandler>(data.hit);
    GameObject* press = downTarget ? downTarget : FindHandler<IPointerClickHandler>(data.hit);
    pressed_ = press;
    drag_ = FindHandler<IDragHandler>(data.hit);
    // Handlers sit above the object hit, in the canvas that was hit.
    pressCanvas_ = hit.canvas;
    data.pressed = press;
    down_ = true;
    dragging_ = false;
    eligibleForClick_ = true;
    pressPosition_ = data.position;
    lastScreen_ = p;
    Execute<IPointerDownHandler>(downTarget,
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void PointerDispatcher::PointerMove(Vector2 p) {
    const Hit hit = RaycastHit(p);
    // A held press keeps the space of its own canvas; a free pointer takes that of the hit.
    const Canvas* canvas = down_ ? pressCanvas_.Get() : hit.canvas;
    PointerEventData data;
    data.position = InLayout(canvas, p);
    data.pressPosition = pressPosition_;
    data.delta = data.position - InLayout(canvas, lastScreen_);
    data.hit = hit.object;
    data.pressed = pressed_.Get();
    UpdateHover(data.hit, data);
    if (down_ && !dragging_) {
        Execute<IPointerMoveHandler>(pressed_.Get(),
                                     [&](IPointerMoveHandler& h) { h.OnPointerMove(data); });
    }
    if (down_ && drag_) {
        if (!dragging_ && (data.position - pressPosition_).Length() >= dragThreshold) {
            dragging_ = true;
            eligibleForClick_ = false;
            // The press ends when a drag takes over.
            if (pressed_.Get() != drag_.Get()) {
                Execute<IPointerUpHandler>(pressed_.Get(),
                                           [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                pressed_ = nullptr;
            }
            data.dragging = true;
            Execute<IDragHandler>(drag_.Get(), [&](IDragHandler& h) { h.OnBeginDrag(data); });
            // The first drag step covers the way from the press, so what is dragged stays
            // under the finger.
            data.delta = data.position - pressPosition_;
        }
        if (dragging_) {
            data.dragging = true;
            Execute<IDragHandler>(drag_.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
        }
    }
    lastScreen_ = p;
}

void PointerDispatcher::PointerUp(Vector2 p) {
    if (!down_) return;
    if (p != lastScreen_) PointerMove(p);
    const Canvas* canvas = pressCanvas_.Get();
    PointerEventData data;
    data.position = InLayout(canvas, p);
    data.pressPosition = pressPosition_;
    data.hit = Raycast(p);
    data.pressed = pressed_.Get();
    data.dragging = dragging_;
    GameObject* press = pressed_.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Up handlers may have put the pressed object back to its size.
    if (press) data.hit = Raycast(p);
    if (press && eligibleForClick_ && FindHandler<IPointerClickHandler>(data.hit) == press) {
        Execute<IPointerClickHandler>(press,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (dragging_) Execute<IDragHandler>(drag_.Get(), [&](IDragHandler& h) { h.OnEndDrag(data); });
    pressed_ = nullptr;
    drag_ = nullptr;
    pressCanvas_ = nullptr;
    down_ = false;
    dragging_ = false;
}

void PointerDispatcher::Scroll(Vector2 p, Vector2 delta) {
    ++inputCount_;
    const Hit hit = RaycastHit(p);
    PointerEventData data;
    data.position = InLayout(hit.canvas, p);
    data.scrollDelta = delta;
    data.hit = hit.object;
    Execute<IScrollHandler>(FindHandler<IScrollHandler>(data.hit),
                            [&](IScrollHandler& h) { h.OnScroll(data); });
}

void PointerDispatcher::Click(Vector2 p) {
    PointerDown(p);
    PointerUp(p);
}

bool PointerDispatcher::ClickObject(GameObject* object) {
    if (!object || !object->activeInHierarchy() || !object->rectTransform()) {
        LogError(std::string("cannot press '") + (object ? object->Path() : std::string("(none)")) +
                 "': missing, inactive or without a rectangle");
        return false;
    }
    const std::optional<Vector2> centre = ScreenCentre(object);
    if (!centre) {
        LogError("cannot press '" + object->Path() + "': it is outside every canvas");
        return false;
    }
    GameObject* hit = Raycast(*centre);
    if (!hit || !hit->IsChildOf(object)) {
        std::string why = "nothing is hit there";
        if (hit) {
            why = hit->Path();
            why += " is on top of it";
        }
        LogError("cannot press '" + object->Path() + "': " + why);
        return false;
    }
    Click(*centre);
    return true;
}

}  // namespace zorbel::engine
