/*
 * Builds the achievement screen's object tree and hands its parts to the AchievementPanel and
 * AchievementItem components. The panel frame comes first, then a one-column grid, and inside the
 * grid a single hidden row that serves as the template. Positions are offsets from the parent's
 * centre, worked out from the sizes declared at the top, so a change to one size can shift or
 * crowd its neighbours.
 */
#include "scenes/AchievementPanelBuilder.h"

#include <string>
#include <string_view>

#include "platform/engine/GridLayoutGroup.h"
#include "platform/engine/Image.h"
#include "progression/AchievementItem.h"
#include "progression/AchievementPanel.h"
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
constexpr std::string_view Cup = "UI/Art/Trophy/cup";
constexpr std::string_view Claimed = "UI/Art/Trophy/claimed";
}  // namespace Art

constexpr Vector2 kPanel{700, 820};
constexpr Vector2 kCell{640, 150};
constexpr float kRowSpacing = 10;
// Room for four rows and the three gaps between them: 4 * 150 + 3 * 10 = 630. The literals repeat
// kCell.y and kRowSpacing and must change with them.
constexpr Vector2 kList{640, 4 * 150 + 3 * 10};
constexpr float kListY = -32;
constexpr float kTextX = -20;
constexpr float kTextWidth = 340;
constexpr Vector2 kButton{160, 80};
// Centre of the right-hand column: 320 - 12 - 80 = 228, which leaves 12 units between the button
// and the row's edge. The stamp and the bar share this x.
constexpr float kButtonX = kCell.x / 2 - 12 - kButton.x / 2;

// Fills one row and stores its parts in the AchievementItem. It sits under the grid, so it is
// placed beside the rows made from it.
void BuildRowTemplate(GameObject& list, AchievementPanel& panel) {
    GameObject* object = B::Child(list, "ItemTemplate", kCell);
    B::AddImage(*object, Art::Card, B::Palette::Cream, true);
    auto* row = object->AddComponent<AchievementItem>();
    B::ImageChild(*object, "Icon", Art::Cup, B::Palette::Yellow, {88, 88}, {-251, 6});
    row->achievementText = B::TextChild(*object, "Text", {kTextWidth, 66}, {kTextX, 36},
                                        {22, B::Palette::DarkBrown, TextAnchor::MiddleLeft});
    row->rewardText = B::TextChild(*object, "Reward", {kTextWidth, 56}, {kTextX, -34},
                                   {18, Color::FromHex(0x3C7A24), TextAnchor::MiddleLeft});

    const B::ButtonParts get =
        B::MakeButton(*object, "GetBtn", B::ButtonColor::Green, kButton, {kButtonX, 18},
                      "getAchievement", {26, B::Palette::White, TextAnchor::MiddleCenter});
    row->getBtn = get.button;
    row->getBtnBg = get.image;
    row->getText = get.label;
    row->colorNormal = B::Palette::White;
    row->colorDis = B::Palette::White;  // the grey material does the rest

    // Centred on the same spot as the button, because the stamp takes the button's place. It
    // starts hidden.
    GameObject* got =
        B::ImageChild(*object, "Got", Art::Claimed, B::Palette::Green, {128, 90}, {kButtonX, 18})
            ->gameObject();
    got->SetActive(false);
    row->getMask = got;

    // As wide as the button and centred below it.
    GameObject* bar = B::ImageChild(*object, "Bar", Art::BarBg, B::Palette::DarkBrown,
                                    {kButton.x, 30}, {kButtonX, -44})
                          ->gameObject();
    // Eight units smaller than the well in both directions, which leaves a rim of 4 on each side.
    engine::Image* fill =
        B::ImageChild(*bar, "Fill", Art::BarFill, B::Palette::Green, {kButton.x - 8, 22});
    // Filled mode lets progress be shown by the fill amount alone, without resizing the image; it
    // starts empty.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->SetFillAmount(0);
    row->progressBar = fill;
    // Added after the fill so that the count is drawn over it.
    row->progressText = B::TextChild(*bar, "Count", {kButton.x - 6, 30}, {0, 0},
                                     {18, B::Palette::White, TextAnchor::MiddleCenter});

    panel.itemTemplate = row;
    // Hidden so that the template doesn't appear as a row of its own.
    object->SetActive(false);
}

}  // namespace

AchievementPanel* BuildAchievementPanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "AchievementPanel");
    auto* panel = panelObject->AddComponent<AchievementPanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    panel->rootRect = root;
    // The backdrop is made before the background, so it lies behind the panel.
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, kPanel, {0, -30})->gameObject();
    panel->titleText =
        B::TextChild(bg, "Title", {440, 64}, {0, kPanel.y / 2 - 62}, B::TitleStyle());
    panel->btnClose = B::CloseButton(bg);

    GameObject* list = B::Child(bg, "List", kList, {0, kListY});
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    // A cell is as wide as the list, and the fixed count of 1 keeps the rows in a single column.
    grid->cellSize = kCell;
    grid->spacing = {0, kRowSpacing};
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = TextAnchor::UpperCenter;
    panel->gridTsf = list;
    BuildRowTemplate(*list, *panel);
    return panel;
}

}  // namespace zorbel
