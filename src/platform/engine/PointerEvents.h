#pragma once
// Pointer events. Components receive them by also deriving from the handler
// interfaces below; PointerDispatcher finds the handler on the hit object or its nearest
// ancestor that has one. PointerEvents is a ready-made component that turns them into
// signals (pointer down / up / enter / leave / click) for code that prefers listeners.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Signal.h"

namespace zorbel::engine {

class GameObject;

// Positions are in layout units (the canvas's space, y up).
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;                  // movement since the last event (drags)
    Vector2 scrollDelta;            // wheel: y > 0 is away from the user ("up")
    GameObject* hit = nullptr;      // object under the pointer
    GameObject* pressed = nullptr;  // object that took the press
    bool dragging = false;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Moves of a held press, sent to the object that took it.
struct IPointerMoveHandler {
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(PointerEventData& data) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& /*data*/) {}
    virtual void OnDrag(PointerEventData& data) = 0;
    virtual void OnEndDrag(PointerEventData& /*data*/) {}
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

class PointerEvents : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
public:
    Signal<> onPointerDown;
    Signal<> onPointerUp;
    Signal<> onPointerEnter;
    Signal<> onPointerExit;

    void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
    void OnPointerEnter(PointerEventData&) override { onPointerEnter.Invoke(); }
    void OnPointerExit(PointerEventData&) override { onPointerExit.Invoke(); }
};

}  // namespace zorbel::engine
