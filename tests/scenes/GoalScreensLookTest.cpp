// The goal screens (research, missions, achievements) as the player sees them: drawn by
// the scene renderer in Chinese and English in their busiest states, every text fitting
// its box, and PNGs written for a look by eye (build/<preset>/screenshots/goals_*.png).
#include <gtest/gtest.h>

#include <string>

#include "LookFixture.h"
#include "economy/GameManager.h"
#include "economy/SciencePanel.h"
#include "economy/ScienceType.h"
#include "platform/engine/Engine.h"
#include "progression/AchievementPanel.h"
#include "progression/MissionItem.h"
#include "progression/MissionPanel.h"
#include "scenes/MainScene.h"

namespace zorbel {
namespace {

class GoalScreensLookTest : public testing::LookFixture {
protected:
    GoalScreensLookTest() : LookFixture("goals") {}

    void Boot() {
        store.SetInt("guideIndex", 21);  // past the tutorial, whose overlay would cover them
        world->RegisterScene("Main", BuildMainScene);
        ASSERT_TRUE(world->LoadScene("Main"));
        world->Step(0.0f);
        game = world->FindObjectOfType<GameManager>();
        ASSERT_NE(game, nullptr);
    }
    void Frame() { world->Step(1.0f / 30); }

    GameManager* game = nullptr;
};

TEST_P(GoalScreensLookTest, ResearchAtItsWidestNumbersFits) {
    // A chicken farm levelled up ten times: prices with long magnitude names.
    store.SetInt("factory0index", 30);
    store.SetString("money", "999.99zz");
    store.SetInt("diamondCount", 9999999);
    for (int n = 0; n < 5; ++n) store.SetInt("f0s" + std::to_string(n), 15 + n);
    for (int d = 0; d < 4; ++d) store.SetInt("ds" + std::to_string(d), 22 + d);
    Boot();
    auto* science = As<SciencePanel>(game->sciencePanel);
    ASSERT_NE(science, nullptr);
    science->Show(ScienceType::Normal);
    Frame();
    ExpectTextsFit(*science->gameObject());
    Shoot("research_normal");
    science->Show(ScienceType::Diamond);
    Frame();
    ExpectTextsFit(*science->gameObject());
    Shoot("research_diamond");
}

TEST_P(GoalScreensLookTest, MissionsWithTheirLongestSentencesFit) {
    // Far into the game: a farm levelled up ten times, high mission levels.
    store.SetInt("maxFactoryIndex", 30);
    store.SetInt("factory0index", 30);
    store.SetInt("m0f", 29);  // raise a farm to level 11
    store.SetInt("m1f", 12);  // lines on the levelled-up chicken farm
    store.SetInt("m3f", 36);  // the largest coin target
    store.SetString("mid3curB", "999.99zz");
    Boot();
    auto* missions = As<MissionPanel>(game->missionPanel);
    ASSERT_NE(missions, nullptr);
    missions->Show();
    Frame();
    ExpectTextsFit(*missions->gameObject());
    // Earned far beyond the target: the bar is full.
    EXPECT_FLOAT_EQ(missions->missionItem3->progressBar->fillAmount(), 1.0f);
    Shoot("missions");
}

TEST_P(GoalScreensLookTest, AchievementsInEveryStateFit) {
    // Claimed, finished, counting and untouched, on the farm with the longest name.
    store.SetInt("maxFactoryIndex", 2);
    store.SetInt("factory2index", 2);
    store.SetInt("f2isOpen", 1);
    store.SetInt("f2ac0", 5000);
    store.SetInt("f2acget0", 1);
    store.SetInt("f2ac1", 49999);
    store.SetInt("f2ac2", 1000);
    Boot();
    auto* trophies = As<AchievementPanel>(game->achievementPanel);
    ASSERT_NE(trophies, nullptr);
    trophies->Show(FactoryType::Goose);
    Frame();
    ExpectTextsFit(*trophies->gameObject());
    Shoot("achievements");
}

INSTANTIATE_TEST_SUITE_P(Languages, GoalScreensLookTest,
                         ::testing::ValuesIn(testing::kLookLanguages), testing::LookLanguageTag);

}  // namespace
}  // namespace zorbel
