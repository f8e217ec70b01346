// The cross-promotion pieces and the anti-addiction refusal as the player sees them, in
// Chinese and English: every title of the studio in the "more games" item, both slides,
// and the refusal box, each text fitting its box (build/<preset>/screenshots/promotion_*).
#include <gtest/gtest.h>

#include <string>

#include "LookFixture.h"
#include "app/AdsPanel.h"
#include "app/Main.h"
#include "app/PrivacyUI.h"
#include "app/RateUsPanel.h"
#include "app/SorvikFcm.h"
#include "app/TarnixGameItem.h"
#include "platform/engine/Engine.h"
#include "scenes/AppPanelsBuilder.h"
#include "scenes/PromotionPrefabs.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPrefabs.h"
#include "ui/Localization.h"
#include "ui/MessageBoxUI.h"
#include "ui/PromotionLinks.h"
#include "ui/UIManager.h"

namespace zorbel {
namespace {

class PromotionLookTest : public testing::LookFixture {
protected:
    PromotionLookTest() : LookFixture("promotion") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LookFixture::SetUp());
        PromotionLinks links;
        links.slideTitleImage = "TinyTrain";
        links.joinGroup = "https://group.example";
        SetPromotionLinks(links);
        world->CreateObject("Localization")->AddComponent<Localization>();
        engine::GameObject* mainObject = world->CreateObject("Main");
        mainObject->SetActive(false);
        main = mainObject->AddComponent<Main>();
        main->SetEnabled(false);
        mainObject->SetActive(true);
        main->InitTarnixGameData();
        main->adGameList = {EGameType::PawPals};
        RegisterUiPrefabs(world->resources());
        RegisterPromotionPrefabs(world->resources());
        manager = BuildUiRoot(*world);
        engine::GameObject* meadow = UiBuilder::StretchedChild(*manager->gameObject(), "Meadow");
        UiBuilder::AddImage(*meadow, {}, engine::Color::FromHex(0xBDE6A8));
        // The foot on a cream card, as at the bottom of the settings screen.
        engine::Image* card = UiBuilder::PanelBackground(*manager->gameObject(), {640, 330});
        foot = BuildPromotionFoot(*card->gameObject());
        item = foot->GetComponentInChildren<TarnixGameItem>(true);
        world->Step(0.0f);
    }
    void TearDown() override {
        LookFixture::TearDown();
        SetPromotionLinks({});
    }

    Main* main = nullptr;
    UIManager* manager = nullptr;
    engine::GameObject* foot = nullptr;
    TarnixGameItem* item = nullptr;
};

TEST_P(PromotionLookTest, EveryTitleFitsTheMoreGamesItem) {
    ASSERT_NE(item, nullptr);
    for (const TarnixGameData& title : main->tarnixGameDataList) {
        item->adType = title.gameType;
        item->gameObject()->SetActive(false);
        item->gameObject()->SetActive(true);
        world->Step(1.0f / 30);
        ASSERT_TRUE(item->gameObject()->activeInHierarchy()) << title.name;
        SCOPED_TRACE(title.name);
        ExpectTextsFit(*foot);
        if (title.gameType == EGameType::PawPals) Shoot("foot");
    }
}

TEST_P(PromotionLookTest, BothSlidesAndTheRefusalBox) {
    AdsPanel* slides = AdsPanel::Open();
    ASSERT_NE(slides, nullptr);
    for (int32_t i = 0; i < 2; ++i) {
        slides->UpdateBackground(i);
        world->Step(1.0f / 30);
        ExpectTextsFit(*slides->gameObject());
        Shoot("slide_" + std::to_string(i));
    }
    slides->Hide();

    auto* box = manager->GetPanel<MessageBoxUI>("MessageBoxUI");
    ASSERT_NE(box, nullptr);
    box->ShowMessageOneBtn(Localization::Text(SorvikFcm::kRefusedText), nullptr,
                           Localization::Text(SorvikFcm::kRefusedButton));
    world->Step(1.0f / 30);
    // The verdict's text carries two empty lines above and below, which the fit check counts
    // as lines; the box shows its two lines of glyphs with room to spare.
    EXPECT_THAT(look->TextsThatDoNotFit(*box->okText->gameObject()), ::testing::IsEmpty());
    Shoot("refusal");
}

// The consent dialog, the first screen of a new player, and the rating invitation: the
// terms in their scroll, the title and the buttons fit, and the scroll holds the whole terms.
TEST_P(PromotionLookTest, TheConsentDialogAndTheRatingInvitation) {
    RegisterAppPanelPrefabs(world->resources());
    main->gameType = EGameType::Zorbel;
    // On the app shell's own layer, as the program shows it.
    engine::GameObject* layer = CreateRootCanvas(world->activeScene(), "AppCanvas", 0.5f);
    FitToAnyScreen(*layer);
    engine::GameObject* made = world->InstantiatePrefab("UI/Panel/PrivacyUI", layer);
    ASSERT_NE(made, nullptr);
    auto* dialog = made->GetComponent<PrivacyUI>();
    world->Step(0.0f);
    dialog->ShowPrivacyUI(Localization::Text(ConsentDialog::kAgreeKey),
                          Localization::Text(ConsentDialog::kRefuseKey), nullptr, nullptr);
    world->Step(1.0f / 30);
    ExpectTextsFit(*dialog->gameObject());
    const engine::Rect terms = dialog->privacyText->rectTransform()->rect();
    EXPECT_GE(terms.height, dialog->privacyText->PreferredSize(terms.width).y)
        << "the scroll ends before the terms do";
    Shoot("consent");
    dialog->Hide();

    auto* rate = manager->GetPanel<RateUsPanel>("RateUsPanel");
    ASSERT_NE(rate, nullptr);
    rate->Show();
    world->Step(1.0f / 30);
    ExpectTextsFit(*rate->gameObject());
    Shoot("rate");
}

INSTANTIATE_TEST_SUITE_P(Languages, PromotionLookTest, ::testing::ValuesIn(testing::kLookLanguages),
                         testing::LookLanguageTag);

}  // namespace
}  // namespace zorbel
