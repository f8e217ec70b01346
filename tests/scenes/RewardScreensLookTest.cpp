// The screens that pay rewards as the player sees them, drawn by the scene renderer in
// Chinese and English with the largest amounts they show: every shown text fits its box,
// and PNGs are written for a look by eye (build/<preset>/screenshots/rewards_*.png).
#include <gtest/gtest.h>

#include <string>

#include "LookFixture.h"
#include "economy/FactoryData.h"
#include "economy/GameManager.h"
#include "platform/engine/Engine.h"
#include "progression/ShopPanel.h"
#include "scenes/MainScene.h"

namespace zorbel {
namespace {

class RewardScreensLookTest : public testing::LookFixture {
protected:
    RewardScreensLookTest() : LookFixture("rewards") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LookFixture::SetUp());
        store.SetString("money", "999.99zz");
        store.SetInt("diamondCount", 9999999);
        store.SetInt("guideIndex", 21);
        world->RegisterScene("Main", BuildMainScene);
        ASSERT_TRUE(world->LoadScene("Main"));
        world->Step(0.0f);
        game = world->FindObjectOfType<GameManager>();
        ASSERT_NE(game, nullptr);
        // An output whose hours make the widest amounts.
        game->GetFactoryData(FactoryType::Chicken)->factoryOutputSpeed = BigAmount(999.99, 50);
    }
    template <class T>
    T* Screen(const engine::Ref<engine::Component>& ref) {
        auto* screen = Link<T>(ref);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    void Look(engine::Component& screen, const std::string& name) {
        world->Step(1.0f / 30);
        world->Step(1.0f / 30);
        ExpectTextsFit(*screen.gameObject());
        Shoot(name);
    }

    GameManager* game = nullptr;
};

TEST_P(RewardScreensLookTest, TheShopWithRichAndPoorBalances) {
    auto* shop = Screen<ShopPanel>(game->shopPanel);
    ASSERT_NE(shop, nullptr);
    shop->Show();
    Look(*shop, "shop");

    game->playerData->diamond = 98;
    shop->Show();
    Look(*shop, "shop_few_diamonds");
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardScreensLookTest,
                         ::testing::ValuesIn(testing::kLookLanguages), testing::LookLanguageTag);

}  // namespace
}  // namespace zorbel
