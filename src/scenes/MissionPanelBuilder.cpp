/*
 * Builds the mission screen as a tree of UI objects and hands its working parts to the components
 * that drive them. BuildMissionPanel makes the stretched panel object, its root, backdrop and
 * background, then calls BuildRow once for each of the three slots. BuildRow lays out one mission
 * card and returns its MissionItem with the text, bar and button pointers filled in. Only the
 * collect button gets a text key here; the title, mission text and diamond count are made without
 * words.
 */
#include "scenes/MissionPanelBuilder.h"

#include <string>
#include <string_view>

#include "platform/engine/Image.h"
#include "progression/MissionItem.h"
#include "progression/MissionPanel.h"
#include "scenes/UiBuilder.h"

namespace zorbel {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace B = UiBuilder;

namespace Art {
constexpr std::string_view Card = "UI/Art/Panel/card";
constexpr std::string_view BarBg = "UI/Art/Panel/bar_bg";
constexpr std::string_view BarFill = "UI/Art/Panel/bar_fill";
constexpr std::string_view Task = "UI/Art/Mission/task";
}  // namespace Art

constexpr Vector2 kPanel{700, 660};
constexpr Vector2 kCell{640, 150};
// Row centres from top to bottom, 160 apart: with cells 150 high that leaves a gap of 10. A change
// to the height in kCell needs these moved as well.
constexpr float kRowY[] = {130, -30, -190};
constexpr float kTextX = -20;
constexpr float kTextWidth = 340;
constexpr Vector2 kButton{160, 80};
// The button's centre, counted from the middle of the cell: 320 - 12 - 80 = 228, so its right edge
// at 308 stays 12 inside the cell.
constexpr float kButtonX = kCell.x / 2 - 12 - kButton.x / 2;

MissionItem* BuildRow(GameObject& bg, std::string name, float y) {
    GameObject* object = B::Child(bg, std::move(name), kCell, {0, y});
    B::AddImage(*object, Art::Card, B::Palette::Cream, true);
    auto* row = object->AddComponent<MissionItem>();
    B::ImageChild(*object, "Icon", Art::Task, B::Palette::Yellow, {88, 88}, {-251, 6});
    row->missionText = B::TextChild(*object, "Text", {kTextWidth, 70}, {kTextX, 30},
                                    {24, B::Palette::DarkBrown, TextAnchor::MiddleLeft});
    GameObject* bar = B::ImageChild(*object, "Bar", Art::BarBg, B::Palette::DarkBrown,
                                    {kTextWidth, 30}, {kTextX, -42})
                          ->gameObject();
    // 332 x 22 inside the 340 x 30 well leaves a rim of 4 on every side.
    engine::Image* fill =
        B::ImageChild(*bar, "Fill", Art::BarFill, B::Palette::Green, {kTextWidth - 8, 22});
    // A filled image shows part of its picture by amount, so progress never resizes it and the
    // size above is that of a full bar. It starts empty.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->SetFillAmount(0);
    row->progressBar = fill;

    // The count is a child of the diamond, so its offset of 58 runs from the diamond's centre and
    // both move together.
    GameObject* reward = B::ImageChild(*object, "Reward", B::Art::Diamond, B::Palette::Blue,
                                       {40, 40}, {kButtonX - 36, 38})
                             ->gameObject();
    row->diamondCountText = B::TextChild(*reward, "Count", {72, 46}, {58, 0},
                                         {30, B::Palette::DarkBrown, TextAnchor::MiddleLeft});

    const B::ButtonParts collect =
        B::MakeButton(*object, "CollectBtn", B::ButtonColor::Green, kButton, {kButtonX, -24},
                      "Btn_Collect", {28, B::Palette::White, TextAnchor::MiddleCenter});
    row->collectBtn = collect.button;
    row->collectImage = collect.image;
    row->collectText = collect.label;
    row->colorFinished = B::Palette::White;
    row->colorNormal = B::Palette::White;  // the grey material does the rest
    return row;
}

}  // namespace

MissionPanel* BuildMissionPanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "MissionPanel");
    auto* panel = panelObject->AddComponent<MissionPanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    panel->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, kPanel, {0, -30})->gameObject();
    panel->titleText = B::TextChild(bg, "Title", {440, 64}, {0, 268}, B::TitleStyle());
    panel->btnClose = B::CloseButton(bg);
    panel->missionItem1 = BuildRow(bg, "Mission1", kRowY[0]);
    panel->missionItem2 = BuildRow(bg, "Mission2", kRowY[1]);
    panel->missionItem3 = BuildRow(bg, "Mission3", kRowY[2]);
    return panel;
}

}  // namespace zorbel
