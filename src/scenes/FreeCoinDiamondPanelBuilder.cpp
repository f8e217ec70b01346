/*
 * Builds one offer panel that serves both coins and diamonds. Two picture clusters lie on the same
 * spot, above a name line and two amounts, each amount over its own button. The component's fields
 * receive the parts as they are made, and this code hides neither cluster. The video button's
 * label is the exception: it is set up here and no field keeps it.
 */
#include "scenes/FreeCoinDiamondPanelBuilder.h"

#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "progression/FreeCoinDiamondPanel.h"
#include "scenes/UiBuilder.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace B = UiBuilder;

constexpr std::string_view kVideo = "UI/Art/Common/video";
constexpr float kPictureY = 150;
// Distance of each offer from the middle, used with both signs. A 250 wide button then spans 15 to
// 265, leaving a gap of 30 between the two and staying inside the panel's half width of 310.
constexpr float kOfferX = 140;
constexpr float kAmountY = -100;
constexpr float kButtonY = -205;

// Carries the three images from MakeCluster to the panel's fields. The members have no defaults,
// so MakeCluster has to set each one.
struct Cluster {
    engine::Image* big;
    engine::Image* small;
    engine::Image* small2;
};
// One big picture with two small ones tucked at its lower sides.
Cluster MakeCluster(GameObject& bg, std::string_view picture, engine::Color fallback,
                    const char* big, const char* small, const char* small2) {
    // The small pictures are made before the big one so that it is drawn over them. The left one
    // reaches x = -70 and the big one starts at -85, so 15 units of it are tucked behind; on the
    // right the overlap is 5.
    Cluster c;
    c.small = B::ImageChild(bg, small, picture, fallback, {90, 90}, {-115, kPictureY - 40});
    c.small2 = B::ImageChild(bg, small2, picture, fallback, {76, 76}, {118, kPictureY - 50});
    c.big = B::ImageChild(bg, big, picture, fallback, {170, 170}, {0, kPictureY});
    return c;
}

}  // namespace

FreeCoinDiamondPanel* BuildFreeCoinDiamondPanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "FreeCoinDiamondPanel");
    auto* panel = panelObject->AddComponent<FreeCoinDiamondPanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    panel->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, {620, 640})->gameObject();
    panel->titleText = B::TextChild(bg, "Title", {520, 70}, {0, 260}, B::TitleStyle());

    const Cluster coins =
        MakeCluster(bg, B::Art::Coin, B::Palette::Yellow, "BigCoin", "SmallCoin", "SmallCoin2");
    panel->bigCoin = coins.big;
    panel->smallCoin = coins.small;
    panel->smallCoin2 = coins.small2;
    // Made at the same places as the coins and after them, so with both clusters showing the
    // diamonds would cover the coins.
    const Cluster diamonds = MakeCluster(bg, B::Art::Diamond, B::Palette::Blue, "BigDiamond",
                                         "SmallDiamond", "SmallDiamond2");
    panel->bigDiamond = diamonds.big;
    panel->smallDiamond = diamonds.small;
    panel->smallDiamond2 = diamonds.small2;
    panel->rewardNameText = B::TextChild(bg, "Name", {500, 56}, {0, 20},
                                         {36, B::Palette::DarkBrown, TextAnchor::MiddleCenter});

    // Two offers side by side: the amount over the button that takes it.
    const B::TextStyle amount{36, B::Palette::DarkBrown, TextAnchor::MiddleCenter};
    // The amount's box ends at -128 and the button's top is at -157, which leaves 29 units between
    // them.
    panel->rewardText = B::TextChild(bg, "Reward", {260, 56}, {-kOfferX, kAmountY}, amount);
    panel->rewardX10Text = B::TextChild(bg, "RewardX10", {260, 56}, {kOfferX, kAmountY}, amount);
    const B::ButtonParts collect =
        B::MakeButton(bg, "CollectBtn", B::ButtonColor::Green, {250, 96}, {-kOfferX, kButtonY});
    panel->collectBtn = collect.button;
    panel->collectText = B::TextChild(*collect.button->gameObject(), "Text", {226, 76}, {0, 3},
                                      B::ButtonLabelStyle(B::ButtonColor::Green));
    const B::ButtonParts video =
        B::MakeButton(bg, "Collect10Btn", B::ButtonColor::Blue, {250, 96}, {kOfferX, kButtonY});
    panel->collect10Btn = video.button;
    B::ImageChild(*video.button->gameObject(), "Icon", kVideo, B::Palette::Red, {52, 52}, {-62, 4});
    // The box begins at x = -35, one unit right of the icon's edge at -36, so a wider label box
    // would run under the icon.
    B::TextChild(*video.button->gameObject(), "Text", {130, 76}, {30, 3},
                 B::ButtonLabelStyle(B::ButtonColor::Blue), "offer_x10");
    return panel;
}

}  // namespace zorbel
