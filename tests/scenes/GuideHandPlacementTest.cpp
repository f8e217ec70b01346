// The tutorial's hand and the copy of the button it points at, in the main scene as a restart
// builds it: at the step of the first upgrade the copy lies exactly over the row's button,
// and both follow the row when the list scrolls and when the window changes shape.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ScrollRect.h"
#include "platform/engine/World.h"
#include "progression/GuideManager.h"
#include "progression/GuidePanel.h"
#include "scenes/MainScene.h"
#include "support/PlatformFixture.h"

namespace zorbel::testing {
namespace {

class GuideHandPlacementTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // A restart at step 6 (the first upgrade) with its coins, ten lines on the farm so
        // that the list scrolls.
        store.SetString("systemLanguage", "English");
        store.SetInt("showPrivacy", 1);
        store.SetInt("guideIndex", 6);
        store.SetInt("f0umax", 10);
        for (int line = 0; line < 10; ++line) store.SetInt("f0u" + std::to_string(line), 1);
        store.SetString("money", "134.40");
        world = std::make_unique<engine::World>();
        world->SetScreenSize(450, 800);
        world->RegisterScene("Main", BuildMainScene);
        ASSERT_TRUE(world->LoadScene("Main"));
        auto* guide = world->FindObjectOfType<GuideManager>();
        ASSERT_NE(guide, nullptr);
        panel = guide->guidePanel.Get();
        ASSERT_NE(panel, nullptr);
        for (int i = 0; i < 60 && !panel->guideBtn; ++i) Frame();
        ASSERT_TRUE(panel->guideBtn) << "the hand step did not show";
    }
    void TearDown() override {
        world.reset();
        PlatformFixture::TearDown();
    }
    void Frame() { world->Step(1.0f / 30); }
    // The real button, hidden while its copy shows.
    engine::GameObject* Target() const {
        engine::GameObject* row =
            world->Find("UIRootCanvas/FactoryPanel/Root/List/Viewport/Content/Unit0/Open");
        return row ? row->FindChild("UpgradeBtn") : nullptr;
    }
    // The copy's rectangle is the real button's, and the hand's fingertip is on it.
    void ExpectOverTheRow(const std::string& when) {
        SCOPED_TRACE(when);
        engine::GameObject* target = Target();
        ASSERT_NE(target, nullptr);
        const engine::Rect copy = panel->guideBtn->gameObject()->rectTransform()->WorldRect();
        const engine::Rect real = target->rectTransform()->WorldRect();
        EXPECT_NEAR(copy.x, real.x, 0.5);
        EXPECT_NEAR(copy.y, real.y, 0.5);
        EXPECT_NEAR(copy.width, real.width, 0.5);
        EXPECT_NEAR(copy.height, real.height, 0.5);
        const engine::Vector3 hand = panel->handGuideRoot->position();
        const engine::Vector3 button = target->position();
        EXPECT_NEAR(hand.x, button.x, 0.5);
        EXPECT_NEAR(hand.y, button.y, 0.5);
    }

    std::unique_ptr<engine::World> world;
    GuidePanel* panel = nullptr;
};

TEST_F(GuideHandPlacementTest, TheCopyAndTheHandStayOnTheRowThroughScrollsAndResizes) {
    for (int i = 0; i < 15; ++i) Frame();  // the hand has moved to its button
    ExpectOverTheRow("after a restart");

    auto* list =
        world->Find("UIRootCanvas/FactoryPanel/Root/List")->GetComponent<engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    const float before = Target()->position().y;
    list->ScrollBy({0, 120});
    Frame();
    ASSERT_GT(Target()->position().y, before + 60) << "the list did not scroll";
    ExpectOverTheRow("after a scroll");

    world->SetScreenSize(800, 450);
    Frame();
    ExpectOverTheRow("in a window turned wide");
    world->SetScreenSize(450, 975);
    Frame();
    ExpectOverTheRow("in a tall window");
}

}  // namespace
}  // namespace zorbel::testing
