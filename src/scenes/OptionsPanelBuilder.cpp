/*
 * Builds the options screen and the button on the settings screen that leads to it.
 * BuildOptionsPanel stacks its rows at fixed distances below the panel's top edge, using Row for
 * picture-and-label lines and MakeNotationButton for the three number notations, and stores the
 * controls in the OptionsPanel. AddSettingsOptionsButton runs later, once both screens exist, and
 * adds its button to the panel's list of openers. Both take their measures from
 * SettingPanelLayout, so this panel has the size given there and a change to that layout moves
 * things here too.
 */
#include "scenes/OptionsPanelBuilder.h"

#include <string>
#include <string_view>

#include "app/SavedStateButtons.h"
#include "platform/SavedStateTransfer.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "progression/OptionsPanel.h"
#include "scenes/SettingPanelBuilder.h"
#include "scenes/UiBuilder.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace B = UiBuilder;
namespace L = SettingPanelLayout;

namespace Art {
constexpr std::string_view Sparkle = "UI/Art/Common/sparkle";
}  // namespace Art

constexpr float kRowWidth = 540;
constexpr float kIcon = 76;
constexpr Vector2 kNotationButton{170, 80};
constexpr float kQuestion = 64;

B::TextStyle LabelStyle() {
    return {36, B::Palette::DarkBrown, TextAnchor::MiddleLeft};
}

// A row: the picture at the left, the label beside it (as on the settings screen).
GameObject* Row(GameObject& bg, std::string name, float y, std::string_view icon,
                engine::Color iconTint, std::string_view labelKey) {
    GameObject* row = B::Child(bg, std::move(name), {kRowWidth, 90}, {0, y});
    // Offsets run from the row's middle, so -270 is its left edge: the icon is centred at -270 +
    // 38 = -232. The label's centre adds the icon, a gap of 16 and half its own width of 300,
    // giving -28, so its text starts at -178.
    B::ImageChild(*row, "Icon", icon, iconTint, {kIcon, kIcon}, {-kRowWidth / 2 + kIcon / 2, 0});
    B::TextChild(*row, "Label", {300, 60}, {-kRowWidth / 2 + kIcon + 16 + 150, 0}, LabelStyle(),
                 labelKey);
    return row;
}

// A notation button: blue, green while it is the notation in use; its label is an amount.
void MakeNotationButton(GameObject& row, std::string name, float x, OptionsPanel& panel, int n) {
    // `n` is the slot used in all three notation arrays of the panel, so button, highlight and
    // text of one notation must share it. It is not range checked here.
    GameObject* object = B::Child(row, std::move(name), kNotationButton, {x, 0});
    B::AddImage(*object, B::ButtonPicture(B::ButtonColor::Blue),
                B::ButtonFallback(B::ButtonColor::Blue), true);
    panel.notationBtns[n] = object->AddComponent<engine::Button>();
    // The green picture covers the whole blue one and is made before the text, since later
    // children are drawn on top. Made after it, the highlight would hide the label. Which
    // highlight shows is not decided here.
    GameObject* select = B::StretchedChild(*object, "Select");
    B::AddImage(*select, B::ButtonPicture(B::ButtonColor::Green),
                B::ButtonFallback(B::ButtonColor::Green));
    panel.notationSelects[n] = select;
    panel.notationTexts[n] =
        B::TextChild(*object, "Text", {kNotationButton.x - 20, kNotationButton.y - 16}, {0, 3},
                     {28, B::Palette::White, TextAnchor::MiddleCenter});
}

}  // namespace

OptionsPanel* BuildOptionsPanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "OptionsPanel");
    auto* panel = panelObject->AddComponent<OptionsPanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    panel->rootRect = root;
    B::Backdrop(*root);
    // Same width and height as the settings layout gives, so the row offsets below have to fit
    // that height.
    GameObject& bg = *B::PanelBackground(*root, {L::kWidth, L::kHeight})->gameObject();
    const float top = L::kHeight / 2;

    panel->titleText = B::TextChild(bg, "Title", {480, 70}, {0, top - 86}, B::TitleStyle());

    GameObject* numbers =
        Row(bg, "NotationRow", top - 200, B::Art::Coin, B::Palette::Yellow, "options_notation");
    // The legend of the letters, a press away from the choice.
    GameObject* question = B::Child(*numbers, "LegendBtn", {kQuestion, kQuestion},
                                    {kRowWidth / 2 - kQuestion / 2, 0});
    // The colour is set again on the returned image, so the point ends up blue whatever AddImage
    // does with the colour it is given.
    B::AddImage(*question, B::Art::RedPoint, B::Palette::Blue, true)->color = B::Palette::Blue;
    B::AddText(*B::StretchedChild(*question, "Text"),
               {38, B::Palette::White, TextAnchor::MiddleCenter}, {}, "?");
    panel->legendBtn = question->AddComponent<engine::Button>();

    GameObject* notations =
        B::Child(bg, "Notations", {kRowWidth + 40, kNotationButton.y}, {0, top - 300});
    // Centres 182 apart leave 12 between buttons. The three together span 534, inside the 580 of
    // their holder.
    const float step = kNotationButton.x + 12;
    MakeNotationButton(*notations, "Letters", -step, *panel, 0);
    MakeNotationButton(*notations, "Scientific", 0, *panel, 1);
    MakeNotationButton(*notations, "Engineering", step, *panel, 2);

    GameObject* motion =
        Row(bg, "MotionRow", top - 430, Art::Sparkle, B::Palette::Yellow, "options_motion");
    const B::ToggleParts toggle = B::MakeToggle(*motion, "MotionBtn");
    panel->motionBtn = toggle.button;
    panel->motionOpen = toggle.open;
    panel->motionClose = toggle.close;
    B::TextChild(bg, "MotionHint", {kRowWidth, 70}, {0, top - 510},
                 {24, B::Palette::DarkBrown, TextAnchor::MiddleLeft}, "options_motionHint");

    GameObject* keys = B::Child(bg, "KeysRow", {kRowWidth, 60}, {0, top - 600});
    B::TextChild(*keys, "Label", {kRowWidth, 60}, {0, 0}, LabelStyle(), "options_keys");
    // This block reaches from 630 to 880 below the top, starting right under the 60 high heading
    // row. More lines of keys need a taller box, and there are about 70 units before the save
    // buttons.
    panel->keysText = B::TextChild(bg, "Keys", {kRowWidth, 250}, {0, top - 755},
                                   {24, B::Palette::DarkBrown, TextAnchor::UpperLeft});

    // Saving to a file and loading from one, where the build can hand files to the player.
    if (GetSavedStateTransfer()) {
        // Two buttons of 250 with centres at -139 and 139 leave 28 between them and fill 528 of
        // the row's 540. Without a transfer object neither the row nor its component is made, and
        // the space stays empty. As the lowest row it ends 1016 below the panel's top.
        constexpr Vector2 kSaveButton{250, 62};
        const B::TextStyle label{26, B::Palette::White, TextAnchor::MiddleCenter};
        GameObject* saves = B::Child(bg, "SavedState", {kRowWidth, kSaveButton.y}, {0, top - 985});
        auto* buttons = saves->AddComponent<SavedStateButtons>();
        buttons->exportBtn =
            B::MakeButton(*saves, "ExportBtn", B::ButtonColor::Green, kSaveButton,
                          {-kSaveButton.x / 2 - 14, 0}, "setting_exportSave", label)
                .button;
        buttons->importBtn = B::MakeButton(*saves, "ImportBtn", B::ButtonColor::Blue, kSaveButton,
                                           {kSaveButton.x / 2 + 14, 0}, "setting_importSave", label)
                                 .button;
    }

    panel->btnClose = B::CloseButton(bg);
    return panel;
}

// Call it once for a pair of screens: each call makes another button and another entry in
// openBtns. The button lives in the settings tree, while `options` only refers to it. Its place is
// worked out from the settings layout's size, so `settingsBg` has to be of that size; the left
// edge then lies 112 - 65 = 47 inside the panel.
void AddSettingsOptionsButton(OptionsPanel& options, GameObject& settingsBg) {
    const float top = L::kHeight / 2;
    const B::ButtonParts link = B::MakeButton(
        settingsBg, "OptionsBtn", B::ButtonColor::Blue, {130, 64}, {-L::kWidth / 2 + 112, top - 90},
        "options_open", {26, B::Palette::White, TextAnchor::MiddleCenter});
    options.openBtns.push_back(link.button);
}

}  // namespace zorbel
