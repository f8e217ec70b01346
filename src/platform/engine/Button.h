#pragma once
// Button: raises onClick when a press and its release both land on it (see
// PointerDispatcher). It needs a Graphic with raycastTarget on its object or a child to be
// hit. A button that is not interactable still takes presses but does not click.
//
// While held with the pointer over it, a button looks pressed: its object is drawn a
// little smaller and the Image on it darker. Letting go, or leaving its rectangle (at its
// own size), restores the look; coming back while still held presses it again. Greyed buttons (not
// interactable, or a grey image) keep their look. What the game changes meanwhile (a new tint, a
// pop of the scale) is kept: only values the press itself set are put back.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/PointerEvents.h"
#include "platform/engine/Signal.h"

namespace zorbel::engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerMoveHandler {
public:
    static constexpr float kPressedScale = 0.94f;
    // The image's colour is multiplied by this while pressed (alpha kept).
    static constexpr float kPressedShade = 0.8f;

    Signal<> onClick;
    bool interactable = true;

    bool isPressed() const { return pressed_; }
    // Whether the pressed look is on now.
    bool looksPressed() const { return look_.on; }

    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnPointerClick(PointerEventData&) override {
        if (interactable && isActiveAndEnabled()) onClick.Invoke();
    }
    void OnPointerMove(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    // The look a press put on, with what it replaced; a copy of a button starts without.
    struct PressedLook {
        bool on = false;
        Vector3 scale{1, 1, 1};
        Vector3 pressedScale{1, 1, 1};
        Color color;
        Color pressedColor;
        bool tinted = false;
        PressedLook() = default;
        PressedLook(const PressedLook&) {}
        PressedLook& operator=(const PressedLook&) { return *this; }
    };
    bool Greyed() const;
    // Whether a world point lies on the button at its size before the press.
    bool ContainsAtRest(Vector2 point) const;
    void ShowPressed(bool on);

    bool pressed_ = false;
    PressedLook look_;
};

}  // namespace zorbel::engine
