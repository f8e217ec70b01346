/*
 * Builds a full-size layer and, under it, one hidden burst of ten coin icons that serves as the
 * template for running bursts. The icon list and both currency pictures are filled in on the
 * template before the layer's component receives it.
 */
#include "scenes/FlyCoinPanelBuilder.h"

#include <string>

#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "progression/FlyCoin.h"
#include "progression/FlyCoinPanel.h"
#include "scenes/UiBuilder.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::Vector2;
namespace B = UiBuilder;

// Scatter places around the burst's centre: an uneven ring, so that the burst looks
// thrown rather than drawn with a compass.
constexpr Vector2 kScatter[FlyCoinLayout::IconCount] = {
    {0, 92},    {66, 62},  {104, -4}, {58, -70}, {-8, -96},
    {-70, -58}, {-100, 8}, {-60, 70}, {26, 16},  {-28, -20},
};

}  // namespace

FlyCoinPanel* BuildFlyCoinPanel(GameObject& parent) {
    GameObject* layer = B::StretchedChild(parent, "FlyCoinPanel");
    auto* panel = layer->AddComponent<FlyCoinPanel>();

    GameObject* burst = B::Child(*layer, "FlyTemplate", {0, 0});
    auto* fly = burst->AddComponent<FlyCoin>();
    const Vector2 icon{FlyCoinLayout::IconSize, FlyCoinLayout::IconSize};
    // The scatter table is sized by the same count, so each icon has its own place and a new count
    // needs matching entries there.
    for (int i = 0; i < FlyCoinLayout::IconCount; ++i) {
        fly->iconList.emplace_back(B::ImageChild(*burst, "Icon" + std::to_string(i), B::Art::Coin,
                                                 B::Palette::Yellow, icon, kScatter[i]));
    }
    // With no world from either source, both pictures stay unset.
    engine::World* world = parent.world() ? parent.world() : engine::World::Current();
    if (world) {
        fly->coin = world->resources().LoadPicture(B::Art::Coin);
        fly->diamond = world->resources().LoadPicture(B::Art::Diamond);
    }
    burst->SetActive(false);
    panel->flyTemplate = fly;
    return panel;
}

}  // namespace zorbel
