/*
 * Builds the research screen as a tree of UI objects and hands the parts to SciencePanel, so that
 * the component never has to look them up by name. BuildSciencePanel lays out background, heading,
 * tabs and scrolling list, then has BuildRowTemplate put one hidden row inside the list's content.
 * Nearly every position is an offset from the parent's centre with y pointing up, so the size
 * constants lean on one another, and changing one means checking its neighbours. No click handlers
 * are attached here, and the only wording chosen here is the "maxLevel" key.
 */
#include "scenes/SciencePanelBuilder.h"

#include <string>
#include <string_view>

#include "economy/ScienceItem.h"
#include "economy/SciencePanel.h"
#include "platform/engine/GridLayoutGroup.h"
#include "platform/engine/RectMask2D.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ScrollRect.h"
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
constexpr std::string_view Tab = "UI/Art/Panel/tab";
constexpr std::string_view TabSelect = "UI/Art/Panel/tab_select";
constexpr std::string_view Well = "UI/Art/Panel/well";
constexpr std::string_view BarBg = "UI/Art/Panel/bar_bg";
constexpr std::string_view BarFill = "UI/Art/Panel/bar_fill";
}  // namespace Art

// The panel's edges are at y = 550 and -550 in its own coordinates. From the top, the tabs take
// 440 to 356, the tip 356 to 316 and the well 325 to -515, so a taller tab or well has no spare
// room above it.
constexpr Vector2 kPanel{700, 1100};
constexpr float kPanelY = -40;
constexpr Vector2 kTab{260, 84};
constexpr float kTabY = 398;
constexpr Vector2 kWell{660, 840};
constexpr float kWellY = -95;
constexpr Vector2 kCell{640, 150};
constexpr float kRowSpacing = 10;
// The diamond tab's few rows grow up to this to fill the list.
constexpr float kTallestRow = 200;

// Inside a row (centred coordinates).
constexpr Vector2 kIconCentre{-251, 14};
// The text column runs from -190 to 150; the icon's right edge is at -251 + 42 = -209, which
// leaves a gap of 19.
constexpr float kTextX = -20;
constexpr float kTextWidth = 340;
constexpr Vector2 kButton{160, 112};
// Half the cell, less a margin of 12, less half the button: 320 - 12 - 80 = 228, so the button's
// right edge is at 308.
constexpr float kButtonX = kCell.x / 2 - 12 - kButton.x / 2;

const Color kAddInk = Color::White();

B::TextStyle Style(int size, Color color = B::Palette::DarkBrown,
                   TextAnchor alignment = TextAnchor::MiddleLeft) {
    return {size, color, alignment};
}

// A price inside the study button: the currency's picture and the amount beside it.
GameObject* MakePrice(GameObject& button, std::string name, std::string_view picture,
                      engine::Text*& count) {
    // The box is 144 wide for a 160 button, so its children must stay within -72 to 72: the icon
    // starts at -71 and the count ends at 71. Both currencies use this same spot, so a row can
    // show just one of them at a time.
    GameObject* price = B::Child(button, std::move(name), {kButton.x - 16, 40}, {0, -22});
    B::ImageChild(*price, "Icon", picture, B::Palette::Yellow, {30, 30}, {-56, 0});
    count = B::TextChild(*price, "Count", {110, 36}, {16, 0},
                         Style(22, B::Palette::White, TextAnchor::MiddleCenter));
    return price;
}

// Makes one complete row and leaves it hidden as the panel's itemTemplate. Every widget a
// ScienceItem refers to is wired here, so a new field of the row needs its object made here too.
void BuildRowTemplate(GameObject& content, SciencePanel& panel) {
    GameObject* object = B::Child(content, "ItemTemplate", kCell);
    B::AddImage(*object, Art::Card, B::Palette::Cream, true);
    auto* row = object->AddComponent<ScienceItem>();
    row->panel = &panel;

    // With no picture name AddImage stops at the fallback colour and logs nothing, so the sprite
    // has to be set when the row is filled.
    row->icon = B::ImageChild(*object, "Icon", {}, B::Palette::Yellow, {84, 84}, kIconCentre);
    row->levelText = B::TextChild(*object, "Level", {104, 32}, {kIconCentre.x, -46},
                                  Style(20, B::Palette::DarkBrown, TextAnchor::MiddleCenter));
    row->nameText = B::TextChild(*object, "Name", {kTextWidth, 38}, {kTextX, 50}, Style(26));
    row->desText = B::TextChild(*object, "Des", {kTextWidth, 56}, {kTextX, 2}, Style(19));

    GameObject* bar = B::ImageChild(*object, "Bar", Art::BarBg, B::Palette::DarkBrown,
                                    {kTextWidth, 30}, {kTextX, -44})
                          ->gameObject();
    // 332 x 22 inside the 340 x 30 bar leaves a border of 4 on every side.
    engine::Image* fill =
        B::ImageChild(*bar, "Fill", Art::BarFill, B::Palette::Green, {kTextWidth - 8, 22});
    // Progress is drawn by the fill amount, from 0 to 1, and not by resizing the rectangle, so the
    // border stays even at any value.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->SetFillAmount(0);
    row->progressBar = fill;
    // Made after Fill, as a later child of the bar, so that the bonus is drawn over the green.
    row->addText = B::TextChild(*bar, "Add", {kTextWidth - 20, 30}, {0, 0},
                                Style(20, kAddInk, TextAnchor::MiddleCenter));

    const B::ButtonParts study =
        B::MakeButton(*object, "StudyBtn", B::ButtonColor::Green, kButton, {kButtonX, 0});
    row->studyBtn = study.button;
    row->btnBg = study.image;
    GameObject& button = *study.button->gameObject();
    row->studyText = B::TextChild(button, "Text", {kButton.x - 20, 38}, {0, 20},
                                  Style(26, B::Palette::White, TextAnchor::MiddleCenter));
    // MakePrice returns the amount's label through this one variable, so it must be copied into
    // the row before the second call overwrites it.
    engine::Text* count = nullptr;
    row->coinImage = MakePrice(button, "Coin", B::Art::Coin, count);
    row->coinCount = count;
    row->diamondImage = MakePrice(button, "Diamond", B::Art::Diamond, count);
    row->diamondCount = count;

    // Same size and place as the study button, so once active it covers the button exactly.
    GameObject* max = B::Child(*object, "MaxLevel", kButton, {kButtonX, 0});
    B::AddImage(*max, B::ButtonPicture(B::ButtonColor::Gray), B::Palette::Gray);
    B::TextChild(*max, "Text", {kButton.x - 20, 60}, {0, 3},
                 Style(26, B::Palette::DarkBrown, TextAnchor::MiddleCenter), "maxLevel");
    max->SetActive(false);
    row->maxLevelMask = max;

    panel.itemTemplate = row;
    // The template sits in the grid's own content, so left active it would show as an extra,
    // unfilled row.
    object->SetActive(false);
}

// Carries one tab's parts from MakeTab to BuildSciencePanel, which copies them into the panel's
// separate normal and diamond fields.
struct Tab {
    engine::Button* button;
    engine::Image* select;
    engine::Text* name;
};

Tab MakeTab(GameObject& bg, std::string name, float x, Color tint) {
    GameObject* object = B::Child(bg, std::move(name), kTab, {x, kTabY});
    B::AddImage(*object, Art::Tab, B::Palette::Cream, true);
    Tab tab{};
    tab.button = object->AddComponent<engine::Button>();
    GameObject* select = B::StretchedChild(*object, "Select");
    tab.select = B::AddImage(*select, Art::TabSelect, tint);
    // AddImage turns the colour white when the picture loads, so the tint is set again afterwards;
    // without this the highlight would be tinted only when its art is missing.
    tab.select->color = tint;
    tab.name = B::TextChild(*object, "Name", {kTab.x - 30, 50}, {0, 4},
                            Style(30, B::Palette::DarkBrown, TextAnchor::MiddleCenter));
    return tab;
}

}  // namespace

SciencePanel* BuildSciencePanel(GameObject& parent) {
    // The component sits on the outer object and not on Root, because Root starts inactive and is
    // switched on and off while the component has to remain active.
    GameObject* panelObject = B::StretchedChild(parent, "SciencePanel");
    auto* panel = panelObject->AddComponent<SciencePanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    panel->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, kPanel, {0, kPanelY})->gameObject();

    panel->titleText = B::TextChild(bg, "Title", {440, 64}, {0, 488}, B::TitleStyle());
    panel->btnClose = B::CloseButton(bg);

    const char* const farms[] = {"Chicken", "Duck", "Goose"};
    const char* const animals[] = {"chicken", "duck", "goose"};
    engine::Image* emblems[3] = {};
    // All three emblems share one place left of the title, so at most one should be active at a
    // time.
    for (int t = 0; t < 3; ++t) {
        emblems[t] = B::ImageChild(bg, farms[t], "UI/Art/Animal/" + std::string(animals[t]),
                                   B::Palette::Yellow, {76, 76}, {-272, 478});
    }
    panel->iconChicken = emblems[0];
    panel->iconDuck = emblems[1];
    panel->iconGoose = emblems[2];

    const Tab normal = MakeTab(bg, "NormalTab", -150, SciencePanelLayout::NormalTint);
    panel->normalTab = normal.button;
    panel->normalSelect = normal.select;
    panel->normalTabName = normal.name;
    const Tab diamond = MakeTab(bg, "DiamondTab", 150, SciencePanelLayout::DiamondTint);
    panel->diamondTab = diamond.button;
    panel->diamondSelect = diamond.select;
    panel->diamondTabName = diamond.name;

    panel->normalScienceTip = B::TextChild(
        bg, "Tip", {620, 40}, {0, 336}, Style(22, B::Palette::DarkBrown, TextAnchor::MiddleCenter));

    engine::Image* well =
        B::ImageChild(bg, "Well", Art::Well, B::Palette::Cream, kWell, {0, kWellY});
    panel->bgImage = well;

    // The list over the well, with a little margin all round.
    GameObject* list = B::Child(bg, "List", {kWell.x - 10, kWell.y - 14}, {0, kWellY});
    // The scroll view needs both a viewport, which clips the rows, and a content rectangle, which
    // moves behind it; the two are assigned separately below.
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    GameObject* viewport = B::StretchedChild(*list, "Viewport");
    viewport->AddComponent<engine::RectMask2D>();
    scroll->viewport = viewport->rectTransform();
    GameObject* content = viewport->CreateUIChild("Content");
    engine::RectTransform* contentRect = content->rectTransform();
    // Anchored along the viewport's top edge with the pivot at the top: the width follows the
    // viewport, and added height grows downwards, so the first row stays at the top.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 0};
    contentRect->anchoredPosition = {0, 0};
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kCell;
    // Five rows need 5 x 150 + 4 x 10 + 12 of padding = 802, which fits the list's 826 without
    // scrolling.
    grid->spacing = {0, kRowSpacing};
    grid->padding = {0, 0, 6, 6};
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = TextAnchor::UpperCenter;
    // The content starts with zero height, so the grid has to size it from its rows; otherwise
    // there would be nothing to scroll.
    grid->fitHeight = true;
    scroll->content = contentRect;
    panel->gridTsf = content;
    panel->grid = grid;
    // These repeat the grid's cell height and the List box's height (840 - 14 = 826). Change them
    // together, or the panel works out row heights for a list of another size.
    panel->rowHeight = kCell.y;
    panel->listHeight = kWell.y - 14;
    panel->tallestRow = kTallestRow;

    panel->colorEnable = B::Palette::White;
    panel->colorDisable = Color::FromHex(0x8A8A8A);
    BuildRowTemplate(*content, *panel);
    return panel;
}

}  // namespace zorbel
