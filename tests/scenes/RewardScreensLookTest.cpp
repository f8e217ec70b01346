// The screens that pay rewards as the player sees them, drawn by the scene renderer in
// Chinese and English with the largest amounts they show: every shown text fits its box,
// and PNGs are written for a look by eye (build/<preset>/screenshots/rewards_*.png).
#include <gtest/gtest.h>

#include <string>

#include "LookFixture.h"
#include "economy/FactoryData.h"
#include "economy/GameManager.h"
#include "platform/engine/Engine.h"
#include "progression/FlyRewardBtn.h"
#include "progression/FlyRewardPanel.h"
#include "progression/FreeCoinDiamondPanel.h"
#include "progression/OfflinePanel.h"
#include "progression/ShopPanel.h"
#include "scenes/MainScene.h"

namespace zorbel {
namespace {

// Loads the real main scene on a store filled with near-maximal balances, then opens the reward
// screens one after another from the references GameManager holds. Screen turns such a reference
// into its concrete type, and Look lets the opened screen settle, checks its texts and saves its
// picture. SetUp has to finish before any of this, because the tests read their screens from
// `game`. The tests run once per language, with a new world each time.
class RewardScreensLookTest : public testing::LookFixture {
protected:
    RewardScreensLookTest() : LookFixture("rewards") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LookFixture::SetUp());
        // The store is filled before the scene loads, so the objects the scene creates find these
        // values when they start.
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
    // EXPECT_NE records a failure but lets the function go on and return null, since a fatal
    // assertion cannot be used where a value is returned. Callers therefore assert the pointer
    // again before using it.
    template <class T>
    T* Screen(const engine::Ref<engine::Component>& ref) {
        auto* screen = As<T>(ref);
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

    // The balance is written straight into the player data, so Show is called a second time to
    // draw the shop from it.
    game->playerData->diamond = 98;
    shop->Show();
    Look(*shop, "shop_few_diamonds");
}

TEST_P(RewardScreensLookTest, TheBubbleOnItsWayAndTheOffersItOpens) {
    auto* bubble = Screen<FlyRewardBtn>(game->flyRewardBtn);
    ASSERT_NE(bubble, nullptr);
    world->Step(0.0f);
    // Queued before the bubble is shown, so its path is not left to chance and the picture comes
    // out alike on each run.
    random.Push(0);  // the first path
    bubble->ShowRewardBtn(FlyRewardType::Speed3);
    world->Step(20.0f);
    Shoot("bubble");

    auto* offer = Screen<FlyRewardPanel>(game->flyRewardPanel);
    ASSERT_NE(offer, nullptr);
    const struct {
        FlyRewardType type;
        const char* name;
    } kinds[] = {{FlyRewardType::AutoCollect, "bubble_autocollect"},
                 {FlyRewardType::Speed3, "bubble_speed3"},
                 {FlyRewardType::FreeCoin, "bubble_freecoin"}};
    for (const auto& kind : kinds) {
        offer->Show(kind.type);
        Look(*offer, kind.name);
    }
}

TEST_P(RewardScreensLookTest, TheFreeOffersOfTheSideButtons) {
    auto* offer = Screen<FreeCoinDiamondPanel>(game->freeCoinDiamondPanel);
    ASSERT_NE(offer, nullptr);
    offer->Show(MainPanelButtonType::FreeCoin);
    Look(*offer, "free_coin");
    offer->Show(MainPanelButtonType::FreeDiamond);
    Look(*offer, "free_diamond");
}

// The time away is 100 * 365 * 86400 = 3,153,600,000 seconds, more than a 32-bit int holds, so the
// product starts from an int64_t.
TEST_P(RewardScreensLookTest, TheOfflineEarnings) {
    auto* offline = Screen<OfflinePanel>(game->offlinePanel);
    ASSERT_NE(offline, nullptr);
    // Years away at the richest output.
    offline->Show(int64_t{100} * 365 * 86400);
    Look(*offline, "offline");
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardScreensLookTest,
                         ::testing::ValuesIn(testing::kLookLanguages), testing::LookLanguageTag);

}  // namespace
}  // namespace zorbel
