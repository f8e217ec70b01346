/*
 * Lays out the prize wheel screen and gives LuckWheelPanel the parts it works with. The loop sets
 * the segments around the wheel as its children, so turning wheelTsf carries them and the hub
 * along, while the pointer hangs on the background and stays still. The spin button gets two
 * alternative faces, both left active here; which one shows is up to the panel.
 */
#include "scenes/LuckWheelPanelBuilder.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Image.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "progression/LuckWheelItem.h"
#include "progression/LuckWheelPanel.h"
#include "scenes/UiBuilder.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace B = UiBuilder;

namespace Art {
constexpr std::string_view Wheel = "UI/Art/Wheel/wheel";
constexpr std::string_view Pointer = "UI/Art/Wheel/pointer";
constexpr std::string_view Hub = "UI/Art/Wheel/center";
constexpr std::string_view Video = "UI/Art/Common/video";
}  // namespace Art

constexpr Vector2 kPanel{690, 1020};
constexpr float kWheel = 580;
constexpr float kWheelY = 40;
// Segment labels sit between the hub and the rim (the art's rim is at 0.41 of its size).
constexpr float kLabelRadius = 170;
constexpr Vector2 kLabel{150, 150};
constexpr float kIcon = 62;
constexpr Vector2 kSpinButton{320, 112};

// Gives an empty result when the object has no world and there is no current one either, so
// whoever uses the picture must allow for its absence.
std::optional<engine::Picture> Picture(GameObject& any, std::string_view path) {
    engine::World* world = any.world() ? any.world() : engine::World::Current();
    return world ? world->resources().LoadPicture(path) : std::nullopt;
}

}  // namespace

LuckWheelPanel* BuildLuckWheelPanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "LuckWheelPanel");
    auto* panel = panelObject->AddComponent<LuckWheelPanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    panel->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, kPanel)->gameObject();
    panel->titleText =
        B::TextChild(bg, "Title", {520, 70}, {0, kPanel.y / 2 - 70}, B::TitleStyle());

    GameObject* wheel = B::Child(bg, "Wheel", {kWheel, kWheel}, {0, kWheelY});
    B::AddImage(*wheel, Art::Wheel, B::Palette::Yellow);
    panel->wheelTsf = wheel;
    panel->coin = Picture(bg, B::Art::Coin);
    panel->diamond = Picture(bg, B::Art::Diamond);
    // Order matters: place i in itemList is segment i, drawn at i * kSegmentDegrees.
    for (int i = 0; i < LuckWheelPanel::kSegmentCount; ++i) {
        // Counter-clockwise from the top; the panel keeps each label upright.
        const float degrees = i * LuckWheelPanel::kSegmentDegrees;
        const float r = degrees * engine::kDegreesToRadians;
        // The minus on the sine makes growing angles go left from the top: 0 degrees gives {0,
        // 170} and 90 degrees gives {-170, 0}, the left side.
        GameObject* segment = B::Child(*wheel, "Seg" + std::to_string(i), kLabel,
                                       {-std::sin(r) * kLabelRadius, std::cos(r) * kLabelRadius});
        auto* item = segment->AddComponent<LuckWheelItem>();
        item->icon = B::ImageChild(*segment, "Icon", {}, B::Palette::Yellow, {kIcon, kIcon},
                                   {0, kLabel.y / 2 - kIcon / 2 - 4});
        item->text = B::TextChild(*segment, "Text", {kLabel.x, 48}, {0, -14},
                                  {28, B::Palette::DarkBrown, TextAnchor::MiddleCenter});
        panel->itemList.emplace_back(item);
    }
    // Made after the segments, so it is drawn over them where they meet.
    B::ImageChild(*wheel, "Hub", Art::Hub, B::Palette::Yellow, {150, 150});
    // The pin hangs over the top segment, pointing down into it.
    B::ImageChild(bg, "Pointer", Art::Pointer, B::Palette::Red, {66, 88},
                  {0, kWheelY + kWheel / 2 - 14});

    const B::ButtonParts spin =
        B::MakeButton(bg, "SpinBtn", B::ButtonColor::Green, kSpinButton, {0, -kPanel.y / 2 + 100});
    panel->btnSpin = spin.button;
    GameObject& spinObject = *spin.button->gameObject();
    // Shifted right by 30 to leave the left part of the button to the video mark, whose centre is
    // at -90.
    panel->btnText = B::TextChild(spinObject, "Text", {200, 90}, {30, 3},
                                  B::ButtonLabelStyle(B::ButtonColor::Green));
    panel->adImage =
        B::ImageChild(spinObject, "Video", Art::Video, B::Palette::White, {64, 64}, {-90, 3})
            ->gameObject();
    // Centred and nearly as wide as the button (320 - 24 = 296), since this face has no mark. It
    // lies across the other label and the mark, so the two faces must not show together.
    panel->freeText = B::TextChild(spinObject, "Free", {kSpinButton.x - 24, 90}, {0, 3},
                                   B::ButtonLabelStyle(B::ButtonColor::Green));
    panel->btnClose = B::CloseButton(bg);
    return panel;
}

}  // namespace zorbel
