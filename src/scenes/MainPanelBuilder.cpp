/*
 * Builds the main screen, the news screen and the layer of floating tips. Each builder makes a
 * stretched object under the given parent, adds its component, then creates the children and
 * stores the ones the component works with in its fields. Small helpers pin a child to an edge or
 * make one counter, menu button, badge or chip. Parts that come and go at run time are built here
 * too and left hidden. Many positions are derived from sizes used elsewhere, so a changed size has
 * to be checked against its neighbours.
 */
#include "scenes/MainPanelBuilder.h"

#include <string>
#include <string_view>

#include "economy/RollingAmount.h"
#include "platform/engine/Button.h"
#include "platform/engine/GridLayoutGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "progression/MainPanel.h"
#include "progression/MainPanelButton.h"
#include "progression/NewsPanel.h"
#include "progression/TipPanel.h"
#include "progression/TipPanelItem.h"
#include "scenes/UiBuilder.h"
#include "ui/ImageShadow.h"
#include "ui/KeyTarget.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace B = UiBuilder;

namespace Art {
constexpr std::string_view Settings = "UI/Art/Menu/settings";
constexpr std::string_view Shop = "UI/Art/Menu/shop";
constexpr std::string_view Research = "UI/Art/Menu/research";
constexpr std::string_view Achievement = "UI/Art/Menu/achievement";
constexpr std::string_view Mission = "UI/Art/Menu/mission";
constexpr std::string_view Wheel = "UI/Art/Menu/wheel";
constexpr std::string_view AutoCollect = "UI/Art/Boost/autocollect";
constexpr std::string_view Speed2 = "UI/Art/Boost/speed2";
constexpr std::string_view Speed3 = "UI/Art/Boost/speed3";
constexpr std::string_view SideTip = "UI/Art/Side/tip";
constexpr std::string_view SidePlate = "UI/Art/Side/plate";
constexpr std::string_view SideCoin = "UI/Art/Side/freecoin";
constexpr std::string_view SideDiamond = "UI/Art/Side/freediamond";
constexpr std::string_view SideNews = "UI/Art/Side/news";
constexpr std::string_view SideEggs = "UI/Art/Side/eggs";
}  // namespace Art

// Top band: counters in the first row, menu buttons in the second.
constexpr float kCounterRowCentre = -50;  // from the top of the band
constexpr float kCounterHeight = 64;
// Also measured from the top of the band. The icons sit 14 above this line, at -128, and their
// captions reach down to -198, just inside the band's 200.
constexpr float kMenuRowCentre = -142;
constexpr float kMenuIcon = 84;
constexpr float kMenuSpacing = 150;
constexpr Vector2 kMenuLabel{136, 34};
constexpr float kBadge = 44;
// Edge columns below the band.
constexpr float kEdgeTop = MainPanelLayout::TopBandHeight + 16;
// The farm screen leaves a strip of (750 - its column) / 2 = 90 units on each side.
constexpr Vector2 kBoostChip{84, 100};
// A side button: a dark plate with the offer's picture and a word under it.
constexpr Vector2 kSideButton{80, 100};
constexpr float kSideIcon = 62;
constexpr int kSideButtonCount = 3;

B::TextStyle CounterStyle() {
    return {32, B::Palette::White, TextAnchor::MiddleLeft};
}

// A child pinned to a point of the parent's rectangle: `anchor` is that point (0..1 each
// way) and also the child's pivot, so `position` is the offset from it.
GameObject* Pinned(GameObject& parent, std::string name, Vector2 anchor, Vector2 size,
                   Vector2 position) {
    GameObject* child = parent.CreateUIChild(std::move(name));
    engine::RectTransform* rect = child->rectTransform();
    // With both anchors at one point, sizeDelta is the child's true size instead of a difference
    // from the parent's.
    rect->SetAnchors(anchor, anchor);
    // Since the pivot equals the anchor, an inward offset from a right or top edge is negative:
    // the settings button, 72 wide at {-24, -10}, covers 24 to 96 from the right edge.
    rect->pivot = anchor;
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return child;
}

// Prefers the object's own world to the current one; with neither, the result is empty, and so is
// the panel's icon field.
std::optional<engine::Picture> Picture(GameObject& any, std::string_view path) {
    engine::World* world = any.world() ? any.world() : engine::World::Current();
    return world ? world->resources().LoadPicture(path) : std::nullopt;
}

// A balance counter: a dark pill with the currency's picture over its left end and the
// number beside it. The whole pill is the button.
struct Counter {
    engine::Button* button;
    GameObject* icon;
    engine::Text* text;
};
Counter MakeCounter(GameObject& bar, std::string name, std::string_view picture, float left,
                    float width) {
    // The row constant is a centre, but the pill hangs by its top edge, so half the height is
    // added: -50 + 32 = -18, and the pill covers -18 to -82.
    GameObject* pill = Pinned(bar, std::move(name), {0, 1}, {width, kCounterHeight},
                              {left, kCounterRowCentre + kCounterHeight / 2});
    B::AddImage(*pill, B::Art::Toast, B::Palette::Toast, true);
    auto* button = pill->AddComponent<engine::Button>();
    const float icon = kCounterHeight + 12;
    // The picture's centre sits just inside the pill's left end, so it overhangs a little.
    GameObject* iconObject = Pinned(*pill, "Icon", {0, 0.5f}, {icon, icon}, {});
    // Pinned gave the icon a pivot on its left edge. With the pivot moved to the middle, x = 14 is
    // the centre, and the 76 wide picture spans -24 to 52.
    iconObject->rectTransform()->pivot = {0.5f, 0.5f};
    iconObject->rectTransform()->anchoredPosition = {14, 0};
    B::AddImage(*iconObject, picture, B::Palette::Yellow);
    // Starts at 76 / 2 + 22 = 60, right of the picture, and leaves 28 free at the pill's right
    // end: a 300 wide pill gives a text 212 wide that ends at 272.
    GameObject* textObject =
        Pinned(*pill, "Text", {0, 0.5f}, {width - icon - 12, kCounterHeight}, {icon / 2 + 22, 0});
    engine::Text* text = B::AddText(*textObject, CounterStyle(), {}, "0");
    return {button, iconObject, text};
}

struct MenuButton {
    engine::Button* button;
    GameObject* object;
};
// An empty labelKey leaves out the caption and its plate. x is the icon's centre, counted from the
// middle of the row.
MenuButton MakeMenuButton(GameObject& menu, std::string name, std::string_view picture, float x,
                          std::string_view labelKey) {
    GameObject* object = B::Child(menu, std::move(name), {kMenuIcon, kMenuIcon}, {x, 14});
    B::AddImage(*object, picture, B::Palette::Blue, true);
    // The round icons stand on the meadow: a soft shadow below each.
    auto* shadow = object->AddComponent<ImageShadow>();
    shadow->offset = {0, -5, 0};
    shadow->shadowColor = engine::Color::FromHex(0x3B2616, 0.35f);
    auto* button = object->AddComponent<engine::Button>();
    if (!labelKey.empty()) {
        engine::Image* plate =
            B::ImageChild(*object, "Label", B::Art::Toast, B::Palette::Toast, kMenuLabel,
                          {0, -kMenuIcon / 2 - kMenuLabel.y / 2 + 6});
        B::AddText(*B::StretchedChild(*plate->gameObject(), "Text"),
                   {22, B::Palette::White, TextAnchor::MiddleCenter}, labelKey);
    }
    return {button, object};
}

// The red point with its count at the upper right of a menu button; hidden at first.
GameObject* MakeBadge(GameObject& button, engine::Text*& count) {
    // A centre at {34, 34} lets the 44 wide badge stick out 14 beyond the icon's top and right
    // edges.
    GameObject* badge =
        B::Child(button, "RedPoint", {kBadge, kBadge}, {kMenuIcon / 2 - 8, kMenuIcon / 2 - 8});
    B::AddImage(*badge, B::Art::RedPoint, B::Palette::Red);
    // Handed back through the reference, since the return value is the badge itself.
    count = B::AddText(*B::StretchedChild(*badge, "Count"),
                       {22, B::Palette::White, TextAnchor::MiddleCenter}, {}, "0");
    badge->SetActive(false);
    return badge;
}

// A small dark card: the boost's picture over its time left. Narrow enough for the strip
// beside the farm screen's middle column.
GameObject* MakeBoostChip(GameObject& column, std::string name, std::string_view picture,
                          engine::Text*& time) {
    GameObject* chip = B::Child(column, std::move(name), kBoostChip);
    B::AddImage(*chip, {}, B::Palette::Toast);
    // The icon is 64 high and spans -18 to 46, the time's box -49 to -19, so they share the chip's
    // 100 without touching.
    const float icon = kBoostChip.x - 20;
    B::ImageChild(*chip, "Icon", picture, B::Palette::Yellow, {icon, icon},
                  {0, kBoostChip.y / 2 - icon / 2 - 4});
    time = B::TextChild(*chip, "Time", {kBoostChip.x, 30}, {0, -kBoostChip.y / 2 + 16},
                        {20, B::Palette::White, TextAnchor::MiddleCenter});
    time->SetText("00:00");
    chip->SetActive(false);
    return chip;
}

// A column of equal cells hanging from a screen edge below the top band.
GameObject* EdgeColumn(GameObject& root, std::string name, float xAnchor, Vector2 cell, int cells,
                       float spacing) {
    // Room for all cells, with gaps only between them: three of 100 with a spacing of 10 make 320.
    const float height = cells * cell.y + (cells - 1) * spacing;
    // An offset into the screen has the opposite sign on each side. The 80 wide side buttons cover
    // 7 to 87 from the left edge and the 84 wide chips 3 to 87 from the right, so both stay within
    // the 90 unit strips; a wider cell needs another inset.
    const float inset = xAnchor < 0.5f ? 7 : -3;
    GameObject* column =
        Pinned(root, std::move(name), {xAnchor, 1}, {cell.x, height}, {inset, -kEdgeTop});
    // The layout places the children, so they are made without a position of their own. Aligned to
    // the top, a partly filled column stays packed under the band.
    auto* grid = column->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {0, spacing};
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = TextAnchor::UpperCenter;
    return column;
}

}  // namespace

MainPanel* BuildMainPanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "MainPanel");
    auto* panel = panelObject->AddComponent<MainPanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    panel->rootRect = root;

    // ----- top band
    GameObject* bar = root->CreateUIChild("TopBar");
    engine::RectTransform* barRect = bar->rectTransform();
    // Anchored along the whole top edge: the width follows the root, with a sizeDelta of 0 adding
    // nothing, and the fixed height hangs down from the pivot.
    barRect->SetAnchors({0, 1}, {1, 1});
    barRect->pivot = {0.5f, 1};
    barRect->sizeDelta = {0, MainPanelLayout::TopBandHeight};
    barRect->anchoredPosition = {0, 0};

    // The row is packed for a width of 750: coins from 40 to 340, diamonds from 384 to 634 with
    // their picture starting at 360, settings from 654 to 726. Widening one means moving the next.
    const Counter money = MakeCounter(*bar, "MoneyBtn", B::Art::Coin, 40, 300);
    panel->moneyBtn = money.button;
    panel->moneyTsf = money.icon;
    panel->moneyText = money.text;
    auto* roll = money.text->gameObject()->AddComponent<RollingAmount>();
    roll->text = money.text;
    panel->moneyRoll = roll;
    const Counter diamond = MakeCounter(*bar, "DiamondBtn", B::Art::Diamond, 384, 250);
    panel->diamondBtn = diamond.button;
    panel->diamondTsf = diamond.icon;
    panel->diamondText = diamond.text;

    GameObject* setting = Pinned(*bar, "SettingBtn", {1, 1}, {72, 72}, {-24, -10});
    B::AddImage(*setting, Art::Settings, B::Palette::Blue, true);
    panel->settingBtn = setting->AddComponent<engine::Button>();

    // Hangs by its top edge, half its height above the row's centre, so it begins at -82, where
    // the counters end.
    GameObject* menu = Pinned(*bar, "Menu", {0.5f, 1}, {750, 120}, {0, kMenuRowCentre + 60});
    // Five buttons around the middle, at -300, -150, 0, 150 and 300. The captions are 136 wide,
    // which leaves 14 between neighbours.
    const float first = -2 * kMenuSpacing;
    panel->shopBtn = MakeMenuButton(*menu, "ShopBtn", Art::Shop, first, "menu_shop").button;
    panel->scienceBtn =
        MakeMenuButton(*menu, "ScienceBtn", Art::Research, first + kMenuSpacing, "menu_science")
            .button;
    const MenuButton achievement = MakeMenuButton(*menu, "AchievementBtn", Art::Achievement,
                                                  first + 2 * kMenuSpacing, "menu_achievement");
    panel->achievementBtn = achievement.button;
    const MenuButton mission =
        MakeMenuButton(*menu, "MissionBtn", Art::Mission, first + 3 * kMenuSpacing, "menu_mission");
    panel->missionBtn = mission.button;
    panel->luckWheelBtn =
        MakeMenuButton(*menu, "LuckWheelBtn", Art::Wheel, first + 4 * kMenuSpacing, "menu_wheel")
            .button;
    // 1 … 6 open the menus, left to right, then the settings.
    int digit = 1;
    // The order of this list fixes the digits. Each reference is dereferenced here, so the loop
    // has to come after all six buttons are made.
    for (engine::Button* button : {panel->shopBtn.Get(), panel->scienceBtn.Get(),
                                   panel->achievementBtn.Get(), panel->missionBtn.Get(),
                                   panel->luckWheelBtn.Get(), panel->settingBtn.Get()}) {
        B::KeyFor(*button, 0, digit++);
    }
    engine::Text* count = nullptr;
    // MakeBadge overwrites count, so each text is stored before the next call. The chips below
    // share time in the same way.
    panel->achievementRedPoint = MakeBadge(*achievement.object, count);
    panel->achievementRedPointCount = count;
    panel->missionRedPoint = MakeBadge(*mission.object, count);
    panel->missionRedPointCount = count;

    // ----- boost chips, right edge; only running boosts take a place in the column
    GameObject* boosts = EdgeColumn(*root, "Boosts", 1, kBoostChip, 3, 10);
    engine::Text* time = nullptr;
    panel->autoCollectRoot = MakeBoostChip(*boosts, "AutoCollect", Art::AutoCollect, time);
    panel->autoCollectCDText = time;
    panel->speed2Root = MakeBoostChip(*boosts, "Speed2", Art::Speed2, time);
    panel->speed2CDText = time;
    panel->speed3Root = MakeBoostChip(*boosts, "Speed3", Art::Speed3, time);
    panel->speed3CDText = time;

    // ----- side buttons, left edge
    GameObject* side = EdgeColumn(*root, "SideButtons", 0, kSideButton, kSideButtonCount, 14);
    // The place in buttonList matches the number in the object's name. The column decides where
    // each button stands, so no position is given.
    for (int i = 0; i < kSideButtonCount; ++i) {
        GameObject* object = B::Child(*side, "SideBtn" + std::to_string(i), kSideButton);
        auto* sideButton = object->AddComponent<MainPanelButton>();
        // The plate is what reads as a button, and takes the press.
        B::AddImage(*object, Art::SidePlate, B::Palette::Toast, true);
        sideButton->icon = B::ImageChild(*object, "Icon", Art::SideTip, B::Palette::Yellow,
                                         {kSideIcon, kSideIcon}, {0, 14});
        engine::Text* word =
            B::TextChild(*object, "Label", {kSideButton.x - 10, 28}, {0, -kSideButton.y / 2 + 16},
                         {15, B::Palette::White, TextAnchor::MiddleCenter});
        sideButton->label = word->gameObject()->AddComponent<LocalizedText>();
        sideButton->btn = object->AddComponent<engine::Button>();
        object->SetActive(false);
        panel->buttonList.emplace_back(sideButton);
    }
    // Loaded once and kept in the panel, so a side button's picture can be changed without another
    // lookup by path.
    panel->iconTip = Picture(*panelObject, Art::SideTip);
    panel->iconCoin = Picture(*panelObject, Art::SideCoin);
    panel->iconDiamond = Picture(*panelObject, Art::SideDiamond);
    panel->iconNews = Picture(*panelObject, Art::SideNews);
    panel->iconEggs = Picture(*panelObject, Art::SideEggs);
    return panel;
}

// The parts are placed from the centre of a background 700 high, whose edges lie at 350 and -350.
// From the top down, the title covers 322 to 258, the second title 228 to 172, the content 160 to
// -140 and the button -212 to -308, so none of them overlap.
NewsPanel* BuildNewsPanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "NewsPanel");
    auto* news = panelObject->AddComponent<NewsPanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    news->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, {620, 700})->gameObject();
    news->titleText = B::TextChild(bg, "Title", {520, 64}, {0, 290}, B::TitleStyle());
    news->title2Text = B::TextChild(bg, "Title2", {540, 56}, {0, 200},
                                    {38, B::Palette::DarkBrown, TextAnchor::MiddleCenter});
    // Aligned to the top, so a short text begins right under the second title instead of floating
    // in the middle.
    news->contentText = B::TextChild(bg, "Content", {540, 300}, {0, 10},
                                     {32, B::Palette::DarkBrown, TextAnchor::UpperCenter});
    const B::ButtonParts go =
        B::MakeButton(bg, "GoBtn", B::ButtonColor::Green, {240, 96}, {0, -260}, "Btn_OK");
    news->btnGo = go.button;
    news->textGo = go.label;
    news->btnClose = B::CloseButton(bg);
    return news;
}

// Unlike the news screen, this layer gets no backdrop and no button, so the screens beneath a
// floating tip stay in view and in use.
TipPanel* BuildTipPanel(GameObject& parent) {
    GameObject* layer = B::StretchedChild(parent, "TipPanel");
    auto* tips = layer->AddComponent<TipPanel>();
    tips->parentTsf = layer;

    // The template stays hidden; every tip is a copy of it.
    GameObject* item = B::Child(*layer, "TipItem", {560, 84});
    B::AddImage(*item, B::Art::Toast, B::Palette::Toast);
    auto* tipItem = item->AddComponent<TipPanelItem>();
    // Leaves a margin of 20 at each side of the plate and 4 above and below; a longer tip has to
    // fit within 520 x 76.
    tipItem->contentText = B::TextChild(*item, "Text", {520, 76}, {0, 0},
                                        {30, B::Palette::White, TextAnchor::MiddleCenter});
    item->SetActive(false);
    tips->tipItemTemplate = tipItem;
    return tips;
}

}  // namespace zorbel
