/*
 * Builds the tip screen's object tree in code, wires its parts into a GameTipPanel component, and
 * separately loads the pictures a GameTipManager keeps. Positions are measured from the centre of
 * the cream panel with y up, so the title and the button follow from the panel's half height. The
 * two entry points do not depend on each other.
 */
#include "scenes/GameTipPanelBuilder.h"

#include <optional>
#include <string_view>

#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "progression/GameTipManager.h"
#include "progression/GameTipPanel.h"
#include "scenes/UiBuilder.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::TextAnchor;
namespace B = UiBuilder;

constexpr engine::Vector2 kPanel{620, 660};

// Looks in the object's own world first and then in the current one; with neither the result is
// empty, and the field that takes it holds no picture.
std::optional<engine::Picture> Picture(GameObject& any, std::string_view path) {
    engine::World* world = any.world() ? any.world() : engine::World::Current();
    return world ? world->resources().LoadPicture(path) : std::nullopt;
}

}  // namespace

GameTipPanel* BuildGameTipPanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "GameTipPanel");
    auto* panel = panelObject->AddComponent<GameTipPanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    panel->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, kPanel)->gameObject();
    // Half the height is 330, so the title's centre is at y = 260 and the button's at -240.
    panel->titleText =
        B::TextChild(bg, "Title", {500, 70}, {0, kPanel.y / 2 - 70}, B::TitleStyle());
    panel->icon = B::ImageChild(bg, "Icon", {}, B::Palette::Yellow, {128, 128}, {0, 120});
    panel->contentText = B::TextChild(bg, "Content", {kPanel.x - 90, 200}, {0, -70},
                                      {34, B::Palette::DarkBrown, TextAnchor::MiddleCenter});
    const B::ButtonParts go = B::MakeButton(bg, "GoBtn", B::ButtonColor::Green, {260, 100},
                                            {0, -kPanel.y / 2 + 90}, "gameTipGo");
    panel->btnGo = go.button;
    panel->textGo = go.label;
    panel->btnClose = B::CloseButton(bg);
    return panel;
}

void SetGameTipIcons(GameTipManager& tips, GameObject& any) {
    tips.iconScience = Picture(any, "UI/Art/Menu/research");
    tips.iconAchievement = Picture(any, "UI/Art/Menu/achievement");
    tips.iconMission = Picture(any, "UI/Art/Menu/mission");
    tips.iconShop = Picture(any, "UI/Art/Menu/shop");
    tips.iconWheel = Picture(any, "UI/Art/Menu/wheel");
    tips.productLine = Picture(any, "UI/Art/Common/arrow_up");
}

}  // namespace zorbel
