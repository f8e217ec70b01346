#pragma once
// Button: raises onClick when a press and its release both land on it (see
// EventSystem). It needs a Graphic with raycastTarget on its object or a child to be
// hit. A button that is not interactable still takes presses but does not click.
#include "platform/engine/Component.h"
#include "platform/engine/PointerEvents.h"
#include "platform/engine/Signal.h"

namespace zorbel::engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    Signal<> onClick;
    bool interactable = true;

    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData&) override { pressed_ = true; }
    void OnPointerUp(PointerEventData&) override { pressed_ = false; }
    void OnPointerClick(PointerEventData&) override {
        if (interactable && isActiveAndEnabled()) onClick.Invoke();
    }

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace zorbel::engine
