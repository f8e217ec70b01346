// The research screen in the real main scene, opened and used through its buttons as a
// player would: both tabs, prices and affordability, buying with coins and diamonds,
// the highest levels, and the farm's output following a purchase.
#include <gtest/gtest.h>

#include <string>

#include "economy/FactoryData.h"
#include "economy/ScienceData.h"
#include "economy/ScienceItem.h"
#include "economy/ScienceManager.h"
#include "economy/SciencePanel.h"
#include "platform/engine/Image.h"
#include "progression/MainSceneFixture.h"
#include "scenes/SciencePanelBuilder.h"
#include "support/ActionCommits.h"

namespace zorbel::testing {
namespace {

const char* const kOpen = "MainPanel/Root/TopBar/Menu/ScienceBtn";
const char* const kFarmSpeed = "FactoryPanel/Root/Info/Speed";

// The screen is reached by hierarchy path, so a renamed or moved object below Bg makes the lookups
// here fail even when the research logic still works.
std::string Bg(const std::string& rest) {
    return "SciencePanel/Root/Bg/" + rest;
}
// Rows are named Item0, Item1 and so on. With no rest the path is the row itself, without a
// trailing slash, which is what the layout checks measure; Row(2, "Level") gives
// "SciencePanel/Root/Bg/List/Viewport/Content/Item2/Level".
std::string Row(int i, const std::string& rest = "") {
    return Bg("List/Viewport/Content/Item" + std::to_string(i)) + (rest.empty() ? "" : "/" + rest);
}

class SciencePanelTest : public MainSceneFixture {
protected:
    // Seeds the store before the scene exists. Each test adds its own keys next and calls Boot
    // last, so the game starts from the finished save.
    void SetUp() override {
        MainSceneFixture::SetUp();
        store.SetString("systemLanguage", "English");
        store.SetInt("f0u0", 1);  // one bought line: 5.60 coins a second
    }
    // Opens the screen with its real button and keeps the panel for the checks. It returns void
    // because the ASSERT macros can only be used in such functions.
    void Open() {
        ASSERT_TRUE(Press(kOpen));
        panel = world->FindObjectOfType<SciencePanel>(true);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->IsShow());
    }
    // Counts active rows instead of taking the size of itemList, since surplus rows stay in the
    // list hidden: on the diamond tab the size is 5 but 4 are shown.
    int ShownRows() const {
        int n = 0;
        for (const auto& row : panel->itemList) n += row->gameObject()->activeSelf();
        return n;
    }
    // The colour of the buy button is how a row shows affordability, so tests compare it with the
    // panel's colorEnable and colorDisable.
    engine::Color Tint(int row) const {
        return Object(Row(row, "StudyBtn"))->GetComponent<engine::Image>()->color;
    }
    // The filled part of the level bar, from 0 to 1: a farm item at level 1 of 20 gives 0.05.
    float Fill(int row) const {
        return Object(Row(row, "Bar/Fill"))->GetComponent<engine::Image>()->fillAmount();
    }

    // Null until Open has run, so a test must call Open before it reads the rows or colours.
    SciencePanel* panel = nullptr;
};

TEST_F(SciencePanelTest, OpensOnTheShownFarmsNormalResearchAndSwitchesTabs) {
    store.SetInt("maxFactoryIndex", 1);
    store.SetInt("factory1index", 1);
    Boot();
    // The farm is switched before the screen opens: the Duck items expected below show that the
    // panel follows the farm on display and not simply the first one.
    ASSERT_TRUE(Press("FactoryPanel/Root/Tabs/DuckTab"));
    Open();
    EXPECT_EQ(TextAt(Bg("Title")), "Research");
    EXPECT_EQ(TextAt(Bg("NormalTab/Name")), "Farm");
    EXPECT_EQ(ShownRows(), 5);
    ASSERT_EQ(panel->curDataList.size(), 5u);
    for (const ScienceData* item : panel->curDataList)
        EXPECT_EQ(item->factoryType, FactoryType::Duck);
    EXPECT_EQ(TextAt(Row(1, "Name")), "Farmhands");
    EXPECT_TRUE(Active(Bg("Duck")));
    EXPECT_FALSE(Active(Bg("Chicken")));
    EXPECT_TRUE(Active(Bg("NormalTab/Select")));
    EXPECT_FALSE(Active(Bg("DiamondTab/Select")));
    EXPECT_EQ(Object(Bg("Well"))->GetComponent<engine::Image>()->color,
              SciencePanelLayout::NormalTint);

    EXPECT_EQ(TextAt(Bg("Tip")), "Farm research starts over when the farm levels up.");
    // Reads the rectangle anew on each call, so the same lambda can measure a row before and after
    // the tab changes its height.
    const auto rowBottom = [&](int row) {
        const engine::Rect r = Object(Row(row))->rectTransform()->WorldRect();
        return r.y;
    };
    // Measured once and reused for both tabs, as the frame of the list is expected to stay put
    // while the rows inside it change.
    const float listBottom = Object(Bg("List"))->rectTransform()->WorldRect().y;
    const float farmGap = rowBottom(4) - listBottom;

    ASSERT_TRUE(Press(Bg("DiamondTab")));
    world->Step(0.1f);  // the rows take their new height
    EXPECT_EQ(ShownRows(), 4);
    // Its own subtitle, and its four rows fill the list as the farm tab's five do.
    EXPECT_EQ(TextAt(Bg("Tip")), "Diamond research stays through every level-up.");
    // Fewer rows must be taller to fill the same list. The last one may end at most 20 units
    // higher than the fifth farm row did: with a farmGap of 10 the limit would be 30. The next
    // check keeps it from running out below the list.
    EXPECT_LE(rowBottom(3) - listBottom, farmGap + 20);
    EXPECT_GE(rowBottom(3), listBottom);
    EXPECT_EQ(panel->itemList.size(), 5u);  // the fifth row is kept, hidden
    EXPECT_EQ(TextAt(Row(0, "Name")), "Auto Collect Time");
    // The price at level 0 of level plus five diamonds.
    EXPECT_EQ(TextAt(Row(0, "StudyBtn/Diamond/Count")), "5");
    EXPECT_FALSE(Active(Row(0, "StudyBtn/Coin")));
    for (const char* emblem : {"Chicken", "Duck", "Goose"}) EXPECT_FALSE(Active(Bg(emblem)));
    EXPECT_TRUE(Active(Bg("DiamondTab/Select")));
    EXPECT_EQ(Object(Bg("Well"))->GetComponent<engine::Image>()->color,
              SciencePanelLayout::DiamondTint);

    // Closing and opening again starts on the normal tab, with the same rows.
    ASSERT_TRUE(Press(Bg("CloseBtn")));
    EXPECT_FALSE(panel->IsShow());
    Open();
    EXPECT_EQ(panel->curScienceType, ScienceType::Normal);
    EXPECT_EQ(ShownRows(), 5);
    // The rows need a step to get their farm height back before they are measured again.
    world->Step(0.1f);
    EXPECT_FLOAT_EQ(rowBottom(4) - listBottom, farmGap) << "the farm tab's rows as before";
    EXPECT_EQ(panel->itemList.size(), 5u);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Follows one purchase through the save, the row, the other rows and the farm screen. 50K pays the
// 36K for Feed and leaves 14K, too little for the next level at 72K.
TEST_F(SciencePanelTest, BuyingFarmResearchPaysCoinsAndRaisesTheFarmsOutput) {
    store.SetString("money", "50K");
    Boot();
    EXPECT_EQ(TextAt(kFarmSpeed), "Chicken Farm(1/5)\n<size=30>5.60/s</size>");
    Open();
    // Feed (item 2) costs what line 2's upgrade to level 2 costs: 120 x 3 x 100.
    EXPECT_EQ(TextAt(Row(2, "StudyBtn/Coin/Count")), "36K");
    EXPECT_EQ(TextAt(Row(2, "Level")), "Lv.0");
    EXPECT_EQ(Tint(2), panel->colorEnable);
    EXPECT_EQ(Tint(4), panel->colorDisable);  // QualityCentre: 120 x 5 x 10^4 = 6M

    ASSERT_TRUE(Press(Row(2, "StudyBtn")));
    // The default of -1 tells a key that was never written from a saved level 0.
    EXPECT_EQ(store.GetInt("f0s2", -1), 1);
    EXPECT_EQ(store.GetString("money", ""), "14K");
    EXPECT_EQ(TextAt(Row(2, "Level")), "Lv.1");
    EXPECT_EQ(TextAt(Row(2, "Bar/Add")), "+2%");
    EXPECT_FLOAT_EQ(Fill(2), 1.0f / 20);
    EXPECT_EQ(TextAt(Row(2, "StudyBtn/Coin/Count")), "72K");
    // The purchase refreshed every row's button: with 14K left only the first two items
    // (120 and 2.40K) stay affordable.
    EXPECT_EQ(Tint(2), panel->colorDisable);
    // Item 3 costs 120 x 4 x 10^3 = 480K, so it is out of reach before and after the purchase.
    EXPECT_EQ(Tint(3), panel->colorDisable);
    EXPECT_EQ(Tint(1), panel->colorEnable);
    // 5.60 x 1.02 on the farm screen at once.
    EXPECT_EQ(TextAt(kFarmSpeed), "Chicken Farm(1/5)\n<size=30>5.71/s</size>");

    // A refused purchase changes nothing.
    ASSERT_TRUE(Press(Row(2, "StudyBtn")));
    // The press itself succeeds on a button in the disabled colour, so the refusal has to come
    // from the purchase, which compares the price with the money.
    EXPECT_EQ(store.GetInt("f0s2", -1), 1);
    EXPECT_EQ(store.GetString("money", ""), "14K");
}

// Covers both currencies, since each has its own keys: coins with a farm item's level, then
// diamonds with a diamond item's level. The seeded amounts cover one purchase of each, 36K and 5.
TEST_F(SciencePanelTest, EachPurchaseSavesItsPriceAndLevelTogether) {
    store.SetString("money", "50K");
    store.SetInt("diamondCount", 10);
    Boot();
    Open();
    EXPECT_TRUE(SavedWhole(store, [&] { ASSERT_TRUE(Press(Row(2, "StudyBtn"))); }));
    ASSERT_TRUE(Press(Bg("DiamondTab")));
    EXPECT_TRUE(SavedWhole(store, [&] { ASSERT_TRUE(Press(Row(0, "StudyBtn"))); }));
    // Shows that the press inside SavedWhole really bought something, so the check above did not
    // pass on an idle press.
    EXPECT_EQ(store.GetInt("ds0", 0), 1);
}

// Walks the balance along the price: 4 is refused at 5, 4 + 7 = 11 pays 5 and leaves 6, and 6 pays
// the next price of 6 exactly.
TEST_F(SciencePanelTest, DiamondResearchCostsLevelPlusFiveDiamonds) {
    store.SetInt("diamondCount", 4);
    Boot();
    Open();
    ASSERT_TRUE(Press(Bg("DiamondTab")));
    EXPECT_EQ(Tint(0), panel->colorDisable);
    ASSERT_TRUE(Press(Row(0, "StudyBtn")));
    EXPECT_EQ(game->playerData->diamond, 4);
    // Getting the default back means the refused purchase wrote no level at all.
    EXPECT_EQ(store.GetInt("ds0", -1), -1);

    game->AddDiamond(7);
    // The colour is checked on a newly opened panel, so the test does not rely on an open one
    // noticing AddDiamond.
    ASSERT_TRUE(Press(Bg("CloseBtn")));
    Open();
    ASSERT_TRUE(Press(Bg("DiamondTab")));
    EXPECT_EQ(Tint(0), panel->colorEnable);
    ASSERT_TRUE(Press(Row(0, "StudyBtn")));
    EXPECT_EQ(store.GetInt("ds0", -1), 1);
    EXPECT_EQ(store.GetInt("diamondCount", -1), 6);
    EXPECT_EQ(TextAt(Row(0, "Bar/Add")), "+0.5min");
    EXPECT_EQ(TextAt(Row(0, "StudyBtn/Diamond/Count")), "6");
    // In seconds: 300 at level 0 plus the 30 that the row shows as +0.5min.
    EXPECT_EQ(ScienceManager::Instance()->AutoCollectTime(), 330);
    // 6 diamonds left, 6 asked: still affordable; the others cost 5.
    EXPECT_EQ(Tint(0), panel->colorEnable);
    ASSERT_TRUE(Press(Row(0, "StudyBtn")));
    EXPECT_EQ(game->playerData->diamond, 0);
    EXPECT_EQ(Tint(1), panel->colorDisable);
}

// Each tab starts with one item at its limit and one a single level below, 20 for farm items and
// 25 for diamond items. Money and diamonds are plentiful, so only the level can stop a purchase.
TEST_F(SciencePanelTest, TheHighestLevelShowsThePlateInsteadOfTheButton) {
    store.SetInt("f0s1", 20);
    store.SetInt("f0s2", 19);
    store.SetInt("ds2", 25);
    store.SetInt("ds3", 24);
    store.SetString("money", "999T");
    store.SetInt("diamondCount", 999);
    Boot();
    Open();
    EXPECT_TRUE(Active(Row(1, "MaxLevel")));
    EXPECT_FALSE(Active(Row(1, "StudyBtn")));
    EXPECT_FLOAT_EQ(Fill(1), 1.0f);
    EXPECT_FALSE(Active(Row(2, "MaxLevel")));

    // Level 19 -> 20 turns its row into the plate.
    ASSERT_TRUE(Press(Row(2, "StudyBtn")));
    EXPECT_EQ(store.GetInt("f0s2", -1), 20);
    EXPECT_TRUE(Active(Row(2, "MaxLevel")));
    EXPECT_EQ(TextAt(Row(2, "MaxLevel/Text")), "Max Level");

    // A press on a full item (as a stale tap would) buys nothing.
    const BigAmount money = game->playerData->money;
    // The button of a full row is inactive, so the handler is called directly; it must check the
    // level itself and not count on the button being hidden.
    panel->itemList[1]->OnStudyBtnClick();
    EXPECT_EQ(store.GetInt("f0s1", -1), 20);
    EXPECT_EQ(game->playerData->money, money);

    ASSERT_TRUE(Press(Bg("DiamondTab")));
    EXPECT_TRUE(Active(Row(2, "MaxLevel")));
    EXPECT_FALSE(Active(Row(3, "MaxLevel")));
    // Level 24 plus five.
    EXPECT_EQ(TextAt(Row(3, "StudyBtn/Diamond/Count")), "29");
    ASSERT_TRUE(Press(Row(3, "StudyBtn")));
    EXPECT_EQ(store.GetInt("ds3", -1), 25);
    EXPECT_EQ(game->playerData->diamond, 999 - 29);
    EXPECT_TRUE(Active(Row(3, "MaxLevel")));
    panel->itemList[3]->OnStudyBtnClick();
    EXPECT_EQ(store.GetInt("ds3", -1), 25);
    EXPECT_EQ(game->playerData->diamond, 999 - 29);
}

// Gives both kinds of research a level before the farm levels up: the farm item must return to 0
// while the diamond item keeps its 3.
TEST_F(SciencePanelTest, AfterALevelUpTheFarmsItemsStartOverAtTheNewPrices) {
    store.SetInt("f0s1", 7);
    store.SetInt("ds1", 3);
    Boot();
    game->GetFactoryData(FactoryType::Chicken)->FactoryLevelUpFinish();
    Open();
    EXPECT_EQ(TextAt(Row(1, "Level")), "Lv.0");
    // The expected price comes from the game's own formula, so the test compares the row with the
    // rule and not with a copied number.
    EXPECT_EQ(TextAt(Row(1, "StudyBtn/Coin/Count")), GameManager::UpgradeUse(3, 1, 1).ToString());
    ASSERT_TRUE(Press(Bg("DiamondTab")));
    EXPECT_EQ(TextAt(Row(1, "Level")), "Lv.3");
}

// Checks the text per level: 2% for farm items, half a minute for the two times, 3% for coins and
// minus 3% for the research price. Half minutes keep their decimal, as 3 x 0.5 gives 1.5, while
// whole results show none.
TEST_F(SciencePanelTest, BonusesAreWrittenWithoutTrailingZeros) {
    Boot();
    const struct {
        bool normal;
        // Read only when normal is false; the farm cases leave it empty and use Feed.
        DiamondScienceType type;
        int level;
        const char* text;
    } cases[] = {
        {true, {}, 3, "+6%"},
        {true, {}, 5, "+10%"},
        {true, {}, 20, "+40%"},
        {false, DiamondScienceType::AutoCollectTime, 3, "+1.5min"},
        {false, DiamondScienceType::SpeedUpTime, 0, "+0min"},
        {false, DiamondScienceType::SpeedUpTime, 25, "+12.5min"},
        {false, DiamondScienceType::FreeCoin, 10, "+30%"},
        {false, DiamondScienceType::NormalScienceUse, 3, "-9%"},
    };
    for (const auto& c : cases) {
        ScienceData item = c.normal ? ScienceData(FactoryType::Chicken, NormalScienceType::Feed)
                                    : ScienceData(c.type);
        // The level is set on a local item, so no purchase or saved key is needed to reach it.
        item.level = c.level;
        EXPECT_EQ(ScienceItem::AdditionText(item), c.text) << c.level;
    }
}

}  // namespace
}  // namespace zorbel::testing
