/*
 * Builds two independent object trees under the given parent: a layer with two sets of waypoint
 * markers and a hidden bubble button, and an offer screen with pictures, texts and a video button.
 * In both, the component is added first and its fields are filled with the children as they are
 * made, so the fields and the tree must be changed together. This code neither moves the bubble
 * nor picks a reward; it only lays out the parts for all three rewards and stacks their pictures
 * in one place.
 */
#include "scenes/FlyRewardBuilder.h"

#include <string>
#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "progression/FlyRewardBtn.h"
#include "progression/FlyRewardPanel.h"
#include "scenes/UiBuilder.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace B = UiBuilder;

namespace Art {
constexpr std::string_view Bubble = "UI/Art/Reward/bubble_empty";
constexpr std::string_view Shine = "UI/Art/Reward/shine";
constexpr std::string_view AutoCollect = "UI/Art/Boost/autocollect";
constexpr std::string_view Speed3 = "UI/Art/Boost/speed3";
constexpr std::string_view Video = "UI/Art/Common/video";
constexpr std::string_view Clock = "UI/Art/Common/clock";
}  // namespace Art

constexpr float kBubble = 150;
// Waypoints in the layer's space (its centre is the screen's): each path enters from one
// side off screen, wanders over the farm and leaves at the other. Both keep below the
// main screen's band and above the farm's lowest rows.
constexpr Vector2 kPathA[] = {{-470, 180}, {-170, 330}, {140, 120}, {470, 280}};
// At x = 470 the bubble's inner edge is at 470 - 75 = 395, which is 20 units beyond the half width
// of 375, so on the reference width it starts and ends fully out of sight.
constexpr Vector2 kPathB[] = {{-470, -320}, {-190, -120}, {120, -360}, {470, -180}};

// Makes one path's group and returns its markers in travel order, P0 first. The group is stretched
// over the layer, so places count from the layer's centre. The array parameter accepts exactly
// four points, matching the loop; a longer path needs both changed.
std::vector<engine::Ref<GameObject>> Markers(GameObject& layer, std::string name,
                                             const Vector2 (&places)[4]) {
    GameObject* group = B::StretchedChild(layer, std::move(name));
    std::vector<engine::Ref<GameObject>> markers;
    for (int i = 0; i < 4; ++i) {
        markers.emplace_back(
            B::Child(*group, std::string("P") + std::to_string(i), {10, 10}, places[i]));
    }
    return markers;
}

}  // namespace

// The component sits on the layer, not on the bubble, so switching the bubble off at the end
// leaves the component's own object active.
FlyRewardBtn* BuildFlyRewardBtn(GameObject& parent) {
    GameObject* layer = B::StretchedChild(parent, "FlyRewardBtn");
    auto* fly = layer->AddComponent<FlyRewardBtn>();
    fly->posList1 = Markers(*layer, "PathA", kPathA);
    fly->posList2 = Markers(*layer, "PathB", kPathB);

    GameObject* bubble = B::Child(*layer, "Bubble", {kBubble, kBubble});
    B::AddImage(*bubble, Art::Bubble, B::Palette::Blue, true);
    fly->flyBtn = bubble->AddComponent<engine::Button>();
    fly->flyBtnTsf = bubble;
    const Vector2 icon{kBubble * 0.56f, kBubble * 0.56f};
    // All three icons share one spot and none is hidden here, so they overlap until just one is
    // left showing.
    fly->iconAutoCollect =
        B::ImageChild(*bubble, "AutoCollect", Art::AutoCollect, B::Palette::Green, icon, {0, 2})
            ->gameObject();
    fly->iconSpeed3 =
        B::ImageChild(*bubble, "Speed3", Art::Speed3, B::Palette::Red, icon, {0, 2})->gameObject();
    fly->freeCoin =
        B::ImageChild(*bubble, "FreeCoin", B::Art::Coin, B::Palette::Yellow, icon, {0, 2})
            ->gameObject();
    // The bubble's glint goes over whichever icon it carries.
    B::ImageChild(*bubble, "Shine", Art::Shine, B::Palette::White, {kBubble, kBubble});
    bubble->SetActive(false);
    return fly;
}

// Parts are made from back to front: the backdrop, then the panel background, then its contents.
// The component is on the outer object while the visible parts hang under rootRect.
FlyRewardPanel* BuildFlyRewardPanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "FlyRewardPanel");
    auto* panel = panelObject->AddComponent<FlyRewardPanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    panel->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, {620, 700})->gameObject();
    panel->titleText = B::TextChild(bg, "Title", {520, 70}, {0, 275}, B::TitleStyle());

    const Vector2 picture{170, 170};
    panel->iconAutoCollect =
        B::ImageChild(bg, "AutoCollect", Art::AutoCollect, B::Palette::Green, picture, {0, 130});
    panel->iconSpeedx3 =
        B::ImageChild(bg, "Speed3", Art::Speed3, B::Palette::Red, picture, {0, 130});
    panel->iconFreeCoin =
        B::ImageChild(bg, "FreeCoin", B::Art::Coin, B::Palette::Yellow, picture, {0, 130});

    // The box reaches from 35 down to -115. That fits between the picture, which ends at 45, and
    // the pill, which begins at -119, so a taller text box would run into one of them.
    panel->descText = B::TextChild(bg, "Desc", {540, 150}, {0, -40},
                                   {30, B::Palette::DarkBrown, TextAnchor::MiddleCenter});
    // The boost's length or the coins offered, in a dark pill with a clock or a coin.
    GameObject* pill = B::Child(bg, "TimeBar", {300, 66}, {0, -152});
    B::AddImage(*pill, B::Art::Toast, B::Palette::Toast);
    // The time is a child of the background, not of the pill, so it repeats the pill's y of -152.
    // Moving or hiding the pill does not take the text along.
    panel->timeText = B::TextChild(bg, "Time", {240, 60}, {20, -152},
                                   {34, B::Palette::White, TextAnchor::MiddleCenter});
    // Clock and coin take the same place at the pill's left end, from -144 to -92, just inside its
    // edge at -150.
    panel->timeClockIcon =
        B::ImageChild(*pill, "Clock", Art::Clock, B::Palette::Yellow, {52, 52}, {-118, 0});
    panel->timeCoinIcon =
        B::ImageChild(*pill, "Coin", B::Art::Coin, B::Palette::Yellow, {52, 52}, {-118, 0});

    const B::ButtonParts ad =
        B::MakeButton(bg, "AdBtn", B::ButtonColor::Blue, {340, 100}, {0, -255});
    panel->adBtn = ad.button;
    B::ImageChild(*ad.button->gameObject(), "Icon", Art::Video, B::Palette::Red, {56, 56},
                  {-120, 4});
    // Shifted right to clear the video icon: the icon ends at x = -92 and this box begins at -85.
    panel->adBtnText = B::TextChild(*ad.button->gameObject(), "Text", {230, 70}, {30, 4},
                                    B::ButtonLabelStyle(B::ButtonColor::Blue));
    panel->btnClose = B::CloseButton(bg);
    return panel;
}

}  // namespace zorbel
