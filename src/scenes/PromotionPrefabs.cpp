#include "scenes/PromotionPrefabs.h"

#include "app/AdsPanel.h"
#include "app/JoinQQ.h"
#include "app/TarnixGameItem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "scenes/UiBuilder.h"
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
    itemObject.rectTransform()->sizeDelta = PromotionLayout::ItemSize;
    auto* item = itemObject.AddComponent<TarnixGameItem>();
    const float w = PromotionLayout::ItemSize.x;
    item->moreGameText = B::TextChild(itemObject, "MoreGame", {w - 20, 40}, {0, 78},
                                      {28, B::Palette::DarkBrown, engine::TextAnchor::MiddleLeft});

    GameObject* card = B::Child(itemObject, "Card", {w, 150}, {0, -24});
    B::AddImage(*card, kCard, B::Palette::Cream, true);
    item->btn = card->AddComponent<engine::Button>();
    item->icon = B::ImageChild(*card, "Icon", {}, B::Palette::Blue, {112, 112}, {-238, 3});
    item->name = B::TextChild(*card, "Name", {380, 48}, {10, 28},
                              {32, B::Palette::DarkBrown, engine::TextAnchor::MiddleLeft});
    item->introduce =
        B::TextChild(*card, "Introduce", {420, 64}, {30, -28},
                     {24, engine::Color::FromHex(0x7E5230), engine::TextAnchor::UpperLeft});
    engine::Image* badge =
        B::ImageChild(*card, "Ad", kTag, B::Palette::Yellow, {76, 36}, {w / 2 - 56, 46});
    item->adText = B::TextChild(*badge->gameObject(), "Text", {64, 30}, {0, 1},
                                {20, B::Palette::White, engine::TextAnchor::MiddleCenter});
}

void BuildAdsPanel(GameObject& panelObject) {
    B::Stretch(panelObject);
    auto* panel = panelObject.AddComponent<AdsPanel>();
    GameObject* root = B::PanelRoot(panelObject);
    panel->rootRect = root;
    B::Backdrop(*root, engine::Color::FromHex(0x000000, 0.72f));

    // Sized to the picture when a record shows.
    engine::Image* picture = B::ImageChild(*root, "Background", {}, B::Palette::Blue, {750, 375});
    panel->background = picture;
    // At the picture's upper-right corner, whatever size the picture takes.
    panel->closeBtn = B::CloseButton(*picture->gameObject());
    engine::RectTransform* close = panel->closeBtn->gameObject()->rectTransform();
    close->SetAnchors({1, 1}, {1, 1});
    close->anchoredPosition = {-30, -30};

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
    resources.RegisterPrefab(std::string(UIManager::GameItemPath), BuildTarnixGameItem);
    resources.RegisterPrefab(
        std::string(UIManager::PanelPath) + std::string(UConst::AdsPanel_TemplateName),
        BuildAdsPanel);
}

GameObject* BuildPromotionFoot(GameObject& parent, Vector2 position) {
    GameObject* foot = B::Child(parent, "PromotionFoot", PromotionLayout::FootSize, position);
    const float top = PromotionLayout::FootSize.y / 2;
    if (engine::World* w = parent.world()) {
        if (GameObject* itemObject = w->InstantiatePrefab(UIManager::GameItemPath, foot)) {
            itemObject->rectTransform()->anchoredPosition = {0,
                                                             top - PromotionLayout::ItemSize.y / 2};
            // Outside Chinese the store app shows the title's page in the player's language.
            itemObject->GetComponent<TarnixGameItem>()->isSorvik = true;
        }
    }
    GameObject* row = B::Child(*foot, "Buttons", {PromotionLayout::FootSize.x, 96},
                               {0, top - PromotionLayout::ItemSize.y - 64});
    const Vector2 size{290, 92};
    const B::ButtonParts group =
        B::MakeButton(*row, "JoinGroupBtn", B::ButtonColor::Blue, size, {-160, 0}, "btn_joinGroup");
    group.button->gameObject()->AddComponent<JoinQQ>()->btn = group.button;
    const B::ButtonParts more = B::MakeButton(*row, "MoreGamesBtn", B::ButtonColor::Yellow, size,
                                              {160, 0}, "btn_moreGames");
    more.button->onClick.AddPersistentListener([] { AdsPanel::Open(); });
    return foot;
}

}  // namespace zorbel
