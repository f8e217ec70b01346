/*
 * Builds the tutorial overlay as one object with three full-screen layers, for hand steps, dialog
 * steps and the hint between steps, and stores their parts in GuidePanel and GuideHint. Each layer
 * is filled and then switched off, so nothing shows until a layer is turned on. Both components
 * sit on the outer object, so hiding a layer leaves them active. Siblings are made from back to
 * front, and that order decides what is drawn on top.
 */
#include "scenes/GuidePanelBuilder.h"

#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "progression/GuideHint.h"
#include "progression/GuidePanel.h"
#include "scenes/UiBuilder.h"
#include "ui/KeyTarget.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace B = UiBuilder;

namespace Art {
constexpr std::string_view Hand = "UI/Art/Common/hand";
constexpr std::string_view Hen = "UI/Art/Animal/chicken";
}  // namespace Art

// Lighter than a screen's backdrop: the player should still see where the hand points.
constexpr engine::Color kHandDim = engine::Color::FromHex(0x000000, 0.45f);
constexpr engine::Color kDialogDim = engine::Color::FromHex(0x000000, 0.35f);
constexpr float kHand = 116;
// The fingertip sits up-left of the picture's centre (the art points up and to the left).
constexpr Vector2 kFingertipToCentre{22, -42};
constexpr Vector2 kBox{690, 320};
constexpr float kBoxY = -380;
constexpr float kAvatar = 150;
// The hint between steps: a strip low on the screen, far from the counters.
constexpr Vector2 kHintBox{660, 96};
constexpr float kHintY = -560;
constexpr float kHintAvatar = 84;
constexpr float kHintHand = 92;
constexpr float kProgressWidth = 190;

}  // namespace

GuidePanel* BuildGuidePanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "GuidePanel");
    auto* panel = panelObject->AddComponent<GuidePanel>();

    // ----- hand steps
    GameObject* hand = B::StretchedChild(*panelObject, "HandRoot");
    panel->handRoot = hand;
    B::Backdrop(*hand, kHandDim);
    // Made after the dim and before the hand, so a button copy placed here lies over the dim and
    // under the finger.
    panel->handGuideBtnRoot = B::StretchedChild(*hand, "BtnRoot");
    // An anchor for the fingertip, not the picture's frame: with it at a target point, the
    // picture's centre falls 22 to the right and 42 below, which brings the drawn finger onto the
    // target.
    GameObject* fingertip = B::Child(*hand, "Hand", {8, 8});
    panel->handGuideRoot = fingertip;
    panel->handPicture = B::ImageChild(*fingertip, "Picture", Art::Hand, B::Palette::Yellow,
                                       {kHand, kHand}, kFingertipToCentre)
                             ->gameObject();
    hand->SetActive(false);

    // ----- dialog steps
    GameObject* dialog = B::StretchedChild(*panelObject, "DialogRoot");
    panel->dialogRoot = dialog;
    GameObject* tapArea = B::StretchedChild(*dialog, "DialogBtn");
    // The final true lets this image take presses, as the button needs; the box below goes without
    // it.
    B::AddImage(*tapArea, {}, kDialogDim, true);
    panel->dialogBtn = tapArea->AddComponent<engine::Button>();
    B::KeyFor(*panel->dialogBtn, KeyTarget::Confirm);
    // Presses on the box fall through to the tap area behind it.
    GameObject* box = B::Child(*dialog, "Box", kBox, {0, kBoxY});
    B::AddImage(*box, B::Art::Panel, B::Palette::Cream);
    // The centre comes to {-275, 180}, 20 above the box's top edge at 160, so the hen looks out
    // over the upper left corner.
    B::ImageChild(*box, "Avatar", Art::Hen, B::Palette::Yellow, {kAvatar, kAvatar},
                  {-kBox.x / 2 + 70, kBox.y / 2 + 20});
    panel->dialogText = B::TextChild(*box, "Text", {kBox.x - 90, kBox.y - 110}, {0, 6},
                                     {34, B::Palette::DarkBrown, TextAnchor::MiddleCenter});
    B::TextChild(*box, "Hint", {kBox.x - 170, 40}, {-25, -kBox.y / 2 + 44},
                 {24, GuidePanelLayout::TapHintInk, TextAnchor::MiddleRight}, "guideTapHint");
    dialog->SetActive(false);

    // ----- the hint between steps: nothing in it takes a press
    GameObject* hintRoot = B::StretchedChild(*panelObject, "HintRoot");
    auto* hint = panelObject->AddComponent<GuideHint>();
    hint->hintRoot = hintRoot;
    hint->boxRestY = kHintY;
    GameObject* hintBox = B::Child(*hintRoot, "Box", kHintBox, {0, kHintY});
    hint->box = hintBox;
    B::AddImage(*hintBox, B::Art::Panel, B::Palette::Cream);
    B::ImageChild(*hintBox, "Avatar", Art::Hen, B::Palette::Yellow, {kHintAvatar, kHintAvatar},
                  {-kHintBox.x / 2 + 44, 18});
    // Measured from the strip's centre, the label runs from -234 to 116 (660 - 96 - 190 - 24 = 350
    // wide) and the progress text from 124 to 314. The 24 is the 16 left free at the right end
    // plus a gap of 8, so a wider progress text takes its room from the label.
    const float textLeft = -kHintBox.x / 2 + 96;
    const float labelWidth = kHintBox.x - 96 - kProgressWidth - 24;
    hint->labelText = B::TextChild(*hintBox, "Text", {labelWidth, kHintBox.y - 16},
                                   {textLeft + labelWidth / 2, 0},
                                   {28, B::Palette::DarkBrown, TextAnchor::MiddleLeft});
    hint->progressText =
        B::TextChild(*hintBox, "Progress", {kProgressWidth, kHintBox.y - 16},
                     {kHintBox.x / 2 - 16 - kProgressWidth / 2, 0},
                     {30, GuidePanelLayout::HintProgressInk, TextAnchor::MiddleRight});
    GameObject* hintHand = B::Child(*hintRoot, "Hand", {8, 8});
    hint->hand = hintHand;
    // The offset shrinks with the picture: 92 / 116 of {22, -42} is about {17.4, -33.3}. Unscaled,
    // it would move the smaller finger off its point.
    hint->handPicture =
        B::ImageChild(*hintHand, "Picture", Art::Hand, B::Palette::Yellow, {kHintHand, kHintHand},
                      kFingertipToCentre * (kHintHand / kHand))
            ->gameObject();
    hintRoot->SetActive(false);
    return panel;
}

}  // namespace zorbel
