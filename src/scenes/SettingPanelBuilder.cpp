/*
 * Builds the settings screen and stores its widgets in SettingPanel. Heights are counted down from
 * the panel's upper edge, and each block is a centred box with its own children: two toggle rows,
 * a language row with its buttons on a separate line, two links, then the foot. Row makes the
 * shared icon and label, while MakeLanguageButton gives each language button a component of its
 * own, so the panel holds no reference to those buttons. The panel's Root stays hidden once
 * everything is built.
 */
#include "scenes/SettingPanelBuilder.h"

#include <string>
#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "scenes/UiBuilder.h"
#include "ui/LanguageBtn.h"
#include "ui/Localization.h"
#include "ui/SettingPanel.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace B = UiBuilder;
namespace L = SettingPanelLayout;

namespace Art {
constexpr std::string_view Sound = "UI/Art/Setting/sound";
constexpr std::string_view Music = "UI/Art/Setting/music";
constexpr std::string_view Language = "UI/Art/Setting/language";
}  // namespace Art

constexpr float kRowWidth = 540;
constexpr float kIcon = 76;
constexpr Vector2 kLanguageButton{170, 80};
constexpr Vector2 kLinkButton{250, 90};

B::TextStyle LabelStyle() {
    return {36, B::Palette::DarkBrown, TextAnchor::MiddleLeft};
}

// A row: the picture at the left, the label beside it.
GameObject* Row(GameObject& bg, std::string name, float y, std::string_view icon,
                std::string_view labelKey) {
    // The caller adds any control at the right. The icon is flush with the left edge, centred at
    // -270 + 38 = -232, and the label starts 16 after it, at -178; the 125 is half the label's
    // width of 250 and must change with it.
    GameObject* row = B::Child(bg, std::move(name), {kRowWidth, 90}, {0, y});
    B::ImageChild(*row, "Icon", icon, B::Palette::Yellow, {kIcon, kIcon},
                  {-kRowWidth / 2 + kIcon / 2, 0});
    B::TextChild(*row, "Label", {250, 60}, {-kRowWidth / 2 + kIcon + 16 + 125, 0}, LabelStyle(),
                 labelKey);
    return row;
}

// One button per language: blue, green while it is the language in use.
void MakeLanguageButton(GameObject& row, std::string name, float x, Language language) {
    GameObject* object = B::Child(row, std::move(name), kLanguageButton, {x, 0});
    B::AddImage(*object, B::ButtonPicture(B::ButtonColor::Blue),
                B::ButtonFallback(B::ButtonColor::Blue), true);
    // The widget and its Button share one object, and the language set below is what tells the
    // three otherwise equal buttons apart.
    auto* widget = object->AddComponent<LanguageBtn>();
    widget->languageBtn = object->AddComponent<engine::Button>();
    // The green face is stretched over the blue one, so showing or hiding this single image
    // switches the button's look.
    widget->selectImage =
        B::AddImage(*B::StretchedChild(*object, "Select"), B::ButtonPicture(B::ButtonColor::Green),
                    B::ButtonFallback(B::ButtonColor::Green));
    widget->selectHide = false;
    widget->curSystemLanguage = language;
    GameObject* label =
        B::Child(*object, "Text", {kLanguageButton.x - 20, kLanguageButton.y - 16}, {0, 3});
    // No localization key is given, so no LocalizedText is attached that could replace what is
    // later written through languageText.
    widget->languageText = B::AddText(*label, {28, B::Palette::White, TextAnchor::MiddleCenter});
}

}  // namespace

// The screen becomes the last child of the parent, so where this is called decides what it is
// drawn over.
SettingPanel* BuildSettingPanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "SettingPanel");
    auto* panel = panelObject->AddComponent<SettingPanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    panel->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, {L::kWidth, L::kHeight})->gameObject();
    // The background's origin is its centre, so its upper edge is at 1060 / 2 = 530, and "top -
    // 200" means 200 below that edge.
    const float top = L::kHeight / 2;

    panel->titleText = B::TextChild(bg, "Title", {480, 70}, {0, top - 86}, B::TitleStyle());

    // The three rows are 102 apart and 90 high, which leaves gaps of 12.
    GameObject* sound = Row(bg, "SoundRow", top - 200, Art::Sound, "setting_sound");
    // MakeToggle reads the row's width to place itself at the right end, so the row must have its
    // size first.
    const B::ToggleParts soundToggle = B::MakeToggle(*sound, "SoundBtn");
    panel->soundBtn = soundToggle.button;
    panel->soundOpen = soundToggle.open;
    panel->soundClose = soundToggle.close;

    GameObject* music = Row(bg, "MusicRow", top - 302, Art::Music, "setting_music");
    const B::ToggleParts musicToggle = B::MakeToggle(*music, "MusicBtn");
    panel->musicBtn = musicToggle.button;
    panel->musicOpen = musicToggle.open;
    panel->musicClose = musicToggle.close;

    // The returned row is not needed, because the buttons would not fit beside the label: three of
    // 170 with gaps of 12 take 534 of the row's 540.
    Row(bg, "LanguageRow", top - 404, Art::Language, "setting_language");
    GameObject* languages =
        B::Child(bg, "Languages", {kRowWidth + 40, kLanguageButton.y}, {0, top - 494});
    const float step = kLanguageButton.x + 12;
    MakeLanguageButton(*languages, "Chinese", -step, Language::Chinese);
    MakeLanguageButton(*languages, "ChineseT", 0, Language::ChineseTraditional);
    MakeLanguageButton(*languages, "English", step, Language::English);

    GameObject* links = B::Child(bg, "Links", {kRowWidth, kLinkButton.y}, {0, top - 600});
    // The two buttons are centred at -139 and 139, half a width plus 14 from the middle, so they
    // stand 28 apart.
    const B::ButtonParts ys = B::MakeButton(*links, "YsBtn", B::ButtonColor::Yellow, kLinkButton,
                                            {-kLinkButton.x / 2 - 14, 0}, "privacy");
    panel->ysBtn = ys.button;
    panel->ysText = ys.label;
    const B::ButtonParts yh = B::MakeButton(*links, "YhBtn", B::ButtonColor::Yellow, kLinkButton,
                                            {kLinkButton.x / 2 + 14, 0}, "userAgreement");
    panel->yhBtn = yh.button;
    panel->yhText = yh.label;

    // Left empty here: other features put their items in it.
    panel->foot =
        B::Child(bg, "Foot", {L::kFootWidth, L::kFootHeight}, {0, -top + 40 + L::kFootHeight / 2});

    // At the right of the foot's heading, the one free place on every shape.
    panel->versionText =
        B::TextChild(bg, "Version", {L::kFootWidth, 32}, {0, -top + 40 + L::kFootHeight - 12},
                     {20, B::Palette::DarkBrown, TextAnchor::MiddleRight});

    panel->btnClose = B::CloseButton(bg);
    return panel;
}

}  // namespace zorbel
