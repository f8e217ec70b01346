// The settings screen as drawn in each language: every text fits its box, with the
// screenshots kept for a look (build/<preset>/screenshots/settings_*.png).
#include <gtest/gtest.h>

#include "LookFixture.h"
#include "progression/AmountLegendPanel.h"
#include "scenes/AmountLegendPanelBuilder.h"
#include "scenes/SettingPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPrefabs.h"
#include "ui/Localization.h"
#include "ui/SettingPanel.h"
#include "ui/UIManager.h"

namespace zorbel {
namespace {

class SettingPanelLookTest : public testing::LookFixture {
protected:
    SettingPanelLookTest() : LookFixture("settings") {}
};

TEST_P(SettingPanelLookTest, EveryTextFits) {
    world->CreateObject("Localization")->AddComponent<Localization>();
    UIManager* manager = BuildUiRoot(*world);
    engine::GameObject* meadow = UiBuilder::StretchedChild(*manager->gameObject(), "Meadow");
    UiBuilder::AddImage(*meadow, {}, engine::Color::FromHex(0xBDE6A8));
    SettingPanel* panel = BuildSettingPanel(*manager->gameObject());
    world->Step(0.0f);
    panel->Show();
    world->Step(1.0f / 30);
    ExpectTextsFit(*panel->gameObject());
    Shoot("panel");

    // The legend of the amount letters, opened from the settings.
    AmountLegendPanel* legend = BuildAmountLegendPanel(*manager->gameObject());
    world->Step(0.0f);
    legend->Show();
    world->Step(1.0f / 30);
    ExpectTextsFit(*legend->gameObject());
    Shoot("legend");
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingPanelLookTest,
                         ::testing::ValuesIn(testing::kLookLanguages), testing::LookLanguageTag);

}  // namespace
}  // namespace zorbel
