#include "scenes/CelebrationBuilder.h"

#include "scenes/UiBuilder.h"
#include "ui/Celebration.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace B = UiBuilder;

constexpr Vector2 kCard{580, 300};
// Above the middle: the button just pressed is usually lower, and stays in sight.
constexpr float kCardY = 150;
constexpr float kIcon = 96;

}  // namespace

Celebration* BuildCelebration(GameObject& parent) {
    GameObject* layer = B::StretchedChild(parent, "Celebration");
    auto* celebration = layer->AddComponent<Celebration>();
    // Nothing here is a raycast target: the screens behind keep every press.
    GameObject* card = B::Child(*layer, "Card", kCard, {0, kCardY});
    B::AddImage(*card, B::Art::Panel, B::Palette::Cream);
    celebration->card = card;
    celebration->icon =
        B::ImageChild(*card, "Icon", {}, B::Palette::Yellow, {kIcon, kIcon}, {0, kCard.y / 2});
    celebration->titleText = B::TextChild(*card, "Title", {kCard.x - 60, 64}, {0, 40},
                                          {42, B::Palette::DarkBrown, TextAnchor::MiddleCenter});
    celebration->lineText = B::TextChild(*card, "Line", {kCard.x - 60, 110}, {0, -62},
                                         {32, B::Palette::DarkBrown, TextAnchor::MiddleCenter});
    card->SetActive(false);
    return celebration;
}

}  // namespace zorbel
