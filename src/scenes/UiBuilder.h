#pragma once
// Building blocks for the prefabs and scenes of the UI, sized for the 750 x 1334
// reference layout (positions in layout units, y up, relative to the parent's centre
// unless said otherwise). Every screen builds its tree with these so that all screens
// share one look:
//
//   GameObject* root = UiBuilder::PanelRoot(prefabRoot);         // rootRect, hidden
//   UiBuilder::Backdrop(*root);                                   // dim the screen
//   Image* bg = UiBuilder::PanelBackground(*root, {620, 560});    // cream panel
//   Text* title = UiBuilder::AddText(*UiBuilder::Child(*bg->gameObject(), "Title",
//                     {500, 60}, {0, 220}), UiBuilder::TitleStyle());
//   UiBuilder::ButtonParts ok = UiBuilder::MakeButton(*bg->gameObject(), "OkBtn",
//                     UiBuilder::ButtonColor::Green, {240, 96}, {0, -200}, "Btn_OK");
//   panel->closeBtn = UiBuilder::CloseButton(*bg->gameObject());
//
// A picture that is missing is logged and drawn as a plain rectangle in the
// given fallback tint, so a screen stays usable while its art is on the way.
#include <string>
#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Math.h"
#include "platform/engine/Text.h"

namespace zorbel {
class KeyTarget;
}

namespace zorbel::UiBuilder {

// The shared palette.
namespace Palette {
inline constexpr engine::Color DarkBrown = engine::Color::FromHex(0x5A3A22);
inline constexpr engine::Color Cream = engine::Color::FromHex(0xFFF6E0);
inline constexpr engine::Color White = engine::Color::White();
inline constexpr engine::Color Backdrop = engine::Color::FromHex(0x000000, 0.55f);
inline constexpr engine::Color Toast = engine::Color::FromHex(0x3B2616, 0.78f);
inline constexpr engine::Color Green = engine::Color::FromHex(0x74B94A);
inline constexpr engine::Color Yellow = engine::Color::FromHex(0xF6C945);
inline constexpr engine::Color Blue = engine::Color::FromHex(0x4FA3E0);
inline constexpr engine::Color Gray = engine::Color::FromHex(0xA7A7A7);
inline constexpr engine::Color Red = engine::Color::FromHex(0xD9543F);
}  // namespace Palette

// Picture resource paths of the shared pieces.
namespace Art {
inline constexpr std::string_view Panel = "UI/Art/Panel/panel";
inline constexpr std::string_view Toast = "UI/Art/Panel/toast";
inline constexpr std::string_view Close = "UI/Art/Common/close";
inline constexpr std::string_view Coin = "UI/Art/Common/coin";
inline constexpr std::string_view Diamond = "UI/Art/Common/diamond";
inline constexpr std::string_view RedPoint = "UI/Art/Common/redpoint";
inline constexpr std::string_view ToggleOn = "UI/Art/Setting/toggle_on";
inline constexpr std::string_view ToggleOff = "UI/Art/Setting/toggle_off";
}  // namespace Art

struct TextStyle {
    int fontSize = 32;
    engine::Color color = Palette::DarkBrown;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
};
// Body text of dialogs: 36, dark brown, centred.
TextStyle BodyStyle();
// Panel titles: 44, dark brown, centred.
TextStyle TitleStyle();
// White is a neutral button meant to be tinted (price buttons).
enum class ButtonColor { Green, Yellow, Blue, Gray, White };
// Labels on coloured buttons: 34, centred; white, dark brown on yellow.
TextStyle ButtonLabelStyle(ButtonColor color = ButtonColor::Green);
// "UI/Art/Panel/button_<colour>" and the tint used when that picture is missing.
std::string_view ButtonPicture(ButtonColor color);
engine::Color ButtonFallback(ButtonColor color);

// ----- objects and rectangles

// A UI child of `size`, centred in the parent and moved by `position`.
engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vector2 size,
                          engine::Vector2 position = {});
// Anchors stretched over the parent, no margin: the object fills its parent exactly.
void Stretch(engine::GameObject& object);
// A stretched UI child.
engine::GameObject* StretchedChild(engine::GameObject& parent, std::string name);

// ----- graphics

// An image showing `picture` (a resource path; empty for a plain rectangle), white
// tint; with the picture missing it is drawn in `fallback`. Presses on it are caught
// only when `raycast` is on.
engine::Image* AddImage(engine::GameObject& object, std::string_view picture,
                        engine::Color fallback, bool raycast = false);
engine::Image* ImageChild(engine::GameObject& parent, std::string name, std::string_view picture,
                          engine::Color fallback, engine::Vector2 size,
                          engine::Vector2 position = {});
// A text element; with a non-empty `key` it shows that language text (LocalizedText),
// otherwise `text`. It never catches presses.
engine::Text* AddText(engine::GameObject& object, TextStyle style, std::string_view key = {},
                      std::string text = {});
engine::Text* TextChild(engine::GameObject& parent, std::string name, engine::Vector2 size,
                        engine::Vector2 position, TextStyle style, std::string_view key = {});

// ----- pieces of panels

// The panel's rootRect: a stretched child named "Root", hidden until the panel shows.
engine::GameObject* PanelRoot(engine::GameObject& panelObject);
// A full-screen dim that also swallows presses meant for the panels behind; it reaches
// kBackdropOverhang / 2 beyond each edge of its parent.
inline constexpr float kBackdropOverhang = 6000;
// A full-screen dim that also swallows presses meant for the panels behind.
engine::Image* Backdrop(engine::GameObject& parent, engine::Color color = Palette::Backdrop);
// The cream rounded panel.
engine::Image* PanelBackground(engine::GameObject& parent, engine::Vector2 size,
                               engine::Vector2 position = {});

struct ButtonParts {
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    engine::Text* label = nullptr;  // null when made without a label
};
// A coloured button with a centred label from the language key `labelKey` (no label
// when empty), in ButtonLabelStyle(color) unless a style is given.
ButtonParts MakeButton(engine::GameObject& parent, std::string name, ButtonColor color,
                       engine::Vector2 size, engine::Vector2 position,
                       std::string_view labelKey = {});
ButtonParts MakeButton(engine::GameObject& parent, std::string name, ButtonColor color,
                       engine::Vector2 size, engine::Vector2 position, std::string_view labelKey,
                       TextStyle labelStyle);
struct ToggleParts {
    engine::Button* button = nullptr;
    engine::Image* open = nullptr;   // shown while on
    engine::Image* close = nullptr;  // shown while off
};
inline constexpr engine::Vector2 kToggleSize{150, 75};
// The on/off switch at the right end of `row`: two pictures, one shown at a time (the
// panel shows the one that is true); the whole switch takes the press.
ToggleParts MakeToggle(engine::GameObject& row, std::string name);
// The round close button, at the upper-right corner of `panel`'s rectangle.
engine::Button* CloseButton(engine::GameObject& panel, float diameter = 84);
// Marks `button` as the one `roles` of the keyboard press (KeyTarget), with the digit that
// opens it (0: none).
KeyTarget* KeyFor(engine::Button& button, uint8_t roles, int digit = 0);

}  // namespace zorbel::UiBuilder
