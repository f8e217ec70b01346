#pragma once
// BasePanelUI: the base of every screen. A panel is a rectangle of UI elements under the
// root UI layer; its shown state is the own active flag of `rootRect`.
//
// Screens override Init, BtnEvent and Show(). A screen that overrides Show() should add
// `using BasePanelUI::Show;` so that Show(onHideCallBack) stays callable on it.
#include <functional>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"

namespace zorbel {

class BasePanelUI : public engine::Component {
public:
    // The framework's callback: hide notifications, message-box buttons, dialogs.
    using BtnEventCallBack = std::function<void()>;

    // Called at every Hide until a Show(onHideCallBack) replaces it.
    BtnEventCallBack panelHideEvent;
    // The visible part of the panel; its own active flag is the shown state.
    engine::Ref<engine::GameObject> rootRect;
    // Pressing it hides the panel; may be empty.
    engine::Ref<engine::Button> closeBtn;

    // One-time set-up, run when the engine starts the component; calls BtnEvent.
    virtual void Init();
    // Binds the button handlers: closeBtn -> Hide.
    virtual void BtnEvent();
    // Show(), then keeps `onHideCallBack` for the following Hides.
    virtual void Show(BtnEventCallBack onHideCallBack);
    virtual void Show();
    // Hides, then calls panelHideEvent (which stays stored).
    virtual void Hide();
    // Hides without the callback and ends the panel's life (OnRealse).
    virtual void OnClose();
    // Destroys the panel's whole object. A registry entry is left; the manager notices.
    virtual void OnRealse();

    // Behind / in front of the sibling panels; nothing without a rectangle.
    void SetAsFirst();
    void SetAsLast();
    // Whether rootRect itself is active (its parents are not asked).
    bool IsShow() const;
    // The panel object's own layout rectangle, looked up once and kept.
    engine::RectTransform* CurRect();

protected:
    // A close button that hides the panel and buttons elsewhere that show it, each with the
    // button sound (the sound after hiding, before showing).
    void ListenCloseAndOpen(const engine::Ref<engine::Button>& close,
                            const std::vector<engine::Ref<engine::Button>>& opens);
    void Start() override { Init(); }
    void Update(float /*dt*/) override {}

private:
    // Logged once per panel: a panel built without its rootRect.
    bool CheckRoot();
    engine::Ref<engine::RectTransform> curRect;
    bool curRectLooked_ = false;
    bool warnedNoRoot_ = false;
};

}  // namespace zorbel
