/*
 * Builds the legend screen and, separately, the two buttons that open it. The screen must exist
 * first, because both button functions add their button to its openBtns list. Each of them works
 * inside an object of another screen, which the caller passes in.
 */
#include "scenes/AmountLegendPanelBuilder.h"

#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"
#include "progression/AmountLegendPanel.h"
#include "scenes/SettingPanelBuilder.h"
#include "scenes/UiBuilder.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace B = UiBuilder;

constexpr Vector2 kPanel{620, 900};
constexpr float kQuestion = 46;

}  // namespace

AmountLegendPanel* BuildAmountLegendPanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "AmountLegendPanel");
    auto* panel = panelObject->AddComponent<AmountLegendPanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    panel->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, kPanel)->gameObject();
    // Children are placed from the panel's centre, so its top edge is at 450 and the title's
    // centre at 380.
    const float top = kPanel.y / 2;
    panel->titleText = B::TextChild(bg, "Title", {480, 70}, {0, top - 70}, B::TitleStyle());
    panel->introText = B::TextChild(bg, "Intro", {kPanel.x - 80, 130}, {0, top - 190},
                                    {28, B::Palette::DarkBrown, TextAnchor::MiddleCenter});
    // The centre is at -450 + 335 = -115, so the rows reach from 180 down to -410 and start 15
    // units below the intro.
    panel->rowsText = B::TextChild(bg, "Rows", {kPanel.x - 120, 590}, {0, -top + 335},
                                   {32, B::Palette::DarkBrown, TextAnchor::MiddleLeft});
    panel->btnClose = B::CloseButton(bg);
    return panel;
}

void AddCoinCounterLegendButton(AmountLegendPanel& legend, GameObject& counter) {
    GameObject* question = counter.CreateUIChild("LegendBtn");
    engine::RectTransform* rect = question->rectTransform();
    // Anchor and pivot both sit at the middle of the right edge, so the button stays 9 units
    // inside the counter whatever its width.
    rect->SetAnchors({1, 0.5f}, {1, 0.5f});
    rect->pivot = {1, 0.5f};
    rect->sizeDelta = {kQuestion, kQuestion};
    rect->anchoredPosition = {-9, 0};
    B::AddImage(*question, B::Art::RedPoint, B::Palette::Blue, true)->color = B::Palette::Blue;
    B::AddText(*B::StretchedChild(*question, "Text"),
               {30, B::Palette::White, TextAnchor::MiddleCenter}, {}, "?");
    legend.openBtns.push_back(question->AddComponent<engine::Button>());
    // The number keeps clear of it.
    if (GameObject* number = counter.FindChild("Text")) {
        // Takes off the button's 46 units and its margin of 9, 55 in all. Each call takes them off
        // again, so call this once per counter.
        number->rectTransform()->sizeDelta.x -= kQuestion + 9;
    }
}

void AddSettingsLegendButton(AmountLegendPanel& legend, GameObject& settingsBg) {
    // Measured from the settings panel's own height, so the link keeps its distance from the top
    // edge if that height changes.
    const float top = SettingPanelLayout::kHeight / 2;
    const B::ButtonParts link =
        B::MakeButton(settingsBg, "LegendBtn", B::ButtonColor::Blue, {440, 64}, {0, top - 690},
                      "legend_open", {26, B::Palette::White, TextAnchor::MiddleCenter});
    legend.openBtns.push_back(link.button);
}

}  // namespace zorbel
