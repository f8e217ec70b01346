// Coin and diamond bursts in the real main scene: where they start, scatter and end,
// their pictures, their timing and their clean-up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "economy/BigAmount.h"
#include "economy/FactoryData.h"
#include "platform/engine/Image.h"
#include "progression/FlyCoin.h"
#include "progression/FlyCoinPanel.h"
#include "scenes/FlyCoinPanelBuilder.h"
#include "ui/UIManager.h"

namespace zorbel::testing {
namespace {

using engine::Vector3;

::testing::AssertionResult Near(Vector3 a, Vector3 b) {
    if (std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

class FlyCoinTest : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        // One bought line with coins waiting on the farm.
        store.SetInt("f0u0", 1);
        store.SetString("f0um", "500");
        Boot();
        layer = Object("FlyCoinPanel");
    }

    std::vector<FlyCoin*> Bursts() const {
        std::vector<FlyCoin*> out;
        for (size_t i = 0; i < layer->childCount(); ++i) {
            engine::GameObject* child = layer->child(i);
            if (child->name() == "FlyCoin" && !child->IsDestroying()) {
                out.push_back(child->GetComponent<FlyCoin>());
            }
        }
        return out;
    }
    static std::vector<Vector3> IconPositions(const FlyCoin& burst) {
        std::vector<Vector3> out;
        for (const auto& icon : burst.iconList) out.push_back(icon->gameObject()->position());
        return out;
    }
    Vector3 Marker(const char* path) { return Object(path)->position(); }
    void StepFor(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) world->Step(0.05f);
    }

    engine::GameObject* layer = nullptr;
};

TEST_F(FlyCoinTest, CollectingScattersCoinsFromTheButtonAndFliesThemToTheCounter) {
    const Vector3 button = Object("FactoryPanel/Root/GetBtn")->position();
    const Vector3 counter = Marker("MainPanel/Root/TopBar/MoneyBtn/Icon");
    ASSERT_TRUE(Press("FactoryPanel/Root/GetBtn"));
    EXPECT_EQ(game->playerData->money.ToString(), "500.00");  // paid before the burst

    const std::vector<FlyCoin*> bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    FlyCoin& burst = *bursts[0];
    ASSERT_EQ(burst.iconList.size(), static_cast<size_t>(FlyCoinLayout::IconCount));
    for (const auto& icon : burst.iconList) {
        EXPECT_TRUE(icon->gameObject()->activeInHierarchy());
        ASSERT_TRUE(icon->sprite);
        EXPECT_EQ(icon->sprite->path, "UI/Art/Common/coin");
        EXPECT_TRUE(Near(icon->gameObject()->position(), button));
    }

    // Scattering: just before the flight each icon is within a unit of its place in the
    // template (the default easing slows down at the end).
    StepFor(0.45f);
    const auto& places = burst.startPosList;
    ASSERT_EQ(places.size(), burst.iconList.size());
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        const Vector3 at = burst.iconList[i]->gameObject()->localPosition();
        EXPECT_LT(std::hypot(at.x - places[i].x, at.y - places[i].y), 1.5f);
        EXPECT_GT(std::hypot(places[i].x, places[i].y), 20.0f);
    }

    // The flight takes 0.8 s (the lowest draw) for every icon, then the burst waits
    // until 1.3 s after the flight began and goes.
    StepFor(0.9f);
    for (const Vector3& at : IconPositions(burst)) EXPECT_TRUE(Near(at, counter));
    ASSERT_EQ(Bursts().size(), 1u);
    StepFor(0.5f);
    EXPECT_TRUE(Bursts().empty());
    world->Step(0.05f);
    EXPECT_EQ(layer->childCount(), 1u);  // only the template is left
    EXPECT_TRUE(errors.empty());
}

TEST_F(FlyCoinTest, EachIconFliesInItsOwnTimeAndDiamondsGoToTheirCounter) {
    auto* panel = As<FlyCoinPanel>(game->flyCoinPanel);
    ASSERT_NE(panel, nullptr);
    const Vector3 counter = Marker("MainPanel/Root/TopBar/DiamondBtn/Icon");
    panel->ShowFlyMoney(MoneyType::Diamond, {300, 400, 0});
    FlyCoin& burst = *Bursts().at(0);
    for (const auto& icon : burst.iconList) EXPECT_EQ(icon->sprite->path, "UI/Art/Common/diamond");

    // The first icon takes the longest flight, 1.2 s; the others the shortest.
    random.Push(1200);
    StepFor(0.5f);
    StepFor(0.85f);
    const std::vector<Vector3> at = IconPositions(burst);
    EXPECT_FALSE(Near(at[0], counter)) << "the slow icon arrived early";
    for (size_t i = 1; i < at.size(); ++i) EXPECT_TRUE(Near(at[i], counter)) << i;
    StepFor(0.4f);
    EXPECT_TRUE(Near(burst.iconList[0]->gameObject()->position(), counter));
}

// An ended burst waits in the scene's pool; the next reward takes it again, and it
// scatters from its new place to the template's places like a fresh copy.
TEST_F(FlyCoinTest, AnEndedBurstIsUsedAgainFromThePool) {
    auto* panel = As<FlyCoinPanel>(game->flyCoinPanel);
    ASSERT_NE(panel, nullptr);
    panel->ShowFlyMoney(MoneyType::Coin, {100, 300, 0});
    engine::GameObject* first = Bursts().at(0)->gameObject();
    StepFor(2.0f);
    EXPECT_TRUE(Bursts().empty());
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent(), world->Find("PoolManager/UI/FlyCoin"));

    const Vector3 start{500, 700, 0};
    panel->ShowFlyMoney(MoneyType::Diamond, start);
    ASSERT_EQ(Bursts().size(), 1u);
    FlyCoin& again = *Bursts()[0];
    EXPECT_EQ(again.gameObject(), first);
    EXPECT_TRUE(first->activeInHierarchy());
    for (const auto& icon : again.iconList) {
        EXPECT_TRUE(Near(icon->gameObject()->position(), start));
        EXPECT_EQ(icon->sprite->path, "UI/Art/Common/diamond");
    }
    // The scatter aims at the template's places, not at where the icons last stopped.
    const FlyCoin& model = *panel->flyTemplate;
    ASSERT_EQ(again.startPosList.size(), model.iconList.size());
    for (size_t i = 0; i < again.iconList.size(); ++i) {
        EXPECT_TRUE(Near(again.startPosList[i], model.iconList[i]->gameObject()->localPosition()))
            << i;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(FlyCoinTest, TwoRewardsAtOnceMakeTwoIndependentBursts) {
    auto* panel = As<FlyCoinPanel>(game->flyCoinPanel);
    panel->ShowFlyMoney(MoneyType::Coin, {100, 300, 0});
    StepFor(0.25f);
    panel->ShowFlyMoney(MoneyType::Diamond, {600, 300, 0});
    const std::vector<FlyCoin*> both = Bursts();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->moneyType, MoneyType::Coin);
    EXPECT_EQ(both[1]->moneyType, MoneyType::Diamond);
    // The first ends 1.8 s after it began, the second a quarter second later.
    StepFor(1.6f);
    EXPECT_EQ(Bursts().size(), 1u);
    StepFor(0.25f);
    EXPECT_TRUE(Bursts().empty());
}

TEST_F(FlyCoinTest, ABurstDrawsOverAnOpenScreen) {
    // The layer comes after every screen of the scene, only the floating tips above it.
    engine::GameObject* canvas = world->Find("UIRootCanvas");
    const int burstLayer = layer->GetSiblingIndex();
    for (const char* screen : {"FactoryPanel", "MainPanel", "NewsPanel"}) {
        EXPECT_LT(canvas->FindChild(screen)->GetSiblingIndex(), burstLayer) << screen;
    }
    EXPECT_GT(canvas->FindChild("TipPanel")->GetSiblingIndex(), burstLayer);
}

}  // namespace
}  // namespace zorbel::testing
