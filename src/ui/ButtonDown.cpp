#include "ui/ButtonDown.h"

#include "platform/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace zorbel {

namespace {
// Runs `fn` on the component at the end of the current frame, if it still exists.
template <class T, class F>
void AtEndOfFrame(T* component, F fn) {
    engine::World* world = component->world();
    if (!world) return;
    engine::Ref<T> ref = component;
    world->RunAtEndOfFrame([ref, fn] {
        if (T* c = ref.Get()) fn(*c);
    });
}
}  // namespace

void ButtonDown::OnPointerDown(engine::PointerEventData& /*data*/) {
    LogInfo("OnPointerDown");
    if (isButtonUp) {
        isButtonDown = true;
        isButtonUp = false;
        AtEndOfFrame(this, [](ButtonDown& b) { b.isButtonDown = false; });
    }
    onButtonDown.Invoke();
}

void ButtonDown::OnPointerUp(engine::PointerEventData& /*data*/) {
    isButtonDown = false;
    isButtonUp = true;
}

void ButtonPress::OnPointerDown(engine::PointerEventData& /*data*/) {
    isDown = true;
    isPress = true;
    AtEndOfFrame(this, [](ButtonPress& b) { b.isDown = false; });
    OnDownEvent.Invoke();
}

void ButtonPress::LateUpdate(float /*dt*/) {
    if (isPress) m_voidEvent.Invoke();
}

void ButtonPress::OnPointerUp(engine::PointerEventData& /*data*/) {
    Release();
}

void ButtonPress::OnPointerExit(engine::PointerEventData& /*data*/) {
    Release();
}

void ButtonPress::Release() {
    // Leaving and then letting go end one hold: reported once.
    if (!isPress) return;
    isPress = false;
    m_ExitEvent.Invoke();
}

}  // namespace zorbel
