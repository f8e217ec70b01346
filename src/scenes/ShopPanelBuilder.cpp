/*
 * Lays out the shop and connects its widgets to the ShopPanel component and to one item component
 * per row. BuildShopPanel places two currency balances at the top, then a title with three coin
 * rows, then a title with three speed-up rows. MakeMoneyRow and MakeSpeedRow both start from
 * MakeRow, add their own middle part and finish with two pay buttons from MakePayButton. Each item
 * also gets a pointer back to the shop. Amounts, times and prices are not set here, and neither is
 * the choice between the two pay buttons of a row.
 */
#include "scenes/ShopPanelBuilder.h"

#include <string>
#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "progression/ShopMoneyItem.h"
#include "progression/ShopPanel.h"
#include "progression/ShopSpeedItem.h"
#include "scenes/UiBuilder.h"
#include "ui/LocalizedText.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace B = UiBuilder;

namespace Art {
constexpr std::string_view Row = "UI/Art/Panel/row";
constexpr std::string_view Video = "UI/Art/Common/video";
constexpr std::string_view CoinsSmall = "UI/Art/Shop/coins_small";
constexpr std::string_view CoinsMedium = "UI/Art/Shop/coins_medium";
constexpr std::string_view CoinsLarge = "UI/Art/Shop/coins_large";
constexpr std::string_view Speed2 = "UI/Art/Boost/speed2";
}  // namespace Art

// Row positions are derived from these values: changing kFirstCoinRow moves both sections, and
// changing kRowStep also shifts the speed section. With rows 120 high and a step of 135, 15 units
// stay free between neighbours.
constexpr Vector2 kPanel{700, 1080};
constexpr float kPanelY = -40;
constexpr float kTop = kPanel.y / 2;
constexpr Vector2 kRow{650, 120};
constexpr float kRowStep = 135;
constexpr float kFirstCoinRow = 300;
// Works out to 300 - 270 - 95 = -65, which is 95 below the centre of the third coin row at 30. The
// speed rows then follow at -160, -295 and -430; the last one ends at -490, still 50 above the
// panel's lower edge.
constexpr float kSpeedTitleY = kFirstCoinRow - 2 * kRowStep - 95;
constexpr float kFirstSpeedRow = kSpeedTitleY - 95;
// Inside a row: the picture in the square of the row art, the price button at the right.
constexpr float kIconX = -kRow.x / 2 + 60;
constexpr Vector2 kIcon{88, 88};
constexpr Vector2 kPayButton{210, 84};
// Leaves 20 units to the row's right edge: 325 - 20 - 105 = 200, so the button covers 95 to 305.
constexpr float kPayButtonX = kRow.x / 2 - 20 - kPayButton.x / 2;
constexpr float kMiddleX = -25;
constexpr float kMiddleWidth = 300;

const engine::Color kEnable = engine::Color::FromHex(0xF6C945);
const engine::Color kAdButton = engine::Color::FromHex(0x6EC1EE);
const engine::Color kDisable = engine::Color::FromHex(0x9A9A9A);

B::TextStyle Style(int size, engine::Color color = B::Palette::DarkBrown) {
    return {size, color, TextAnchor::MiddleCenter};
}

// A balance is a button as well as a display, so the caller needs both its press target and its
// number.
struct Balance {
    engine::Button* button;
    engine::Text* text;
};
// A dark pill with the currency's picture at its left end and the number beside it.
Balance MakeBalance(GameObject& bg, std::string name, std::string_view picture, float x) {
    constexpr Vector2 pill{250, 60};
    GameObject* object = B::Child(bg, std::move(name), pill, {x, kTop - 62});
    B::AddImage(*object, B::Art::Toast, B::Palette::Toast, true);
    auto* button = object->AddComponent<engine::Button>();
    // The picture is centred at -109 and is 70 wide in a pill that is 60 high and starts at -125.
    // It sticks out 19 units to the left and 5 above and below, while the number's box begins at
    // -68, just past the picture's right edge at -74.
    B::ImageChild(*object, "Icon", picture, B::Palette::Yellow, {70, 70}, {-pill.x / 2 + 16, 0});
    engine::Text* text = B::TextChild(*object, "Text", {pill.x - 70, pill.y - 8}, {22, 0},
                                      {30, B::Palette::White, TextAnchor::MiddleLeft});
    return {button, text};
}

// The press target and the caption to be filled in; the button's picture is not handed back.
struct PayButton {
    engine::Button* button;
    engine::Text* text;
};
// The grey button art, tinted by the shop; a picture at the left and a label beside it.
PayButton MakePayButton(GameObject& row, std::string name, std::string_view picture,
                        engine::Color fallback) {
    // No label key is passed, so MakeButton adds no centred caption of its own. The picture,
    // covering -88 to -42, and a text from -41 to 89 are placed by hand instead.
    const B::ButtonParts made =
        B::MakeButton(row, std::move(name), B::ButtonColor::Gray, kPayButton, {kPayButtonX, 0});
    GameObject& object = *made.button->gameObject();
    B::ImageChild(object, "Icon", picture, fallback, {46, 46}, {-kPayButton.x / 2 + 40, 4});
    engine::Text* text = B::TextChild(object, "Text", {130, 50}, {24, 4}, Style(30));
    return {made.button, text};
}

// The part shared by both kinds of row: the card and its picture. It attaches no item component,
// so each caller adds the kind it needs to the returned object.
GameObject* MakeRow(GameObject& bg, std::string name, float y, std::string_view picture) {
    GameObject* row = B::Child(bg, std::move(name), kRow, {0, y});
    B::AddImage(*row, Art::Row, B::Palette::Cream);
    B::ImageChild(*row, "Icon", picture, B::Palette::Yellow, kIcon, {kIconX, 2});
    return row;
}

ShopMoneyItem* MakeMoneyRow(GameObject& bg, ShopPanel& shop, std::string name, float y,
                            std::string_view picture) {
    GameObject* row = MakeRow(bg, std::move(name), y, picture);
    auto* item = row->AddComponent<ShopMoneyItem>();
    item->shop = &shop;
    // The hours on a small tag over the lower edge of the picture.
    GameObject* tag = B::Child(*row, "TimeTag", {80, 38}, {kIconX, -kRow.y / 2 + 22});
    B::AddImage(*tag, B::Art::Toast, B::Palette::Toast);
    item->timeText = B::AddText(*B::StretchedChild(*tag, "Time"), Style(22, B::Palette::White));
    // The amount's box is moved 22 units to the right of the middle to make room for the coin,
    // which is centred at -161, near the box's left end.
    GameObject* coin = B::Child(*row, "Count", {kMiddleWidth, 60}, {kMiddleX + 22, 0});
    item->getCountText = B::AddText(*coin, Style(40));
    B::ImageChild(*row, "CountCoin", B::Art::Coin, B::Palette::Yellow, {44, 44},
                  {kMiddleX - kMiddleWidth / 2 + 14, 2});
    const PayButton ad = MakePayButton(*row, "AdBtn", Art::Video, B::Palette::Red);
    item->adGetBtn = ad.button;
    item->adGetText = ad.text;
    // This caption is a fixed word, so it gets a LocalizedText key directly; the diamond button's
    // caption has no key and needs its text set by other code.
    item->adGetText->gameObject()->AddComponent<LocalizedText>()->key = "free";
    // Both pay buttons are given the same name and place in each row as their counterparts in
    // other rows, and within a row they lie exactly on top of each other. Only one of the two
    // should be active at a time.
    const PayButton diamond = MakePayButton(*row, "DiamondBtn", B::Art::Diamond, B::Palette::Blue);
    item->diamondGetBtn = diamond.button;
    item->diamondText = diamond.text;
    return item;
}

ShopSpeedItem* MakeSpeedRow(GameObject& bg, ShopPanel& shop, std::string name, float y) {
    GameObject* row = MakeRow(bg, std::move(name), y, Art::Speed2);
    auto* item = row->AddComponent<ShopSpeedItem>();
    item->shop = &shop;
    // Unlike a money row, the time takes the whole middle of the row, since there is no amount or
    // coin to show beside it.
    item->timeText = B::TextChild(*row, "Time", {kMiddleWidth, 70}, {kMiddleX, 0}, Style(44));
    const PayButton ad = MakePayButton(*row, "AdBtn", Art::Video, B::Palette::Red);
    item->adGetBtn = ad.button;
    item->adGetText = ad.text;
    const PayButton diamond = MakePayButton(*row, "DiamondBtn", B::Art::Diamond, B::Palette::Blue);
    item->diamondGetBtn = diamond.button;
    item->diamondGetText = diamond.text;
    return item;
}

engine::Text* SectionTitle(GameObject& bg, std::string name, float y) {
    // A ribbon of the toast art behind the title, as wide as the rows.
    GameObject* ribbon = B::Child(bg, name + "Bar", {kRow.x, 60}, {0, y});
    B::AddImage(*ribbon, B::Art::Toast, B::Palette::Toast);
    return B::TextChild(bg, std::move(name), {kRow.x - 40, 56}, {0, y},
                        Style(36, B::Palette::White));
}

}  // namespace

ShopPanel* BuildShopPanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "ShopPanel");
    auto* shop = panelObject->AddComponent<ShopPanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    shop->rootRect = root;
    // The three colours are handed to the component instead of being applied here, because a
    // button's tint depends on state that is known only later.
    shop->colorEnable = kEnable;
    shop->adBtnColor = kAdButton;
    shop->colorDisable = kDisable;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, kPanel, {0, kPanelY})->gameObject();

    const Balance money = MakeBalance(bg, "MoneyBtn", B::Art::Coin, -150);
    shop->moneyBtn = money.button;
    shop->moneyText = money.text;
    const Balance diamond = MakeBalance(bg, "DiamondBtn", B::Art::Diamond, 140);
    shop->diamondBtn = diamond.button;
    shop->diamondText = diamond.text;
    shop->btnClose = B::CloseButton(bg);

    shop->coinTitle = SectionTitle(bg, "CoinTitle", kFirstCoinRow + 95);
    // The tip is the title text's own object, so changing whether one is active affects the other
    // too.
    shop->coinTip = shop->coinTitle->gameObject();
    shop->moneyAdItem = MakeMoneyRow(bg, *shop, "MoneyAd", kFirstCoinRow, Art::CoinsSmall);
    shop->moneyDiamondItem1 =
        MakeMoneyRow(bg, *shop, "MoneyDiamond1", kFirstCoinRow - kRowStep, Art::CoinsMedium);
    shop->moneyDiamondItem2 =
        MakeMoneyRow(bg, *shop, "MoneyDiamond2", kFirstCoinRow - 2 * kRowStep, Art::CoinsLarge);

    shop->speedTitle = SectionTitle(bg, "SpeedTitle", kSpeedTitleY);
    shop->speedTip = shop->speedTitle->gameObject();
    shop->speedAdItem = MakeSpeedRow(bg, *shop, "SpeedAd", kFirstSpeedRow);
    shop->speedDiamondItem1 = MakeSpeedRow(bg, *shop, "SpeedDiamond1", kFirstSpeedRow - kRowStep);
    shop->speedDiamondItem2 =
        MakeSpeedRow(bg, *shop, "SpeedDiamond2", kFirstSpeedRow - 2 * kRowStep);
    return shop;
}

}  // namespace zorbel
