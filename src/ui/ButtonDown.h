#pragma once
// ButtonDown: raises onButtonDown at every press of its element. isButtonDown is true
// only during the frame of a press (cleared at the end of that frame), isButtonUp from
// the release until the next press.
#include "platform/engine/Component.h"
#include "platform/engine/PointerEvents.h"
#include "ui/VoidEvent.h"

namespace zorbel {

class ButtonDown : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    VoidEvent onButtonDown;
    bool isButtonDown = false;
    bool isButtonUp = true;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
};

// ButtonPress: OnDownEvent at the press, m_voidEvent after every frame's updates while
// held (from the frame of the press, once a frame), m_ExitEvent at the release or when
// the pointer leaves. isDown is true only during the frame of the press.
class ButtonPress : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler {
public:
    VoidEvent m_voidEvent;
    VoidEvent m_ExitEvent;
    VoidEvent OnDownEvent;

    bool IsDown() const { return isDown; }
    bool IsPress() const { return isPress; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

protected:
    void LateUpdate(float dt) override;

private:
    void Release();
    bool isDown = false;
    bool isPress = false;
};

}  // namespace zorbel
