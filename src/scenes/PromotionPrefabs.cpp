/*
 * Provides the promotion pieces: a card for another title, the full-screen ads panel, and the
 * strip that holds a card above two buttons. The first two are builder functions that
 * RegisterPromotionPrefabs files under the paths UIManager and UConst name, to be run when a
 * prefab is instantiated. BuildPromotionFoot makes its card through that registry, so registration
 * has to come first, as it does in BuildMainScene. Texts and pictures that depend on the title
 * shown are left blank, with pointers to them kept in the components.
 */
#include "scenes/PromotionPrefabs.h"

#include "app/AdsPanel.h"
#include "app/JoinQQ.h"
#include "app/TarnixGameItem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "scenes/UiBuilder.h"
#include "ui/BackgroundFitter.h"
#include "ui/UConst.h"
#include "ui/UIManager.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::Vector2;
namespace B = UiBuilder;

constexpr std::string_view kArrowLeft = "UI/Art/Common/arrow_left";
constexpr std::string_view kArrowRight = "UI/Art/Common/arrow_right";
constexpr std::string_view kCard = "UI/Art/Panel/card";
constexpr std::string_view kTag = "UI/Art/Panel/tag";

void BuildTarnixGameItem(GameObject& itemObject) {
    const Vector2 size = PromotionLayout::ItemSize;
    itemObject.rectTransform()->sizeDelta = size;
    auto* item = itemObject.AddComponent<TarnixGameItem>();
    constexpr float kHeading = 36;
    item->moreGameText = B::TextChild(itemObject, "MoreGame", {size.x - 20, kHeading},
                                      {0, size.y / 2 - kHeading / 2},
                                      {24, B::Palette::DarkBrown, engine::TextAnchor::MiddleLeft});

    // The heading takes the top 36 units and the card the rest, shifted down by half of that. For
    // an item 150 high, the heading covers 39 to 75 and the card, 114 high and centred at -18,
    // covers -75 to 39, so they meet without overlap.
    const Vector2 cardSize{size.x, size.y - kHeading};
    GameObject* card = B::Child(itemObject, "Card", cardSize, {0, -kHeading / 2});
    B::AddImage(*card, kCard, B::Palette::Cream, true);
    item->btn = card->AddComponent<engine::Button>();
    // Parts are placed from the card's left edge: the icon covers 18 to 106, and both texts start
    // at 122 despite their different widths. The tag further down uses -left, the right edge, and
    // ends 17 short of it. A change in item width therefore moves the tag but not the texts.
    const float left = -cardSize.x / 2;
    // Pictures set at run time are drawn untinted.
    item->icon = B::ImageChild(*card, "Icon", {}, B::Palette::White, {88, 88}, {left + 62, 2});
    item->name = B::TextChild(*card, "Name", {340, 46}, {left + 292, 26},
                              {28, B::Palette::DarkBrown, engine::TextAnchor::MiddleLeft});
    item->introduce =
        B::TextChild(*card, "Introduce", {420, 58}, {left + 332, -24},
                     {20, engine::Color::FromHex(0x7E5230), engine::TextAnchor::MiddleLeft});
    // Pitches run long in some languages: two lines, smaller when they need it.
    for (engine::Text* t : {item->name.Get(), item->introduce.Get()}) {
        // Best fit may shrink a text to size 15 but no further, so a pitch too long even for that
        // still won't fit its box.
        t->resizeTextForBestFit = true;
        t->resizeTextMinSize = 15;
    }
    engine::Image* tag =
        B::ImageChild(*card, "Ad", kTag, B::Palette::Yellow, {70, 32}, {-left - 52, 30});
    item->adText = B::TextChild(*tag->gameObject(), "Text", {62, 28}, {0, 2},
                                {18, B::Palette::White, engine::TextAnchor::MiddleCenter});
}

void BuildAdsPanel(GameObject& panelObject) {
    B::Stretch(panelObject);
    auto* panel = panelObject.AddComponent<AdsPanel>();
    GameObject* root = B::PanelRoot(panelObject);
    panel->rootRect = root;
    B::Backdrop(*root, engine::Color::FromHex(0x000000, 0.8f));

    // Sized to the picture when a record shows.
    engine::Image* picture = B::ImageChild(*root, "Background", {}, B::Palette::White, {750, 375});
    // The fitter is given its image explicitly, and the panel keeps the fitter rather than the
    // image, so the picture is reached through it.
    auto* fitter = picture->gameObject()->AddComponent<BackgroundFitter>();
    fitter->m_image = picture;
    panel->background = fitter;
    // At the picture's upper-right corner, whatever size the picture takes.
    panel->closeBtn = B::CloseButton(*picture->gameObject());
    // The close button is a child of the picture. With both anchors at (1, 1) its position counts
    // from the upper-right corner, 30 in and 30 down, so it follows when the picture is resized.
    // This replaces the place CloseButton gave it.
    engine::RectTransform* close = panel->closeBtn->gameObject()->rectTransform();
    close->SetAnchors({1, 1}, {1, 1});
    close->anchoredPosition = {-30, -30};

    // The arrows are children of the root, not of the picture, so they stay at 310 either side of
    // the middle whatever size it takes. Being made after it, they are drawn over it. The image is
    // made a raycast target so that presses reach the button.
    auto arrow = [&](const char* name, std::string_view art, float x) {
        engine::Image* image = B::ImageChild(*root, name, art, B::Palette::Green, {96, 96}, {x, 0});
        image->raycastTarget = true;
        return image->gameObject()->AddComponent<engine::Button>();
    };
    panel->leftButton = arrow("LeftBtn", kArrowLeft, -310);
    panel->rightButton = arrow("RightBtn", kArrowRight, 310);

    const B::ButtonParts play =
        B::MakeButton(*root, "FreePlayBtn", B::ButtonColor::Green, {280, 104}, {0, -290});
    panel->freePlayButton = play.button;
    GameObject* label = B::Child(*play.button->gameObject(), "Text", {256, 88}, {0, 3});
    panel->freeButtonText = B::AddText(*label, B::ButtonLabelStyle(B::ButtonColor::Green));
}

}  // namespace

void RegisterPromotionPrefabs(engine::Resources& resources) {
    // The paths must match those used to instantiate the prefabs; BuildPromotionFoot asks for this
    // first one.
    resources.RegisterPrefab(std::string(UIManager::GameItemPath), BuildTarnixGameItem);
    resources.RegisterPrefab(
        std::string(UIManager::PanelPath) + std::string(UConst::AdsPanel_TemplateName),
        BuildAdsPanel);
}

GameObject* BuildPromotionFoot(GameObject& parent, Vector2 position) {
    const Vector2 size = PromotionLayout::FootSize;
    GameObject* foot = B::Child(parent, "PromotionFoot", size, position);
    // Built inactive: its parts wake once they are complete, also when built at run time.
    foot->SetActive(false);
    // With no world, or when no object comes back, the strip is still built, only without its
    // card. The card goes flush with the strip's top edge, and its flag is set while the strip is
    // inactive, before the component wakes.
    if (engine::World* w = parent.world()) {
        if (GameObject* itemObject = w->InstantiatePrefab(UIManager::GameItemPath, foot)) {
            itemObject->rectTransform()->anchoredPosition = {
                0, size.y / 2 - PromotionLayout::ItemSize.y / 2};
            // Outside Chinese the store app shows the title's page in the player's language.
            itemObject->GetComponent<TarnixGameItem>()->isSorvik = true;
        }
    }
    // Centres at -145 and 145 leave 20 between the buttons, which need 560 of the strip's width.
    // The row sits flush with the bottom edge, so the strip must be at least as high as the card
    // plus 72 to keep them apart.
    constexpr Vector2 kButton{270, 72};
    GameObject* row =
        B::Child(*foot, "Buttons", {size.x, kButton.y}, {0, -size.y / 2 + kButton.y / 2});
    const B::TextStyle label{28, B::Palette::White, engine::TextAnchor::MiddleCenter};
    const B::ButtonParts group = B::MakeButton(*row, "JoinGroupBtn", B::ButtonColor::Blue, kButton,
                                               {-kButton.x / 2 - 10, 0}, "btn_joinGroup", label);
    group.button->gameObject()->AddComponent<JoinQQ>()->btn = group.button;
    B::TextStyle dark = label;
    dark.color = B::Palette::DarkBrown;
    const B::ButtonParts more = B::MakeButton(*row, "MoreGamesBtn", B::ButtonColor::Yellow, kButton,
                                              {kButton.x / 2 + 10, 0}, "btn_moreGames", dark);
    // The listener captures nothing, so it does not depend on this strip or its parts still
    // existing.
    more.button->onClick.AddPersistentListener([] { AdsPanel::Open(); });
    foot->SetActive(true);
    return foot;
}

}  // namespace zorbel
