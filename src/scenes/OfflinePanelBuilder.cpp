/*
 * Builds the screen that offers offline earnings and wires its widgets into an OfflinePanel.
 * Title, picture, tip and the coin pill are stacked down the panel, with a row of three buttons
 * below them: take the coins, watch a video, or pay diamonds. The texts are made without words or
 * amounts, and the function only stores pointers to them in the panel.
 */
#include "scenes/OfflinePanelBuilder.h"

#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "progression/OfflinePanel.h"
#include "scenes/UiBuilder.h"
#include "ui/KeyTarget.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace B = UiBuilder;

constexpr std::string_view kCoins = "UI/Art/Shop/coins_large";
constexpr std::string_view kVideo = "UI/Art/Common/video";
constexpr Vector2 kButton{190, 96};
constexpr float kButtonY = -230;
// Distance between button centres. Buttons 190 wide leave gaps of 15, and the row spans 2 * 205 +
// 190 = 600 of the panel's 660, so a wider button needs a new step.
constexpr float kButtonStep = 205;

}  // namespace

OfflinePanel* BuildOfflinePanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "OfflinePanel");
    auto* panel = panelObject->AddComponent<OfflinePanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    panel->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, {660, 700})->gameObject();
    panel->titleText = B::TextChild(bg, "Title", {560, 70}, {0, 285}, B::TitleStyle());
    B::ImageChild(bg, "Picture", kCoins, B::Palette::Yellow, {180, 180}, {0, 145});
    panel->tipText = B::TextChild(bg, "Tip", {560, 100}, {0, 0},
                                  {30, B::Palette::DarkBrown, TextAnchor::MiddleCenter});

    // The coins offered in a dark pill with a coin at its left end.
    GameObject* coins = B::Child(bg, "Coins", {380, 76}, {0, -100});
    B::AddImage(*coins, B::Art::Toast, B::Palette::Toast);
    // The icon covers -185 to -115 in the pill, and the 290 wide text centred at 30 starts right
    // at -115, so a long amount does not run under the coin.
    B::ImageChild(*coins, "Icon", B::Art::Coin, B::Palette::Yellow, {70, 70}, {-150, 0});
    panel->coinText = B::TextChild(*coins, "Text", {290, 70}, {30, 0},
                                   {42, B::Palette::White, TextAnchor::MiddleCenter});

    const B::ButtonParts take =
        B::MakeButton(bg, "FreeBtn", B::ButtonColor::Green, kButton, {-kButtonStep, kButtonY});
    // The green take button doubles as the panel's close button; no separate one is made.
    panel->btnClose = take.button;
    // Taking the coins is the screen's answer to Enter, as to Esc: it has no other way out.
    B::KeyFor(*take.button, KeyTarget::Confirm | KeyTarget::Cancel);
    panel->freeText = B::TextChild(*take.button->gameObject(), "Text", {170, 76}, {0, 3},
                                   {30, B::Palette::White, TextAnchor::MiddleCenter});

    const B::ButtonParts ad =
        B::MakeButton(bg, "AdBtn", B::ButtonColor::Blue, kButton, {0, kButtonY});
    panel->btnAd = ad.button;
    B::ImageChild(*ad.button->gameObject(), "Icon", kVideo, B::Palette::Red, {52, 52}, {-42, 4});
    panel->x2Text = B::TextChild(*ad.button->gameObject(), "Text", {90, 76}, {34, 3},
                                 B::ButtonLabelStyle(B::ButtonColor::Blue));

    const B::ButtonParts diamond =
        B::MakeButton(bg, "DiamondBtn", B::ButtonColor::Yellow, kButton, {kButtonStep, kButtonY});
    panel->btnDiamond = diamond.button;
    // Three parts share this button's width of 190: the diamond from -82 to -42, the price around
    // -20, and the x3 text from 8 to 84. Widening one of them means moving its neighbours.
    GameObject& price = *diamond.button->gameObject();
    B::ImageChild(price, "Icon", B::Art::Diamond, B::Palette::Blue, {40, 40}, {-62, 4});
    panel->diamondText = B::TextChild(price, "Price", {50, 50}, {-20, 4},
                                      {26, B::Palette::DarkBrown, TextAnchor::MiddleCenter});
    panel->x3Text =
        B::TextChild(price, "Text", {76, 76}, {46, 3}, B::ButtonLabelStyle(B::ButtonColor::Yellow));
    return panel;
}

}  // namespace zorbel
