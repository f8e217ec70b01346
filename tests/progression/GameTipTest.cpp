// The game tips in the real main scene: their cycle from a random start, the tip screen
// opened by a side button, and each tip's go button opening its feature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "economy/FactoryPanel.h"
#include "progression/GameTipManager.h"
#include "progression/GameTipPanel.h"
#include "ui/Localization.h"

namespace zorbel::testing {
namespace {

// Path prefix of the tip screen's box. The tests append a child name to it, so kBg + "GoBtn" is
// the full path that Press and TextAt look up.
const std::string kBg = "GameTipPanel/Root/Bg/";

// Boots the main scene with the mission, shop, science and achievement screens replaced by fakes,
// whose openings are read back as journal lines. The luck wheel and the farm stay as the scene
// builds them, so the tests check those through their objects instead.
class GameTipTest : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        // Set before Boot, because the tests compare "Tip" and "Go" as literal English words.
        store.SetString("systemLanguage", "English");
        Boot([&] {
            auto* mission = Add<FakeScreen>("MissionPanel");
            mission->label = "mission";
            game->missionPanel = mission;
            auto* shop = Add<FakeShop>("ShopPanel");
            shop->label = "shop";
            game->shopPanel = shop;
            game->sciencePanel = Add<FakeScience>("SciencePanel");
            game->achievementPanel = Add<FakeAchievementScreen>("AchievementPanel");
        });
        tips = world->FindObjectOfType<GameTipManager>();
        ASSERT_NE(tips, nullptr);
        panel = As<GameTipPanel>(game->gameTipPanel);
        ASSERT_NE(panel, nullptr);
    }
    // A new start of the cycle at `start`, as a start of the game draws it.
    void RestartCycleAt(int start) {
        // The pushed number answers the next random draw, so it has to be queued before the
        // manager is initialised. It is the place before the first tip shown: 6 wraps round to
        // ScienceNormal at place 0, and 2 leads to Mission at place 3.
        random.Push(start);
        tips->InitGameTipManager();
    }

    GameTipManager* tips = nullptr;
    GameTipPanel* panel = nullptr;
};

TEST_F(GameTipTest, TheCycleStartsAfterTheRandomPlaceAndVisitsEveryTipOnce) {
    RestartCycleAt(6);
    std::vector<GameTipType> shown;
    // Each GetGameData call moves the cycle on by one, so seven calls go once through the seven
    // tips and an eighth is back at the first.
    for (int i = 0; i < 7; ++i) shown.push_back(tips->GetGameData().gameTipType);
    const std::vector<GameTipType> expected = {
        GameTipType::ScienceNormal,     GameTipType::ScienceDiamond, GameTipType::Achievement,
        GameTipType::Mission,           GameTipType::Shop,           GameTipType::LuckWheel,
        GameTipType::ProductLineUpgrade};
    EXPECT_EQ(shown, expected);
    // And round again.
    EXPECT_EQ(tips->GetGameData().gameTipType, GameTipType::ScienceNormal);

    RestartCycleAt(2);
    EXPECT_EQ(tips->GetGameData().gameTipType, GameTipType::Mission);
}

TEST_F(GameTipTest, ATipButtonOnTheMainScreenShowsTheNextTip) {
    // A start at 3 makes the next tip number 4, the shop, which the text and icon checks below
    // rely on.
    RestartCycleAt(3);
    auto* side = Object("MainPanel/Root/SideButtons/SideBtn0")->GetComponent<MainPanelButton>();
    side->Show(MainPanelButtonType::GameTip);
    ASSERT_TRUE(Press("MainPanel/Root/SideButtons/SideBtn0"));
    EXPECT_FALSE(side->isShow);
    ASSERT_TRUE(panel->IsShow());
    EXPECT_EQ(TextAt(kBg + "Title"), "Tip");
    EXPECT_EQ(TextAt(kBg + "Content"), Localization::Text("tip_Shop"));
    EXPECT_EQ(TextAt(kBg + "GoBtn/Text"), "Go");
    auto* icon = Object(kBg + "Icon")->GetComponent<engine::Image>();
    ASSERT_TRUE(icon->sprite.has_value());
    EXPECT_EQ(icon->sprite, tips->iconShop);
    ASSERT_TRUE(Press(kBg + "CloseBtn"));
    EXPECT_FALSE(panel->IsShow());
    // Closing a tip must not open the feature it advertises; only the go button does that.
    EXPECT_EQ(JournalCount("shop.Show"), 0);
}

TEST_F(GameTipTest, EachTipsGoButtonOpensItsFeatureAndClosesTheTip) {
    struct Case {
        GameTipType type;
        const char* opens;  // journal line, empty when nothing opens
    };
    const Case cases[] = {
        {GameTipType::ScienceNormal, "science.Show Normal"},
        {GameTipType::ScienceDiamond, "science.Show Diamond"},
        {GameTipType::Achievement, "achievement.Show 0"},
        {GameTipType::Mission, "mission.Show"},
        {GameTipType::Shop, "shop.Show"},
        {GameTipType::LuckWheel, ""},
        {GameTipType::ProductLineUpgrade, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GameTipTypeName(c.type)));
        // All cases share one scene, so the lines of the previous case have to go before the whole
        // journal is compared.
        journal.clear();
        // Hands the tip straight to the panel, so neither the cycle nor its random start matters
        // here.
        panel->Show(GameTipData(c.type));
        EXPECT_EQ(TextAt(kBg + "Content"),
                  Localization::Text("tip_" + std::string(GameTipTypeName(c.type))));
        ASSERT_TRUE(Press(kBg + "GoBtn"));
        EXPECT_FALSE(panel->IsShow());
        if (*c.opens) {
            // Compares the whole journal, not just a count, so a go button that opened a second
            // screen as well would fail.
            EXPECT_EQ(journal, std::vector<std::string>{c.opens});
        } else {
            EXPECT_TRUE(journal.empty());
        }
        const bool wheelOpen = Active("LuckWheelPanel/Root");
        EXPECT_EQ(wheelOpen, c.type == GameTipType::LuckWheel);
        // Hidden again by hand: the product line case comes right after the wheel's and would
        // otherwise find the wheel still open.
        if (wheelOpen) Object("LuckWheelPanel/Root")->SetActive(false);
    }
}

TEST_F(GameTipTest, TheAchievementTipOpensTheFarmOnScreen) {
    // The number in the journal follows the farm on screen: the duck tab gives 1, while the cases
    // above, which never change the tab, give 0.
    As<FactoryPanel>(game->factoryPanel)->OnTab(FactoryType::Duck);
    panel->Show(GameTipData(GameTipType::Achievement));
    ASSERT_TRUE(Press(kBg + "GoBtn"));
    EXPECT_EQ(JournalCount("achievement.Show 1"), 1);
}

}  // namespace
}  // namespace zorbel::testing
