// The tutorial's dialogs, the lucky wheel and the game tips drawn with the real fonts in
// each language, at their longest texts, with every text inside its box.
#include <gtest/gtest.h>

#include <string>

#include "LookFixture.h"
#include "economy/GameManager.h"
#include "platform/engine/World.h"
#include "progression/GameTipPanel.h"
#include "progression/GuideManager.h"
#include "progression/GuidePanel.h"
#include "progression/LuckWheelPanel.h"
#include "scenes/MainScene.h"

namespace zorbel {
namespace {

// Opens the tutorial dialogs, the wheel and the game tips one at a time in the real main scene and
// measures their texts. Each test first writes its saved values to the store, then calls Boot,
// which loads the scene and finds the GameManager through which the wheel and tip panels are
// reached. Every check has the same order: Show, one Frame, then ExpectTextsFit, so the texts are
// measured after the world has stepped with the panel open.
class GuideScreensLookTest : public testing::LookFixture {
protected:
    GuideScreensLookTest() : LookFixture("guide") {}

    void Boot() {
        world->RegisterScene("Main", BuildMainScene);
        ASSERT_TRUE(world->LoadScene("Main"));
        world->Step(0.0f);
        game = world->FindObjectOfType<GameManager>();
        ASSERT_NE(game, nullptr);
    }
    void Frame() { world->Step(1.0f / 30); }

    GameManager* game = nullptr;
};

TEST_P(GuideScreensLookTest, EveryTutorialDialogFitsItsBox) {
    store.SetInt("guideIndex", 21);
    Boot();
    auto* guide = world->FindObjectOfType<GuideManager>();
    GuidePanel* panel = guide->guidePanel.Get();
    for (const GuideData& step : guide->guideList) {
        // Steps of other types are passed over, so only those with a dialog must have text.
        if (step.guideType != GuideType::Dialog) continue;
        SCOPED_TRACE(step.id);
        EXPECT_FALSE(step.dialog.empty());
        panel->Show(step, nullptr);
        Frame();
        ExpectTextsFit(*panel->gameObject());
        if (step.id == 1 || step.id == 15) Shoot("dialog_" + std::to_string(step.id));
        panel->inGuide = false;  // shown for the look only: the tutorial stays where it is
    }
}

TEST_P(GuideScreensLookTest, TheWheelWithItsWidestPrizesFits) {
    // A farm levelled up ten times with every line at the top level.
    store.SetInt("guideIndex", 21);
    store.SetInt("factory0index", 30);
    store.SetInt("f0umax", 10);
    // Keys f0u0 to f0u9, matching the ten lines set in f0umax.
    for (int i = 0; i < 10; ++i) store.SetInt("f0u" + std::to_string(i), 25);
    Boot();
    auto* wheel = As<LuckWheelPanel>(game->luckWheelPanel);
    ASSERT_NE(wheel, nullptr);
    wheel->Show();
    Frame();
    ExpectTextsFit(*wheel->gameObject());
    Shoot("wheel");
}

TEST_P(GuideScreensLookTest, TheFreeWheelOfTheTutorialFits) {
    // Unlike the 21 used elsewhere, this index leaves the tutorial unfinished when the scene
    // loads.
    store.SetInt("guideIndex", 11);
    Boot();
    auto* wheel = As<LuckWheelPanel>(game->luckWheelPanel);
    wheel->Show();
    Frame();
    ExpectTextsFit(*wheel->rootRect);
}

TEST_P(GuideScreensLookTest, EveryGameTipFits) {
    store.SetInt("guideIndex", 21);
    Boot();
    auto* tip = As<GameTipPanel>(game->gameTipPanel);
    ASSERT_NE(tip, nullptr);
    // None serves as the end mark: values from 0 up to the one before it are shown, so a type
    // added ahead of it is covered without a change here.
    for (int t = 0; t < static_cast<int>(GameTipType::None); ++t) {
        const auto type = static_cast<GameTipType>(t);
        SCOPED_TRACE(std::string(GameTipTypeName(type)));
        tip->Show(GameTipData(type));
        Frame();
        ExpectTextsFit(*tip->gameObject());
        if (type == GameTipType::ScienceDiamond) Shoot("tip");
    }
}

// Three languages on four shapes make 12 cases of each test, tagged like en or en_800x450.
INSTANTIATE_TEST_SUITE_P(Languages, GuideScreensLookTest,
                         ::testing::ValuesIn(testing::kLookLanguages), testing::LookLanguageTag);

}  // namespace
}  // namespace zorbel
