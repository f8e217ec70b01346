// The framework panels as the player sees them: drawn by the scene renderer in Chinese
// and English, every text fitting its box, and PNGs written for a look by eye
// (build/<preset>/screenshots/panels_*.png).
#include <gtest/gtest.h>

#include <string>

#include "LookFixture.h"
#include "platform/engine/Engine.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPrefabs.h"
#include "ui/Localization.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"
#include "ui/Singleton.h"
#include "ui/UIManager.h"

namespace zorbel {
namespace {

class PanelLookTest : public testing::LookFixture {
protected:
    PanelLookTest() : LookFixture("panels") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LookFixture::SetUp());
        world->CreateObject("Localization")->AddComponent<Localization>();
        RegisterUiPrefabs(world->resources());
        manager = BuildUiRoot(*world);
        // A meadow behind the panels, as the farm screen would be.
        engine::GameObject* meadow = UiBuilder::StretchedChild(*manager->gameObject(), "Meadow");
        UiBuilder::AddImage(*meadow, {}, engine::Color::FromHex(0xBDE6A8));
        world->Step(0.0f);
    }
    std::string Say(const char* key) { return Singleton<Localization>::Instance()->GetString(key); }

    UIManager* manager = nullptr;
};

TEST_P(PanelLookTest, MessageBoxesAndTipFitTheirTexts) {
    auto* box = manager->GetPanel<MessageBoxUI>("MessageBoxUI");
    ASSERT_NE(box, nullptr);
    box->ShowMessageTwoBtn(Say("tip_ProductLineUpgrade"), "", "", nullptr, nullptr);
    world->Step(1.0f / 30);
    ExpectTextsFit(*box->gameObject());
    Shoot("box_two_buttons");

    box->ShowMessageOneBtn(Say("offlineTip"), nullptr);
    world->Step(1.0f / 30);
    ExpectTextsFit(*box->gameObject());
    Shoot("box_one_button");
    box->Hide();

    manager->ShowMessageTip(Say("tip_diamondNotEnough"), 2.0f);
    world->Step(1.0f);
    auto* tip = manager->GetPanel<MessageTipUI>("MessageTipUI");
    ExpectTextsFit(*tip->gameObject());
    Shoot("tip");
    // The longest tip the game shows still fits its pill.
    tip->ShowTip(Say("tip_ProductLineUpgrade"), 2.0f);
    world->Step(1.0f / 30);
    ExpectTextsFit(*tip->gameObject());
    Shoot("tip_long");
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelLookTest, ::testing::ValuesIn(testing::kLookLanguages),
                         testing::LookLanguageTag);

}  // namespace
}  // namespace zorbel
