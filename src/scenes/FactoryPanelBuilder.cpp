/*
 * Builds the farm screen's object tree in code and fills in the FactoryPanel component with its
 * parts. The vertical layout is a chain of constants measured from the top edge, which TopChild
 * turns into positions. Small builders make the repeated parts and either return pointers to them
 * (MakePriceButton, MakeTab) or store them in the component they are given (BuildTimerPart and the
 * row builders). BuildFactoryPanel works from back to front, because a later sibling is drawn over
 * an earlier one: farm pictures, tabs, card, toggle, list, effects. The egg pictures are loaded
 * last.
 */
#include "scenes/FactoryPanelBuilder.h"

#include <string>
#include <string_view>

#include "economy/FactoryOpenItem.h"
#include "economy/FactoryPanel.h"
#include "economy/FactoryUpgradeItem.h"
#include "economy/UnitItem.h"
#include "platform/Log.h"
#include "platform/engine/GridLayoutGroup.h"
#include "platform/engine/RectMask2D.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ScrollRect.h"
#include "platform/engine/World.h"
#include "scenes/UiBuilder.h"
#include "ui/BackgroundFitter.h"
#include "ui/KeyTarget.h"

namespace zorbel {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace B = UiBuilder;

namespace Art {
constexpr std::string_view Row = "UI/Art/Panel/row";
constexpr std::string_view Tab = "UI/Art/Panel/tab";
constexpr std::string_view Badge = "UI/Art/Panel/badge";
constexpr std::string_view Video = "UI/Art/Common/video";
constexpr std::string_view Clock = "UI/Art/Common/clock";
constexpr std::string_view Lock = "UI/Art/Common/lock";
constexpr std::string_view ArrowUp = "UI/Art/Common/arrow_up";
}  // namespace Art

// The middle column: as wide as a row.
constexpr float kColumn = 750 - FactoryPanel::kCellWidthMargin;
// The bands are stacked with this gap, each constant building on the ones above, so a change of
// height moves everything below it. Counted from TopFree, the tabs are centred at 57, the card
// takes 114 to 282, the bulk toggle 294 to 348, and the list begins at 360.
constexpr float kGap = 12;
constexpr Vector2 kTab{180, 90};
constexpr float kTabCentre = FactoryPanelLayout::TopFree + kGap + kTab.y / 2;
constexpr float kInfoTop = FactoryPanelLayout::TopFree + kGap + kTab.y + kGap;
constexpr Vector2 kInfo{kColumn, 168};
constexpr float kInfoCentre = kInfoTop + kInfo.y / 2;
// The bulk-buy toggle between the card and the list: a caption, then the four modes.
constexpr float kBulkTop = kInfoTop + kInfo.y + kGap;
constexpr Vector2 kBulkButton{96, 54};
constexpr float kBulkSpacing = 8;
constexpr float kBulkCentre = kBulkTop + kBulkButton.y / 2;
constexpr float kListTop = kBulkTop + kBulkButton.y + kGap;
constexpr float kListBottom = 12;
constexpr Vector2 kCell{kColumn, FactoryPanel::kCellHeight};
constexpr float kRowSpacing = 10;
constexpr int kBulkCount = kBulkBuyModeCount;

// Inside a row: the egg square of the row art at the left, the price button at the right.
constexpr Vector2 kSquareCentre{-kColumn / 2 + 52, 4};
constexpr Vector2 kPriceButton{180, 84};
// The button's right edge stays 15 inside the row: with half its width, 90, the centre lies 105
// from the row's edge.
constexpr float kPriceButtonX = kColumn / 2 - 15 - kPriceButton.x / 2;
constexpr float kTextColumnX = -45;
constexpr float kTextColumnWidth = 250;
// The egg in the upper part of the square, its count below it.
constexpr Vector2 kEgg{60, 60};
constexpr Vector2 kEggCentre{kSquareCentre.x, 15};

const Color kSpeedGreen = Color::FromHex(0x3C7A24);
const Color kEggShadow = Color::FromHex(0x000000, 0.45f);

B::TextStyle Style(int size, Color color = B::Palette::DarkBrown,
                   TextAnchor alignment = TextAnchor::MiddleLeft) {
    return {size, color, alignment};
}

// A child placed against the top edge of the parent: `fromTop` is its centre's distance
// below that edge.
GameObject* TopChild(GameObject& parent, std::string name, Vector2 size, float x, float fromTop) {
    GameObject* child = parent.CreateUIChild(std::move(name));
    engine::RectTransform* rect = child->rectTransform();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = size;
    // Positions grow upwards from the anchor, so a distance below the top edge is negative: a
    // fromTop of 57 becomes y -57.
    rect->anchoredPosition = {x, -fromTop};
    return child;
}

// Pointers to the parts that a row changes later. redPoint stays null unless the caller asked for
// one.
struct PriceButton {
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
    GameObject* coin = nullptr;
    GameObject* redPoint = nullptr;
};

// The price beside its coin, and (a line at the top level) across the whole button.
constexpr float kPriceTextX = 23;
// Beside the coin (-80 to -48) the price box spans -39 to 85, inside a button that reaches 90 each
// way. The finished width of 156, centred, would run over the coin, so that text needs the coin
// hidden.
constexpr float kPriceTextWidth = 124;
constexpr float kFinishedTextWidth = kPriceButton.x - 24;

// A neutral button with a coin and a price, tinted by affordability (the tint goes on
// the button's picture).
PriceButton MakePriceButton(GameObject& parent, std::string name, bool withRedPoint) {
    PriceButton parts;
    const B::ButtonParts made = B::MakeButton(parent, std::move(name), B::ButtonColor::White,
                                              kPriceButton, {kPriceButtonX, 0});
    parts.button = made.button;
    parts.image = made.image;
    parts.image->color = FactoryPanelLayout::PriceUnaffordable;
    GameObject& object = *made.button->gameObject();
    parts.coin = B::ImageChild(object, "Coin", B::Art::Coin, B::Palette::Yellow, {32, 32}, {-64, 4})
                     ->gameObject();
    // Right of the coin: "999.99aa" fits.
    parts.text = B::TextChild(object, "Text", {kPriceTextWidth, 44}, {kPriceTextX, 4},
                              Style(26, B::Palette::White, TextAnchor::MiddleCenter));
    if (withRedPoint) {
        parts.redPoint =
            B::ImageChild(object, "RedPoint", B::Art::RedPoint, B::Palette::Red, {34, 34}, {82, 34})
                ->gameObject();
    }
    return parts;
}

// The running-timer part shared by the two build items.
void BuildTimerPart(GameObject& item, FactoryTimerItem& timer) {
    // Everything goes under Ing, a second face of the row beside Start, so the two can be swapped
    // by switching two objects. Start is left visible, so Ing is hidden at the end, or both would
    // be drawn over each other.
    GameObject* ing = B::StretchedChild(item, "Ing");
    timer.ingRoot = ing;
    B::ImageChild(*ing, "Icon", Art::Clock, B::Palette::Red, {64, 64}, kSquareCentre);
    timer.nameIngText = B::TextChild(*ing, "Name", {184, 38}, {-92, 24}, Style(24));
    timer.cdText = B::TextChild(*ing, "CD", {184, 46}, {-92, -20}, Style(30));

    // From the middle of the row, the texts end at 0, the ad button runs from 5 to 135 and the
    // diamond button from 143 to 273, so widening one part means moving its neighbours.
    const B::ButtonParts ad =
        B::MakeButton(*ing, "AdBtn", B::ButtonColor::Blue, {130, 80}, {70, 0});
    timer.adBtn = ad.button;
    B::ImageChild(*ad.button->gameObject(), "Icon", Art::Video, B::Palette::White, {40, 40},
                  {-36, 4});
    timer.adText = B::TextChild(*ad.button->gameObject(), "Text", {76, 44}, {18, 4},
                                Style(28, B::Palette::White, TextAnchor::MiddleCenter));

    const B::ButtonParts diamond =
        B::MakeButton(*ing, "DiamondBtn", B::ButtonColor::Yellow, {130, 80}, {208, 0});
    timer.diamondBtn = diamond.button;
    B::ImageChild(*diamond.button->gameObject(), "Icon", B::Art::Diamond, B::Palette::Blue,
                  {40, 40}, {-30, 4});
    timer.diamondText = B::TextChild(*diamond.button->gameObject(), "Text", {60, 46}, {22, 4},
                                     Style(30, B::Palette::DarkBrown, TextAnchor::MiddleCenter));
    ing->SetActive(false);
}

// A cell of the list with the row picture behind it. The picture takes presses, so
// the list can be dragged by its rows.
GameObject* MakeCell(GameObject& content, std::string name) {
    GameObject* cell = B::Child(content, std::move(name), kCell);
    B::AddImage(*cell, Art::Row, B::Palette::Cream, true);
    return cell;
}

// Start holds the waiting face with its price button, and BuildTimerPart adds the running one
// through the item's FactoryTimerItem base. The whole row stays hidden until it is switched on.
void BuildOpenItem(GameObject& content, FactoryPanel& panel) {
    GameObject* object = MakeCell(content, "OpenItem");
    auto* item = object->AddComponent<FactoryOpenItem>();
    item->panel = &panel;
    GameObject* start = B::StretchedChild(*object, "Start");
    item->startRoot = start;
    B::ImageChild(*start, "Icon", Art::Lock, B::Palette::Gray, {64, 64}, kSquareCentre);
    item->tipText =
        B::TextChild(*start, "Tip", {kTextColumnWidth, 100}, {kTextColumnX, 0}, Style(24));
    const PriceButton price = MakePriceButton(*start, "OpenBtn", true);
    item->openBtn = price.button;
    // Many row buttons share the Select key, so each is made disarmed; an armed one could answer
    // the key before its row is marked.
    B::KeyFor(*price.button, KeyTarget::Select)->armed = false;
    item->openText = price.text;
    item->openRedPoint = price.redPoint;
    BuildTimerPart(*object, *item);
    panel.factoryOpenItem = item;
    object->SetActive(false);
}

// Built step by step like the open item, with a name in place of the tip and other fields for the
// button's parts. A change to the look the two rows share has to be made in both functions.
void BuildUpgradeItem(GameObject& content, FactoryPanel& panel) {
    GameObject* object = MakeCell(content, "UpgradeItem");
    auto* item = object->AddComponent<FactoryUpgradeItem>();
    item->panel = &panel;
    GameObject* start = B::StretchedChild(*object, "Start");
    item->startRoot = start;
    B::ImageChild(*start, "Icon", Art::ArrowUp, B::Palette::Green, {64, 64}, kSquareCentre);
    item->nameText =
        B::TextChild(*start, "Name", {kTextColumnWidth, 60}, {kTextColumnX, 0}, Style(32));
    const PriceButton price = MakePriceButton(*start, "UpgradeBtn", true);
    item->upgradeBtn = price.button;
    B::KeyFor(*price.button, KeyTarget::Select)->armed = false;
    item->useText = price.text;
    item->upgradeRedPoint = price.redPoint;
    BuildTimerPart(*object, *item);
    panel.factoryUpgradeItem = item;
    object->SetActive(false);
}

// One cell holds both faces of a unit, Open and Lock, stretched over the same area with their
// price buttons at the same spot. The egg, its shadow and its count lie outside both, so switching
// a face leaves them alone. Both faces are active in the template, so a copy needs one of them
// switched off.
void BuildRowTemplate(GameObject& content, FactoryPanel& panel) {
    GameObject* object = MakeCell(content, "UnitTemplate");
    auto* row = object->AddComponent<UnitItem>();
    row->panel = &panel;

    row->eggIcon = B::ImageChild(*object, "EggIcon", {}, B::Palette::Cream, kEgg, kEggCentre);
    // Made after the egg with the same size and place, so this 45 per cent black picture covers it
    // exactly, and the radial fill sets how much of the egg is darkened.
    engine::Image* cd = B::ImageChild(*object, "EggCD", {}, kEggShadow, kEgg, kEggCentre);
    cd->type = engine::ImageType::Filled;
    cd->fillMethod = engine::FillMethod::Radial360;
    cd->fillOrigin = 2;  // from the top, clockwise
    row->eggCDImage = cd;
    // The eggs laid, under the egg inside the square.
    row->eggCount = B::TextChild(*object, "EggCount", {80, 28}, {kSquareCentre.x, -25},
                                 Style(18, B::Palette::DarkBrown, TextAnchor::MiddleCenter));

    GameObject* open = B::StretchedChild(*object, "Open");
    row->openRoot = open;
    row->nameText =
        B::TextChild(*open, "Name", {kTextColumnWidth, 44}, {kTextColumnX, 22}, Style(30));
    row->outPutSpeedText = B::TextChild(*open, "Speed", {kTextColumnWidth, 44}, {kTextColumnX, -22},
                                        Style(28, kSpeedGreen));
    const PriceButton upgrade = MakePriceButton(*open, "UpgradeBtn", false);
    row->upgradeBtn = upgrade.button;
    row->upgradeBtnImage = upgrade.image;
    row->upgradeText = upgrade.text;
    row->canUpgradeTip = B::ImageChild(*upgrade.button->gameObject(), "Tip", Art::ArrowUp,
                                       B::Palette::Green, {40, 40}, {80, 34})
                             ->gameObject();
    // One rule for every price button: buying a line and upgrading one read alike.
    row->colorNormal = FactoryPanelLayout::PriceAffordable;
    row->colorDis = FactoryPanelLayout::PriceUnaffordable;
    row->upgradeCoin = upgrade.coin;
    row->colorMax = FactoryPanelLayout::PriceFinished;
    row->upgradeTextColor = B::Palette::White;
    row->maxTextColor = B::Palette::DarkBrown;
    // The row is given the layout numbers themselves because its text has two shapes: 124 wide at
    // x 23 beside the coin, or 156 wide without it.
    row->upgradeTextX = kPriceTextX;
    row->upgradeTextWidth = kPriceTextWidth;
    row->maxTextWidth = kFinishedTextWidth;
    // Enter presses the marked row's button; the screen arms the one it marks.
    B::KeyFor(*upgrade.button, KeyTarget::Select)->armed = false;
    // As built, the count's box (y 11 to 37) overlaps the price's (-18 to 26) by 15, so the price
    // has to make room whenever the count is shown.
    row->upgradeCountText =
        B::TextChild(*upgrade.button->gameObject(), "Count", {kPriceTextWidth, 26},
                     {kPriceTextX, 24}, Style(19, B::Palette::White, TextAnchor::MiddleCenter));
    row->upgradeCountText->gameObject()->SetActive(false);
    row->priceDrop = 10;

    GameObject* lock = B::StretchedChild(*object, "Lock");
    row->lockRoot = lock;
    B::ImageChild(*lock, "LockIcon", Art::Lock, B::Palette::Gray, {44, 44}, {-150, 0});
    row->lockTipText = B::TextChild(*lock, "Tip", {190, 100}, {-28, 0}, Style(24));
    const PriceButton buy = MakePriceButton(*lock, "OpenBtn", true);
    row->openBtn = buy.button;
    B::KeyFor(*buy.button, KeyTarget::Select)->armed = false;
    row->openUseText = buy.text;
    row->openRedPoint = buy.redPoint;

    panel.itemTemplate = row;
    // Hidden from the start: only its copies are shown.
    object->SetActive(false);
}

// The members have no initial values, so MakeTab creates its object with {} to start from null
// pointers instead of stray ones.
struct TabParts {
    engine::Button* button;
    engine::Text* label;
    GameObject* levelRoot;
    engine::Text* levelText;
};

// `animal` goes straight into the picture's path, so "duck" gives "UI/Art/Animal/duck", while
// `name` only names the object. The height comes from kTabCentre, so `tabs` has to reach up to the
// screen root's top edge, as the stretched Tabs object does.
TabParts MakeTab(GameObject& tabs, std::string name, std::string_view animal, float x) {
    GameObject* object = TopChild(tabs, std::move(name), kTab, x, kTabCentre);
    B::AddImage(*object, Art::Tab, B::Palette::Cream, true);
    TabParts parts{};
    parts.button = object->AddComponent<engine::Button>();
    // The label keeps a clear gap from the animal, whatever the language.
    B::ImageChild(*object, "Icon", "UI/Art/Animal/" + std::string(animal), B::Palette::Yellow,
                  {48, 48}, {-62, 2});
    parts.label = B::TextChild(*object, "Label", {112, 44}, {28, 2},
                               Style(26, B::Palette::DarkBrown, TextAnchor::MiddleCenter));
    // The badge sticks out over the tab's corner, by 11 at the right and 12 at the top. Its text
    // is a child, so switching levelRoot shows or hides both.
    GameObject* badge =
        B::ImageChild(*object, "LevelBadge", Art::Badge, B::Palette::Yellow, {42, 42}, {80, 36})
            ->gameObject();
    parts.levelRoot = badge;
    parts.levelText = B::TextChild(*badge, "Text", {42, 32}, {0, 1},
                                   Style(20, B::Palette::DarkBrown, TextAnchor::MiddleCenter));
    badge->SetActive(false);
    return parts;
}

// Returns ten entries whatever is missing. A picture that cannot be loaded, or a null world,
// leaves an empty entry in its slot, so the index keeps matching the number in the name: with
// duck_2 missing, duck_3 is still at index 3.
FactoryPanel::Pictures LoadEggs(engine::World* world, std::string_view animal) {
    FactoryPanel::Pictures pictures;
    for (int i = 0; i < 10; ++i) {
        const std::string path = "UI/Art/Egg/" + std::string(animal) + "_" + std::to_string(i);
        auto picture = world ? world->resources().LoadPicture(path) : std::nullopt;
        if (!picture) LogInfo("Farm screen: egg picture '" + path + "' is missing");
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

}  // namespace

GameObject* BuildFactoryPanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "FactoryPanel");
    auto* panel = panelObject->AddComponent<FactoryPanel>();
    // The component sits on the outer object and the visible parts hang under Root, so hiding Root
    // leaves the component's own object active.
    GameObject* root = B::PanelRoot(*panelObject);
    panel->rootRect = root;
    panel->rootTsf = root->rectTransform();

    // ----- the farm's picture behind everything
    GameObject* background = B::StretchedChild(*root, "Background");
    const char* const farms[] = {"Chicken", "Duck", "Goose"};
    const char* const animals[] = {"chicken", "duck", "goose"};
    engine::Image* pictures[3] = {};
    // The three pictures lie in the same place. `farms` names the objects and `animals` the files,
    // so both tables need the same order, and the pointers stored after the loop rely on it too.
    for (int t = 0; t < 3; ++t) {
        GameObject* picture = B::StretchedChild(*background, farms[t]);
        pictures[t] = B::AddImage(*picture, "UI/Art/Background/" + std::string(animals[t]),
                                  Color::FromHex(0xBFE3A0));
        // Covers the screen's whole height on tall screens instead of stretching.
        auto* fitter = picture->AddComponent<BackgroundFitter>();
        fitter->m_uiLayerRect = root->rectTransform();
        fitter->fillLayer = true;
    }
    panel->chickenIcon = pictures[0];
    panel->duckIcon = pictures[1];
    panel->gooseIcon = pictures[2];

    // ----- tabs
    GameObject* tabs = B::StretchedChild(*root, "Tabs");
    // Puts the outer tabs flush with the column: their centres lie half a tab inside its edges,
    // with the middle tab at 0.
    const float tabStep = (kColumn - kTab.x) / 2;
    const TabParts chicken = MakeTab(*tabs, "ChickenTab", "chicken", -tabStep);
    const TabParts duck = MakeTab(*tabs, "DuckTab", "duck", 0);
    const TabParts goose = MakeTab(*tabs, "GooseTab", "goose", tabStep);
    panel->factoryChickenBtn = chicken.button;
    panel->chickenTabText = chicken.label;
    panel->chickenLevelRoot = chicken.levelRoot;
    panel->chickenLevelText = chicken.levelText;
    panel->factoryDuckBtn = duck.button;
    panel->duckTabText = duck.label;
    panel->duckLevelRoot = duck.levelRoot;
    panel->duckLevelText = duck.levelText;
    panel->factoryGooseBtn = goose.button;
    panel->gooseTabText = goose.label;
    panel->gooseLevelRoot = goose.levelRoot;
    panel->gooseLevelText = goose.levelText;
    panel->tabCurColor = B::Palette::White;
    panel->tabNoCurColor = Color::FromHex(0xB5A892);

    // ----- farm info and collecting
    GameObject* info = TopChild(*root, "Info", kInfo, 0, kInfoCentre);
    panel->infoRoot = info;
    B::AddImage(*info, Art::Row, B::Palette::Cream, true);
    const Vector2 square{kSquareCentre.x, 6};
    B::ImageChild(*info, "Coin", B::Art::Coin, B::Palette::Yellow, {64, 64}, square);
    panel->getMoneyText = B::TextChild(*info, "Money", {250, 56}, {-60, 44}, Style(38));
    // Two lines: the farm with its line count, then its output (drawn larger), both
    // inside the card and clear of the collect button.
    panel->factorySpeedText = B::TextChild(*info, "Speed", {250, 84}, {-60, -30}, Style(22));

    // A child of Root and not of Info, so hiding infoRoot does not hide it. It is made after Info,
    // so that it is drawn over the card. The 100 is half its width, which keeps its right edge 15
    // inside the column.
    GameObject* get = TopChild(*root, "GetBtn", {200, 90}, kColumn / 2 - 15 - 100, kInfoCentre);
    B::AddImage(*get, B::ButtonPicture(B::ButtonColor::Green), B::Palette::Green, true);
    panel->getBtn = get->AddComponent<engine::Button>();
    // Space collects; uncovered, it tells that the farm screen is the one on top.
    B::KeyFor(*panel->getBtn, KeyTarget::Collect | KeyTarget::Home);
    panel->collectText =
        B::TextChild(*get, "Text", {180, 60}, {0, 3},
                     Style(34, B::Palette::White, TextAnchor::MiddleCenter), "Btn_Collect");

    // ----- the bulk-buy toggle
    GameObject* bulk = TopChild(*root, "BulkBar", {kColumn, kBulkButton.y}, 0, kBulkCentre);
    // What the buttons leave over: four buttons, the three gaps between them and one gap before
    // them take 416, so the caption is kColumn - 416 wide and ends 8 short of the first button.
    const float captionWidth =
        kColumn - kBulkCount * kBulkButton.x - (kBulkCount - 1) * kBulkSpacing - kBulkSpacing;
    B::TextChild(*bulk, "Caption", {captionWidth, kBulkButton.y},
                 {-kColumn / 2 + captionWidth / 2, 0},
                 Style(26, B::Palette::DarkBrown, TextAnchor::MiddleLeft), "bulkBuy");
    const char* const modeNames[kBulkCount] = {"One", "Ten", "Hundred", "Max"};
    for (int m = 0; m < kBulkCount; ++m) {
        // Counted from the right, so that the last button ends flush with the column: index 3 is
        // centred 48 from the edge and index 0 another 312 further in.
        const float x = kColumn / 2 - kBulkButton.x / 2 -
                        static_cast<float>(kBulkCount - 1 - m) * (kBulkButton.x + kBulkSpacing);
        GameObject* object = B::Child(*bulk, modeNames[m], kBulkButton, {x, 0});
        B::AddImage(*object, Art::Tab, B::Palette::Cream, true);
        panel->bulkButtons[m] = object->AddComponent<engine::Button>();
        // The loop index is the mode's value, so modeNames has to follow the order of BulkBuyMode,
        // and bulkButtons is indexed by mode.
        const auto mode = static_cast<BulkBuyMode>(m);
        engine::Text* label =
            B::TextChild(*object, "Label", {kBulkButton.x - 8, kBulkButton.y - 6}, {0, 1},
                         Style(24, B::Palette::DarkBrown, TextAnchor::MiddleCenter),
                         mode == BulkBuyMode::Max ? "bulkMax" : "");
        if (mode != BulkBuyMode::Max) label->SetText(std::string(BulkBuy::FixedLabel(mode)));
    }
    panel->bulkCurColor = B::Palette::White;
    panel->bulkNoCurColor = Color::FromHex(0xB5A892);

    // ----- the list
    GameObject* list = root->CreateUIChild("List");
    engine::RectTransform* listRect = list->rectTransform();
    listRect->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size is a difference from the parent's, and the centre moves by
    // half the difference of the margins. In a parent 1334 high with kListTop at 500, the height
    // is 822 and the centre lies 244 below the middle, so the list runs from 500 below the top to
    // 12 above the bottom.
    listRect->sizeDelta = {0, -(kListTop + kListBottom)};
    listRect->anchoredPosition = {0, (kListBottom - kListTop) / 2};
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    panel->listScroll = scroll;

    GameObject* viewport = B::StretchedChild(*list, "Viewport");
    viewport->AddComponent<engine::RectMask2D>();
    // Clear, but it takes presses: a drag or the wheel in a gap between rows scrolls too.
    B::AddImage(*viewport, {}, Color::FromHex(0xFFFFFF, 0.0f), true);
    scroll->viewport = viewport->rectTransform();

    GameObject* content = viewport->CreateUIChild("Content");
    engine::RectTransform* contentRect = content->rectTransform();
    // Hung from the viewport's top, so more rows extend the content downwards. Its height starts
    // at 0, and fitHeight leaves it to the grid.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 0};
    contentRect->anchoredPosition = {0, 0};
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kCell;
    grid->spacing = {0, kRowSpacing};
    grid->padding = {0, 0, 2, 2};
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = TextAnchor::UpperCenter;
    grid->fitHeight = true;
    scroll->content = contentRect;
    panel->gridTsf = content;
    panel->gridLayoutGroup = grid;

    BuildRowTemplate(*content, *panel);
    BuildOpenItem(*content, *panel);
    BuildUpgradeItem(*content, *panel);

    // The keyboard's mark, put over a row when the arrows mark one.
    GameObject* ring = B::StretchedChild(*content, "FocusRing");
    ring->rectTransform()->sizeDelta = {16, 16};
    // The ring is fully clear as well as inactive, so switching the object on is not enough to
    // show it: its alpha has to be raised too.
    B::AddImage(*ring, "UI/Art/Common/focus_ring", Color::FromHex(0xF08A24, 0.0f));
    ring->SetActive(false);
    panel->focusRing = ring;

    // Above everything of the screen: bursts of sparkles and confetti.
    panel->effectsLayer = B::StretchedChild(*root, "Effects");

    // A parent without a world falls back on the current one; should that be null too, LoadEggs
    // fills the lists with empty entries.
    engine::World* world = parent.world() ? parent.world() : engine::World::Current();
    panel->eggIconList = LoadEggs(world, "chicken");
    panel->eggDuckIconList = LoadEggs(world, "duck");
    panel->eggGooseIconList = LoadEggs(world, "goose");
    return panelObject;
}

}  // namespace zorbel
