// The main scene as the player sees it, drawn by the scene renderer in Chinese and
// English with everything of the main screen showing at once (three boosts, three side
// buttons, both badges, a floating tip, the news screen): every shown text fits its box,
// and PNGs are written for a look by eye (build/<preset>/screenshots/main_*.png).
#include <gtest/gtest.h>

#include <string>

#include "LookFixture.h"
#include "economy/GameManager.h"
#include "economy/UpwardInterfaces.h"
#include "platform/engine/Engine.h"
#include "progression/MainPanel.h"
#include "progression/MainPanelButton.h"
#include "progression/MainPanelInterfaces.h"
#include "progression/NewsPanel.h"
#include "progression/TipPanel.h"
#include "scenes/MainScene.h"

namespace zorbel {
namespace {

class FullBadges : public engine::Component, public IMissionSlots, public IAchievementRedPoints {
public:
    bool IsMissionFinished(int) const override { return true; }
    int RedPointCount(FactoryType) override { return 12; }
};

class MainPanelLookTest : public testing::LookFixture {
protected:
    MainPanelLookTest() : LookFixture("main") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LookFixture::SetUp());
        // A wallet as large as the counters will ever need to show.
        store.SetString("money", "999.99zz");
        store.SetInt("diamondCount", 9999999);
        // Past the tutorial: every menu button shown, no overlay.
        store.SetInt("guideIndex", 21);
        world->RegisterScene("Main", BuildMainScene);
        ASSERT_TRUE(world->LoadScene("Main"));
        world->CreateObject("Badges")->AddComponent<FullBadges>();
        world->Step(0.0f);
        game = world->FindObjectOfType<GameManager>();
        main = world->FindObjectOfType<MainPanel>();
        ASSERT_TRUE(game && main);
    }

    GameManager* game = nullptr;
    MainPanel* main = nullptr;
};

TEST_P(MainPanelLookTest, EverythingOfTheMainScreenAtOnceFitsItsBoxes) {
    Shoot("first_start");

    // Long countdowns: 100 hours is the widest text a chip shows in practice.
    game->AddAutoCollectTime(359999);
    game->AddSpeedx2Time(3725);
    game->AddSpeedx3Time(59);
    main->UpdateMissionRedPoint();
    main->UpdateAchievementRedPoint();
    const MainPanelButtonType kinds[] = {MainPanelButtonType::GameTip,
                                         MainPanelButtonType::FreeCoin,
                                         MainPanelButtonType::FreeDiamond};
    for (int i = 0; i < 3; ++i) main->buttonList[i]->Show(kinds[i]);
    As<TipPanel>(game->tipPanel)->ShowTip("+999.99zz");
    world->Step(0.5f);
    ExpectTextsFit(*main->gameObject());
    Shoot("everything");

    auto* news = As<NewsPanel>(game->newsPanel);
    news->Show();
    world->Step(1.0f / 30);
    ExpectTextsFit(*news->gameObject());
    Shoot("news");
}

INSTANTIATE_TEST_SUITE_P(Languages, MainPanelLookTest, ::testing::ValuesIn(testing::kLookLanguages),
                         testing::LookLanguageTag);

}  // namespace
}  // namespace zorbel
