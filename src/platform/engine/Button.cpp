/*
 * Turns pointer events into a held state and a pressed look. Down, move, up and disable all go
 * through ShowPressed(), which saves the scale and tint it replaces and later puts them back. The
 * held state outlasts the pointer leaving the button, so the look can return.
 */
#include "platform/engine/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"

namespace zorbel::engine {

bool Button::Greyed() const {
    if (!interactable) return true;
    const GameObject* object = gameObject();
    const Image* image = object ? object->GetComponent<Image>() : nullptr;
    return image && image->material == MaterialKind::Grey;
}

void Button::ShowPressed(bool on) {
    GameObject* object = gameObject();
    // Acts on changes only. A repeated press would otherwise save the shrunken scale as the
    // original and shrink 0.94 to 0.8836.
    if (!object || on == look_.on) return;
    Image* image = object->GetComponent<Image>();
    if (on) {
        // Checked only when pressing, so a button that turns grey while held still gets its look
        // back.
        if (Greyed()) return;
        look_.on = true;
        look_.scale = object->localScale();
        look_.pressedScale = look_.scale * kPressedScale;
        object->SetLocalScale(look_.pressedScale);
        look_.tinted = image != nullptr;
        if (image) {
            look_.color = image->color;
            look_.pressedColor = {image->color.r * kPressedShade, image->color.g * kPressedShade,
                                  image->color.b * kPressedShade, image->color.a};
            image->color = look_.pressedColor;
        }
        return;
    }
    look_.on = false;
    if (object->localScale() == look_.pressedScale) object->SetLocalScale(look_.scale);
    if (look_.tinted && image && image->color == look_.pressedColor) image->color = look_.color;
}

void Button::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    ShowPressed(true);
}

void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ShowPressed(false);
}

bool Button::ContainsAtRest(Vector2 point) const {
    const GameObject* object = gameObject();
    const RectTransform* rect = object ? object->rectTransform() : nullptr;
    if (!rect) return false;
    Rect r = rect->WorldRect();
    // Without this, a pointer near the edge would leave the shrunken button and flicker. With the
    // pivot at 100, a pressed span of 53 to 147 becomes 50 to 150 again.
    if (look_.on && object->localScale() == look_.pressedScale) {
        // Undo the shrink about the pivot.
        const Vector3 pivot = object->position();
        r = {pivot.x + (r.x - pivot.x) / kPressedScale, pivot.y + (r.y - pivot.y) / kPressedScale,
             r.width / kPressedScale, r.height / kPressedScale};
    }
    return r.Contains(point);
}

void Button::OnPointerMove(PointerEventData& data) {
    if (pressed_) ShowPressed(ContainsAtRest(data.position));
}

// A button disabled while held would otherwise come back still pressed.
void Button::OnDisable() {
    pressed_ = false;
    ShowPressed(false);
}

}  // namespace zorbel::engine
