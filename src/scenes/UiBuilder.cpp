/*
 * Supplies the shared pieces from which the screens are assembled: styles, placed or stretched
 * rectangles, images, texts, buttons, toggles and panel frames. The larger helpers are made of the
 * small ones: Child or StretchedChild creates the object, AddImage or AddText gives it a look, and
 * a Button component is added where it can be pressed. Art is optional throughout, as each picture
 * comes with a fallback colour. Nothing is kept between calls; the helpers return raw pointers
 * into the object tree for the caller to wire up.
 */
#include "scenes/UiBuilder.h"

#include "platform/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "ui/LocalizedText.h"
#include "ui/KeyTarget.h"

namespace zorbel::UiBuilder {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

TextStyle BodyStyle() {
    return {36, Palette::DarkBrown, engine::TextAnchor::MiddleCenter};
}

// Differs from the body style in size only, so a change of ink has to be made in both.
TextStyle TitleStyle() {
    return {44, Palette::DarkBrown, engine::TextAnchor::MiddleCenter};
}

TextStyle ButtonLabelStyle(ButtonColor color) {
    // White reads poorly on the light yellow and grey faces.
    const Color ink = color == ButtonColor::Yellow || color == ButtonColor::White ||
                              color == ButtonColor::Gray
                          ? Palette::DarkBrown
                          : Palette::White;
    return {34, ink, engine::TextAnchor::MiddleCenter};
}

// Must cover the same colours as ButtonFallback, since callers pass the two results to AddImage as
// a pair. The switch has no default, which lets a compiler warn about a colour without a case; the
// last return handles values outside the enumeration.
std::string_view ButtonPicture(ButtonColor color) {
    switch (color) {
        case ButtonColor::Green:
            return "UI/Art/Panel/button_green";
        case ButtonColor::Yellow:
            return "UI/Art/Panel/button_yellow";
        case ButtonColor::Blue:
            return "UI/Art/Panel/button_blue";
        case ButtonColor::Gray:
            return "UI/Art/Panel/button_gray";
        case ButtonColor::White:
            return "UI/Art/Panel/button_white";
    }
    return "UI/Art/Panel/button_gray";
}

Color ButtonFallback(ButtonColor color) {
    switch (color) {
        case ButtonColor::Green:
            return Palette::Green;
        case ButtonColor::Yellow:
            return Palette::Yellow;
        case ButtonColor::Blue:
            return Palette::Blue;
        case ButtonColor::Gray:
            return Palette::Gray;
        case ButtonColor::White:
            return Palette::White;
    }
    return Palette::Gray;
}

// The basis of nearly all layout here: anchors and pivot are in the middle, so the position is the
// offset between the two centres and the size does not depend on the parent's. A child 100 wide at
// x = 50 therefore has its left edge on the parent's centre line.
GameObject* Child(GameObject& parent, std::string name, Vector2 size, Vector2 position) {
    GameObject* child = parent.CreateUIChild(std::move(name));
    engine::RectTransform* rect = child->rectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return child;
}

void Stretch(GameObject& object) {
    engine::RectTransform* rect = object.rectTransform();
    // Unlike Child, this accepts an object made elsewhere, which may have no rectangle; it is then
    // logged and left unchanged.
    if (!rect) {
        LogError("UiBuilder: '" + object.name() + "' has no rectangle to stretch");
        return;
    }
    // With the anchors in opposite corners, sizeDelta is what is added to the parent's size, so
    // zero means an exact fit that follows later resizing.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {0, 0};
    rect->anchoredPosition = {0, 0};
}

GameObject* StretchedChild(GameObject& parent, std::string name) {
    GameObject* child = parent.CreateUIChild(std::move(name));
    Stretch(*child);
    return child;
}

// The fallback colour is set first and survives in three cases: no picture name, no world to load
// from, or a picture that fails to load. Only the last two are logged.
engine::Image* AddImage(GameObject& object, std::string_view picture, Color fallback,
                        bool raycast) {
    auto* image = object.AddComponent<engine::Image>();
    image->raycastTarget = raycast;
    image->color = fallback;
    if (picture.empty()) return image;
    // An object that is not in a world yet falls back on the current one.
    engine::World* world = object.world() ? object.world() : engine::World::Current();
    if (world) image->sprite = world->resources().LoadPicture(picture);
    if (image->sprite) {
        // The colour multiplies the picture, so white shows the art as drawn. A caller that wants
        // a tint must set it after this call.
        image->color = Palette::White;
    } else {
        LogInfo("UiBuilder: picture '" + std::string(picture) + "' is missing; '" + object.name() +
                "' is drawn as a plain rectangle");
    }
    return image;
}

engine::Image* ImageChild(GameObject& parent, std::string name, std::string_view picture,
                          Color fallback, Vector2 size, Vector2 position) {
    return AddImage(*Child(parent, std::move(name), size, position), picture, fallback);
}

engine::Text* AddText(GameObject& object, TextStyle style, std::string_view key, std::string text) {
    auto* label = object.AddComponent<engine::Text>();
    label->fontSize = style.fontSize;
    label->color = style.color;
    label->alignment = style.alignment;
    // Labels let presses through, so that a press on a button's text reaches the button.
    label->raycastTarget = false;
    // A key wins over a plain text: when both are given, the text is ignored and LocalizedText
    // supplies the wording.
    if (!key.empty()) {
        object.AddComponent<LocalizedText>()->key = std::string(key);
    } else {
        label->SetText(std::move(text));
    }
    return label;
}

engine::Text* TextChild(GameObject& parent, std::string name, Vector2 size, Vector2 position,
                        TextStyle style, std::string_view key) {
    return AddText(*Child(parent, std::move(name), size, position), style, key);
}

// Hides only this child, so the panel's own object, which holds its component, stays active and
// can show the root later. Everything visible belongs under the returned object.
GameObject* PanelRoot(GameObject& panelObject) {
    GameObject* root = StretchedChild(panelObject, "Root");
    root->SetActive(false);
    return root;
}

engine::Image* Backdrop(GameObject& parent, Color color) {
    GameObject* mask = StretchedChild(parent, "Mask");
    // Far past the layout's edges: it also dims (and guards) what a portrait layout
    // leaves uncovered at the sides of a wide screen.
    mask->rectTransform()->sizeDelta = {kBackdropOverhang, kBackdropOverhang};
    return AddImage(*mask, {}, color, true);
}

engine::Image* PanelBackground(GameObject& parent, Vector2 size, Vector2 position) {
    engine::Image* bg = ImageChild(parent, "Bg", Art::Panel, Palette::Cream, size, position);
    bg->raycastTarget = true;  // presses on the panel's body stay on the panel
    return bg;
}

// Picks the ink that suits the face and passes on to the overload below, which does the work.
ButtonParts MakeButton(GameObject& parent, std::string name, ButtonColor color, Vector2 size,
                       Vector2 position, std::string_view labelKey) {
    return MakeButton(parent, std::move(name), color, size, position, labelKey,
                      ButtonLabelStyle(color));
}

ButtonParts MakeButton(GameObject& parent, std::string name, ButtonColor color, Vector2 size,
                       Vector2 position, std::string_view labelKey, TextStyle labelStyle) {
    ButtonParts parts;
    GameObject* object = Child(parent, std::move(name), size, position);
    parts.image = AddImage(*object, ButtonPicture(color), ButtonFallback(color), true);
    parts.button = object->AddComponent<engine::Button>();
    // Without a key no "Text" child is made and parts.label is not assigned, so callers that add
    // their own label must not use it.
    if (!labelKey.empty()) {
        // A little above the middle: the lower edge of the art is its shadow.
        GameObject* label = Child(*object, "Text", {size.x - 24, size.y - 16}, {0, 3});
        parts.label = AddText(*label, labelStyle, labelKey);
    }
    return parts;
}

ToggleParts MakeToggle(GameObject& row, std::string name) {
    // Half the row less half the toggle puts it flush with the right edge. A row without a
    // rectangle counts as having no width.
    const float rowWidth = row.rectTransform() ? row.rectTransform()->size().x : 0;
    GameObject* object =
        Child(row, std::move(name), kToggleSize, {rowWidth / 2 - kToggleSize.x / 2, 0});
    // Fully transparent, but it takes raycasts: this is the area that can be pressed, whichever of
    // the two pictures is showing.
    AddImage(*object, {}, engine::Color::FromHex(0x000000, 0.0f), true);
    ToggleParts t;
    t.button = object->AddComponent<engine::Button>();
    // Both states are left active on top of each other, so the caller has to hide one of them.
    t.open = AddImage(*StretchedChild(*object, "Open"), Art::ToggleOn, Palette::Green);
    t.close = AddImage(*StretchedChild(*object, "Close"), Art::ToggleOff, Palette::Gray);
    return t;
}

engine::Button* CloseButton(GameObject& panel, float diameter) {
    Vector2 corner{0, 0};
    if (engine::RectTransform* rect = panel.rectTransform()) {
        const Vector2 size = rect->size();
        // The centre lies 0.35 of the diameter inside both edges, so the button sticks out of the
        // corner by 0.15. With a diameter of 80 that is 28 in and 12 out. The panel must have its
        // final size before this call, as the position is not updated later.
        corner = {size.x / 2 - diameter * 0.35f, size.y / 2 - diameter * 0.35f};
    }
    GameObject* object = Child(panel, "CloseBtn", {diameter, diameter}, corner);
    AddImage(*object, Art::Close, Palette::Red, true);
    auto* button = object->AddComponent<engine::Button>();
    // Lets the cancel key press this button, so every panel closed through it also reacts to that
    // key.
    KeyFor(*button, KeyTarget::Cancel);
    return button;
}

KeyTarget* KeyFor(engine::Button& button, uint8_t roles, int digit) {
    GameObject* object = button.gameObject();
    // One KeyTarget per button: a second call reuses the component and replaces both values, so
    // roles have to be passed together and not in separate calls.
    auto* key = object->GetComponent<KeyTarget>();
    if (!key) key = object->AddComponent<KeyTarget>();
    key->roles = roles;
    key->digit = digit;
    return key;
}

}  // namespace zorbel::UiBuilder
