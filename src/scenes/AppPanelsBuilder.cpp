/*
 * Builds the privacy dialog and the rating panel, and registers their builders as prefabs under
 * UIManager's panel path. Each builder receives an object, stretches it, adds the panel's
 * component and fills that component's fields with the parts it makes. The privacy dialog is the
 * larger one: its terms sit in a clipped scroll area whose content can grow, with the two answer
 * buttons below.
 */
#include "scenes/AppPanelsBuilder.h"

#include <algorithm>
#include <string>

#include "app/PrivacyHyperText.h"
#include "app/PrivacyUI.h"
#include "app/RateUsPanel.h"
#include "platform/engine/RectMask2D.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ScrollRect.h"
#include "scenes/UiBuilder.h"
#include "ui/TextHeight.h"
#include "ui/UIManager.h"
#include "ui/KeyTarget.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::Vector2;
namespace B = UiBuilder;

constexpr Vector2 kPrivacySize{640, 1060};
constexpr Vector2 kScrollSize{560, 730};
constexpr Vector2 kButtonSize{240, 96};
constexpr int kTermsFontSize = 28;
constexpr float kTermsInset = 22;

// The buttons here are made without a label key and get their label from this function, 24 units
// narrower and 16 lower than the button and raised by 3. The label is returned for panels that
// keep it.
engine::Text* ButtonLabel(const B::ButtonParts& parts, B::ButtonColor color, std::string_view key) {
    GameObject& button = *parts.button->gameObject();
    GameObject* label = B::Child(button, "Text", {kButtonSize.x - 24, kButtonSize.y - 16}, {0, 3});
    return B::AddText(*label, B::ButtonLabelStyle(color), key);
}

void BuildPrivacyUI(GameObject& panelObject) {
    B::Stretch(panelObject);
    auto* dialog = panelObject.AddComponent<PrivacyUI>();
    GameObject* root = B::PanelRoot(panelObject);
    dialog->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, kPrivacySize)->gameObject();
    dialog->titleText =
        B::TextChild(bg, "Title", {560, 70}, {0, kPrivacySize.y / 2 - 88}, B::TitleStyle());

    // The terms scroll inside a lighter well.
    GameObject* scroll = B::Child(bg, "Scroll", kScrollSize, {0, 20});
    B::AddImage(*scroll, {}, engine::Color::FromHex(0xFFFDF6), true);
    // Clips the terms to the well; without it, text longer than the well would run over the title
    // and the buttons.
    scroll->AddComponent<engine::RectMask2D>();
    auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();

    GameObject* content = scroll->CreateUIChild("Content");
    engine::RectTransform* rt = content->rectTransform();
    // Anchored along the top edge, so the width follows the well while the height comes from
    // sizeDelta. With the pivot at the top, added height extends downwards and the first line
    // stays in place.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, 0};
    // Grown to the terms' height when they are filled in.
    rt->sizeDelta = {0, kScrollSize.y};
    scrollRect->content = rt;
    dialog->termsContent = rt;
    // Handed over together with the inset so that the dialog can size the content later: never
    // below the well's 730 units, and with the margin above and below the text.
    dialog->termsMinHeight = kScrollSize.y;
    dialog->termsInset = kTermsInset;

    GameObject* terms = content->CreateUIChild("Terms");
    engine::RectTransform* termsRect = terms->rectTransform();
    termsRect->SetAnchors({0, 0}, {1, 1});
    termsRect->pivot = {0.5f, 0.5f};
    // The anchors span the whole content, so a negative size is an inset: 560 - 44 = 516 wide,
    // with 22 free on each side. The text also grows along with the content.
    termsRect->sizeDelta = {-2 * kTermsInset, -2 * kTermsInset};
    termsRect->anchoredPosition = {0, 0};
    auto* text = terms->AddComponent<PrivacyHyperText>();
    text->fontSize = kTermsFontSize;
    text->color = B::Palette::DarkBrown;
    text->alignment = engine::TextAnchor::UpperLeft;
    text->raycastTarget = true;  // its phrases take clicks
    // One component fills both roles, the clickable phrases and the text itself.
    dialog->hyperText = text;
    dialog->privacyText = text;
    dialog->hyperColor = engine::Color::FromHex(0x2F7FD0);

    // 90 units above the bottom edge, at -440. The centres at -140 and 140 leave a gap of 40
    // between buttons 240 wide.
    const float buttonsY = -kPrivacySize.y / 2 + 90;
    const B::ButtonParts cancel =
        B::MakeButton(bg, "CancelBtn", B::ButtonColor::Yellow, kButtonSize, {-140, buttonsY});
    const B::ButtonParts ok =
        B::MakeButton(bg, "OkBtn", B::ButtonColor::Green, kButtonSize, {140, buttonsY});
    dialog->cancelButton = cancel.button;
    dialog->cancelText = ButtonLabel(cancel, B::ButtonColor::Yellow, ConsentDialog::kRefuseKey);
    dialog->okButton = ok.button;
    dialog->okText = ButtonLabel(ok, B::ButtonColor::Green, ConsentDialog::kAgreeKey);
    // Only agreeing is tied to the confirm key; refusing gets no key here.
    B::KeyFor(*ok.button, KeyTarget::Confirm);
}

void BuildRateUsPanel(GameObject& panelObject) {
    B::Stretch(panelObject);
    auto* panel = panelObject.AddComponent<RateUsPanel>();
    GameObject* root = B::PanelRoot(panelObject);
    panel->rootRect = root;
    B::Backdrop(*root);
    const Vector2 size{580, 440};
    GameObject& bg = *B::PanelBackground(*root, size)->gameObject();
    // Title and button label have fixed keys and are not stored in the panel, unlike the content
    // text, which it receives without a key.
    B::TextChild(bg, "Title", {480, 70}, {0, size.y / 2 - 70}, B::TitleStyle(),
                 AppPanelTexts::kRateTitle);
    panel->contentText = B::TextChild(bg, "Content", {500, 140}, {0, 20}, B::BodyStyle());
    const B::ButtonParts rate =
        B::MakeButton(bg, "RateBtn", B::ButtonColor::Green, kButtonSize, {0, -size.y / 2 + 90});
    ButtonLabel(rate, B::ButtonColor::Green, AppPanelTexts::kRate);
    panel->rateButton = rate.button;
    panel->closeBtn = B::CloseButton(bg);
}

}  // namespace

// Registers functions, not finished objects. The names must match the paths the panels are loaded
// by, so this has to run before either is loaded.
void RegisterAppPanelPrefabs(engine::Resources& resources) {
    const std::string base(UIManager::PanelPath);
    resources.RegisterPrefab(base + "PrivacyUI", BuildPrivacyUI);
    resources.RegisterPrefab(base + "RateUsPanel", BuildRateUsPanel);
}

}  // namespace zorbel
