/*
 * Turns key presses into clicks on KeyTarget components. Update reads the keys that went down this
 * frame, Reachable finds a target for the wanted role or digit that a tap could hit at that
 * moment, and Press clicks it through the pointer dispatcher. Escape with nothing to cancel may
 * lead to AskToQuit, which asks in a message box before quitting.
 */
#include "ui/KeyboardControl.h"

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/RectTransform.h"
#include "ui/KeyTarget.h"
#include "ui/Localization.h"
#include "ui/MessageBoxUI.h"
#include "ui/UConst.h"
#include "ui/UIManager.h"

namespace zorbel {

namespace {
using engine::KeyCode;
constexpr KeyCode kDigits[] = {KeyCode::Digit1, KeyCode::Digit2, KeyCode::Digit3,
                               KeyCode::Digit4, KeyCode::Digit5, KeyCode::Digit6};
}  // namespace

KeyTarget* KeyboardControl::Reachable(int role, int digit) const {
    engine::World* w = world();
    if (!w) return nullptr;
    for (KeyTarget* target : w->FindObjectsOfType<KeyTarget>()) {
        // A digit above 0 takes precedence and role is ignored. Has includes the armed check; the
        // digit test has to make it itself.
        const bool wanted = digit > 0 ? target->armed && target->digit == digit
                                      : target->Has(static_cast<KeyTarget::Role>(role));
        if (!wanted || !target->enabled()) continue;
        engine::GameObject* object = target->gameObject();
        engine::RectTransform* rect = object ? object->rectTransform() : nullptr;
        if (!rect || !object->activeInHierarchy()) continue;
        // Where a tap on it lands: the centre as drawn, in the space of its own canvas.
        const std::optional<engine::Vector2> at = engine::PointerDispatcher::ScreenCentre(object);
        engine::GameObject* hit = at ? w->pointerDispatcher().Raycast(*at) : nullptr;
        // A hit on a child, such as a label on the button, counts as the button. Any other object
        // hit at the centre means the target is covered, and the search goes on.
        if (hit && hit->IsChildOf(object)) return target;
    }
    return nullptr;
}

bool KeyboardControl::Press(KeyTarget* target) const {
    engine::World* w = world();
    // A null target is simply not pressed, so callers can pass on the result of Reachable
    // unchecked.
    return target && w && w->pointerDispatcher().ClickObject(target->gameObject());
}

void KeyboardControl::Update(float /*deltaTime*/) {
    engine::World* w = world();
    if (!w) return;
    const bool enter = w->GetKeyDown(KeyCode::Enter);
    const bool space = w->GetKeyDown(KeyCode::Space);
    if (enter || space) {
        KeyTarget* target = Reachable(KeyTarget::Confirm);
        // Tried only when no Confirm target is reachable. If both keys go down in one frame, Enter
        // decides.
        if (!target) target = Reachable(enter ? KeyTarget::Select : KeyTarget::Collect);
        Press(target);
    }
    for (int d = 0; d < 6; ++d) {
        // kDigits starts at index 0 and digits at 1, so d = 0 looks for digit 1. Reachability is
        // asked again for each key, after any earlier press.
        if (w->GetKeyDown(kDigits[d])) Press(Reachable(0, d + 1));
    }
    if (w->GetKeyDown(KeyCode::Escape)) {
        if (KeyTarget* close = Reachable(KeyTarget::Cancel)) {
            // A reachable Cancel target takes the key, so one Escape never both closes something
            // and asks to quit.
            Press(close);
        } else if (quitAsks && Reachable(KeyTarget::Home)) {
            AskToQuit();
        }
    }
}

void KeyboardControl::AskToQuit() {
    engine::World* w = world();
    UIManager* ui = w ? w->FindObjectOfType<UIManager>() : nullptr;
    auto* box = ui ? ui->GetPanel<MessageBoxUI>(UConst::MessageBoxUI_TemplateName) : nullptr;
    if (!box) {
        LogError("Esc: no message box in this scene to ask before quitting; the game goes on");
        return;
    }
    // The box may answer after this component is gone; the Ref then gives null and nothing
    // happens.
    engine::Ref<KeyboardControl> self(this);
    box->ShowMessageTwoBtn(Localization::Text("quitConfirm"), Localization::Text("Btn_OK"),
                           Localization::Text("Btn_Cancel"),
                           [self] {
                               // Everything is saved as it changes: nothing is left to write.
                               if (KeyboardControl* c = self.Get(); c && c->world()) {
                                   c->world()->RequestQuit();
                               }
                           },
                           nullptr);
}

}  // namespace zorbel
