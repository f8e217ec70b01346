// The farm screen's feedback as the player sees it in the whole main scene, in Chinese and
// English: a button held down, the coin counter rolling, a celebration in flight, a refusal
// tip, the finished Max Level button and a greyed Collect. Every shown text fits its box;
// PNGs are kept as build/<preset>/screenshots/feedback_<language>_<state>.png.
#include <gtest/gtest.h>

#include <string>

#include "LookFixture.h"
#include "economy/FactoryPanel.h"
#include "economy/GameManager.h"
#include "economy/UnitItem.h"
#include "platform/engine/Engine.h"
#include "progression/MainPanel.h"
#include "scenes/MainScene.h"
#include "ui/MessageTipUI.h"

namespace zorbel {
namespace {

class FarmFeedbackLookTest : public testing::LookFixture {
protected:
    FarmFeedbackLookTest() : LookFixture("feedback") {}

    // Consent given; two chicken lines bought, the second at the top level.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LookFixture::SetUp());
        store.SetInt("showPrivacy", 1);
        store.SetInt("guideIndex", 21);  // past the tutorial, whose overlay would cover them
        store.SetInt("f0u0", 1);
        store.SetInt("f0u1", 25);
        world->RegisterScene("Main", BuildMainScene);
        ASSERT_TRUE(world->LoadScene("Main"));
        world->Step(0.0f);
        world->Step(0.05f);
        game = world->FindObjectOfType<GameManager>();
        farm = world->FindObjectOfType<FactoryPanel>();
        ASSERT_TRUE(game && farm);
    }
    engine::GameObject* At(const std::string& path) const {
        engine::GameObject* o = farm->gameObject()->FindChild(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Where a finger presses the object: its drawn centre, as the event system's screen point.
    engine::Vector2 CentreOf(const std::string& path) const {
        engine::GameObject* o = At(path);
        const auto centre = o ? engine::PointerDispatcher::ScreenCentre(o) : std::nullopt;
        return centre ? *centre : engine::Vector2{};
    }
    void Frames(int n, float seconds = 1.0f / 30) {
        for (int i = 0; i < n; ++i) world->Step(seconds);
    }

    GameManager* game = nullptr;
    FactoryPanel* farm = nullptr;
    const std::string kRow0 = "Root/List/Viewport/Content/Unit0";
    const std::string kRow1 = "Root/List/Viewport/Content/Unit1";
};

TEST_P(FarmFeedbackLookTest, EachStateBeforeAndAfter) {
    // Nothing collected yet: a greyed Collect; line 1 finished at the top level.
    ExpectTextsFit(*farm->gameObject());
    Shoot("greyed_collect_and_max_level");
    EXPECT_FALSE(farm->getBtn->interactable);

    // A button held down, and let go.
    auto& input = world->pointerDispatcher();
    const engine::Vector2 buy = CentreOf("Root/List/Viewport/Content/Unit2/Lock/OpenBtn");
    input.PointerDown(buy);
    Shoot("pressed_button");
    input.PointerMove({buy.x - 200, buy.y});
    input.PointerUp({buy.x - 200, buy.y});
    Shoot("released_button");

    // Too few coins for line 2: refused with a tip.
    input.Click(buy);
    Frames(8);
    auto* tip = world->FindObjectOfType<MessageTipUI>();
    ASSERT_NE(tip, nullptr);
    ExpectTextsFit(*tip->gameObject());
    Shoot("refusal_tip");
    Frames(60);

    // Coins collected: the counter rolls up to them.
    Frames(3, 1.0f);
    input.Click(CentreOf("Root/GetBtn"));
    Frames(6);
    Shoot("counter_rolling");
    Frames(30);
    Shoot("counter_rolled");

    // Line 2 bought: the row pops and sparkles fly.
    game->AddMoney(BigAmount(1.0, 3));
    input.Click(buy);
    Frames(5);
    Shoot("celebration");
    Frames(40);
    Shoot("celebrated");
    ExpectTextsFit(*farm->gameObject());
}

INSTANTIATE_TEST_SUITE_P(Languages, FarmFeedbackLookTest,
                         ::testing::ValuesIn(testing::kLookLanguages), testing::LookLanguageTag);

}  // namespace
}  // namespace zorbel
