// What the farm screen tells the player beyond its numbers: why a press was refused, which
// prices can be paid, when there is nothing to collect, a line at the top level, and rows
// that start fresh after a level-up.
#include <gmock/gmock.h>

#include "FactoryPanelFixture.h"
#include "ui/Flourish.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"

namespace zorbel::testing {
namespace {

// Perceived brightness of a tint, 0..1.
float Luma(engine::Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

class FactoryPanelFeedbackTest : public FactoryPanelTest {
protected:
    // Frames of a tenth of a second until the countdown has stored `value` (at most 2 s).
    void UntilStored(const char* key, int value) {
        for (int i = 0; i < 20 && store.GetInt(key, -99) != value; ++i) world->Step(0.1f);
        ASSERT_EQ(store.GetInt(key, -99), value) << key;
    }
    // The text of the floating tip on screen, empty when none shows.
    std::string ShownTip() const {
        auto* tip = world->FindObjectOfType<MessageTipUI>();
        if (!tip || !tip->IsShow() || !tip->content) return {};
        return tip->content->text();
    }
    engine::Button* ButtonAt(const std::string& path) const {
        GameObject* object = Find(path);
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }
};

// ----- refusals -----------------------------------------------------------------------------

TEST_F(FactoryPanelFeedbackTest, ARefusedPaymentSaysWhatWasMissing) {
    struct Case {
        const char* name;
        const char* language;
        std::function<void()> setUp;
        std::string press;
        const char* tip;
    };
    const Case cases[] = {
        {"buy a line", "English", [this] { BuyLines(0, 1); }, Row(1) + "/Lock/OpenBtn",
         "Not enough coins"},
        {"upgrade a line", "Chinese", [this] { BuyLines(0, 1); }, Row(0) + "/Open/UpgradeBtn",
         "金币不足"},
        {"expand the farm", "ChineseTraditional", [this] { BuyLines(0, 5); },
         std::string(kUpgradeItem) + "/Start/UpgradeBtn", "金幣不足"},
        {"build the duck farm", "English",
         [this] {
             store.SetInt("maxFactoryIndex", 1);
             store.SetInt("factory1index", 1);
         },
         std::string(kOpenItem) + "/Start/OpenBtn", "Not enough coins"},
        {"skip a timer with diamonds", "English",
         [this] {
             BuyLines(0, 5);
             store.SetInt("f0cdIng", 1);
             store.SetString("f0cdTime", std::to_string(clock.Seconds() + 300));
             store.SetInt("diamondCount", 24);
         },
         std::string(kUpgradeItem) + "/Ing/DiamondBtn", "Not enough diamonds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.Clear();
        store.SetString("systemLanguage", c.language);
        c.setUp();
        Restart();
        EXPECT_EQ(ShownTip(), "");
        ClearSounds();
        Click(c.press);
        EXPECT_EQ(Sounds(), std::vector<std::string>{"Error"});
        EXPECT_EQ(ShownTip(), c.tip);
        // It goes by itself, and the next refusal raises it again.
        Run(2.0f);
        EXPECT_EQ(ShownTip(), "");
    }
}

TEST_F(FactoryPanelFeedbackTest, APaidPurchaseRaisesNoTip) {
    Boot();
    Click(Row(0) + "/Lock/OpenBtn");
    EXPECT_EQ(ShownTip(), "");
}

// ----- colours that read --------------------------------------------------------------------

TEST_F(FactoryPanelFeedbackTest, BuyingAndUpgradingFollowOneRuleAndAffordableIsBrighter) {
    BuyLines(0, 1);
    Boot();
    const std::string buy = Row(1) + "/Lock/OpenBtn";
    const std::string upgrade = Row(0) + "/Open/UpgradeBtn";
    // Too poor for both (the upgrade costs 120, line 1 costs 8K).
    EXPECT_EQ(TintOf(buy), TintOf(upgrade));
    const engine::Color poor = TintOf(buy);

    game->AddMoney(BigAmount(10000.0));
    panel->UpdateItemList();
    EXPECT_EQ(TintOf(buy), TintOf(upgrade));
    const engine::Color rich = TintOf(buy);
    EXPECT_EQ(rich, game->colorGreen);
    EXPECT_EQ(poor, game->colorGray);
    EXPECT_GT(Luma(rich), 1.25f * Luma(poor));
}

TEST_F(FactoryPanelFeedbackTest, CollectIsGreyedWhileThereIsNothingToCollect) {
    Boot();
    const std::string collect = "Root/GetBtn";
    auto greyed = [&] {
        return Find(collect)->GetComponent<engine::Image>()->material ==
                   engine::MaterialKind::Grey &&
               !ButtonAt(collect)->interactable;
    };
    EXPECT_EQ(TextOf("Root/Info/Money"), "0.00");
    EXPECT_TRUE(greyed());
    // A press on it does nothing: no burst, no sound.
    ClearSounds();
    Click(collect);
    EXPECT_TRUE(fly->bursts.empty());
    EXPECT_TRUE(Sounds().empty());

    Click(Row(0) + "/Lock/OpenBtn");
    Run(1.5f);
    EXPECT_NE(TextOf("Root/Info/Money"), "0.00");
    EXPECT_FALSE(greyed());
    Click(collect);
    EXPECT_EQ(fly->bursts.size(), 1u);
    EXPECT_TRUE(greyed());
}

TEST_F(FactoryPanelFeedbackTest, MaxLevelReplacesThePriceWithAFinishedButton) {
    store.SetInt(UConst::Key(UConst::Key_UnitLevel, 0, 0), 25);
    BuyLines(1, 1);
    store.SetInt("maxFactoryIndex", 1);
    store.SetInt("factory1index", 1);
    store.SetInt("f1isOpen", 1);
    store.SetString("money", "1.00T");
    Boot();
    panel->OnTab(FT::Chicken);
    const std::string button = Row(0) + "/Open/UpgradeBtn";
    UnitItem* row = panel->GetUnitItem(0);
    EXPECT_EQ(TextOf(button + "/Text"), "Max Level");
    EXPECT_FALSE(Active(button + "/Coin"));
    EXPECT_FALSE(Active(button + "/Tip"));
    EXPECT_EQ(TintOf(button), row->colorMax);
    EXPECT_FALSE(ButtonAt(button)->interactable);
    auto* label = Find(button + "/Text")->GetComponent<engine::Text>();
    EXPECT_EQ(label->color, row->maxTextColor);
    EXPECT_FLOAT_EQ(label->rectTransform()->anchoredPosition.x, 0.0f);

    // The same row showing a line below the top level looks like a price again.
    Click("Root/Tabs/DuckTab");
    EXPECT_NE(TextOf(button + "/Text"), "Max Level");
    EXPECT_TRUE(Active(button + "/Coin"));
    EXPECT_TRUE(ButtonAt(button)->interactable);
    EXPECT_THAT(TintOf(button), ::testing::AnyOf(row->colorNormal, row->colorDis));
    EXPECT_EQ(label->color, row->upgradeTextColor);
    EXPECT_FLOAT_EQ(label->rectTransform()->anchoredPosition.x, row->upgradeTextX);
}

// ----- rows after a level-up ------------------------------------------------------------------

TEST_F(FactoryPanelFeedbackTest, AfterALevelUpEveryRowShowsAFreshLineAtOnce) {
    BuyLines(0, 10);
    store.SetInt("f0umax", 10);
    store.SetInt("maxFactoryIndex", 1);
    store.SetInt("factory1index", 1);
    store.SetInt("f0u0e", 7);
    store.SetInt("f0cdIng", 1);
    store.SetString("f0cdTime", std::to_string(clock.Seconds() + 600));
    Boot();
    panel->OnTab(FT::Chicken);
    Run(1.0f);  // the egg cycles are under way
    ASSERT_EQ(TextOf(Row(0) + "/EggCount"), "7");
    ASSERT_TRUE(panel->GetUnitItem(0)->EggTween());

    // The level-up timer ends.
    clock.AdvanceSeconds(600);
    Run(1.0f);
    ASSERT_EQ(store.GetInt("factory0index", 0), 3);
    // Line 0 of the new level is offered for nothing, with no eggs and no countdown.
    EXPECT_TRUE(Active(Row(0) + "/Lock"));
    EXPECT_FALSE(Active(Row(0) + "/EggCount"));
    EXPECT_FLOAT_EQ(EggCD(0)->fillAmount(), 1.0f);
    EXPECT_FALSE(panel->GetUnitItem(0)->EggTween());
    Run(3.0f);
    EXPECT_FLOAT_EQ(EggCD(0)->fillAmount(), 1.0f);

    // Bought again, it starts its own cycle from nothing.
    Click(Row(0) + "/Lock/OpenBtn");
    EXPECT_EQ(TextOf(Row(0) + "/EggCount"), "0");
    EXPECT_TRUE(panel->GetUnitItem(0)->EggTween()->IsPlaying());
}

// ----- the level-up says what it does, and celebrations -------------------------------------

class LevelUpTest : public FactoryPanelFeedbackTest {
protected:
    // Ten chicken lines bought, the level-up offered, coins for it.
    void BootReady(const char* language, const char* money) {
        store.Clear();
        store.SetString("systemLanguage", language);
        BuyLines(0, 10);
        store.SetInt("f0umax", 10);
        store.SetInt("maxFactoryIndex", 1);
        store.SetInt("factory1index", 1);
        store.SetString("money", money);
        Restart();
        panel->OnTab(FT::Chicken);
        ScrollToEnd();
    }
    MessageBoxUI* Box() const { return world->FindObjectOfType<MessageBoxUI>(); }
    // Presses a button of the box a frame after it opened, as a player would.
    void Answer(bool yes) {
        world->Step(0.0f);
        ASSERT_TRUE(Box());
        engine::Button* button = yes ? Box()->okButton.Get() : Box()->cancelButton.Get();
        ASSERT_TRUE(world->pointerDispatcher().ClickObject(button->gameObject()));
    }
    bool BoxShown() const { return Box() && Box()->IsShow(); }
    int Pieces() const {
        int n = 0;
        std::function<void(const GameObject&)> count = [&](const GameObject& o) {
            n += o.name() == Flourish::kPieceName && o.activeInHierarchy();
            for (size_t i = 0; i < o.childCount(); ++i) count(*o.child(i));
        };
        count(*panelObject);
        return n;
    }
    const std::string kOffer = std::string(kUpgradeItem) + "/Start/UpgradeBtn";
};

TEST_F(LevelUpTest, ItAsksBeforeThePlayerPaysInEachLanguage) {
    struct Case {
        const char* language;
        const char* question;
    };
    const Case cases[] = {
        {"English",
         "Level the farm up to level 1? Every line is emptied and must be bought again, but "
         "everything earns 10^30 times more."},
        {"Chinese", "确定把农场升到1级吗？所有生产线都会清空，需要重新购买，但收益提高10^30倍。"},
        {"ChineseTraditional",
         "確定把農場升到1級嗎？所有生產線都會清空，需要重新購買，但收益提高10^30倍。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        BootReady(c.language, "10.00g");
        Click(kOffer);
        ASSERT_TRUE(BoxShown());
        EXPECT_EQ(Box()->contentText->text(), c.question);
        EXPECT_TRUE(Box()->cancelButton->gameObject()->activeSelf());
        // Nothing is paid or started while it asks.
        EXPECT_EQ(store.GetString("money", ""), "10.00g");
        EXPECT_EQ(store.GetInt("f0cdIng", -1), -1);

        // No: nothing happens.
        Answer(false);
        EXPECT_FALSE(BoxShown());
        EXPECT_EQ(store.GetString("money", ""), "10.00g");
        EXPECT_EQ(store.GetInt("f0cdIng", -1), -1);

        // Yes: paid, and the timer runs.
        Click(kOffer);
        ClearSounds();
        Answer(true);
        EXPECT_EQ(Sounds(), std::vector<std::string>{"UseMoney"});
        EXPECT_EQ(store.GetInt("f0cdIng", -1), 1);
        EXPECT_EQ(store.GetString("money", ""), "3.79g");  // 10.00g less 6.21g
    }
}

TEST_F(LevelUpTest, TooFewCoinsIsRefusedWithoutAsking) {
    BootReady("English", "1.00g");
    ClearSounds();
    Click(kOffer);
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Error"});
    EXPECT_EQ(ShownTip(), "Not enough coins");
}

TEST_F(LevelUpTest, TheNewLevelIsCelebratedAndShown) {
    BootReady("English", "10.00g");
    store.SetInt("diamondCount", 25);
    game->AddDiamond(0);
    Click(kOffer);
    Answer(true);
    EXPECT_EQ(Pieces(), 0);
    ClearSounds();
    clock.AdvanceSeconds(600);
    UntilStored("factory0index", 3);
    EXPECT_EQ(ShownTip(), "Farm level 1!");
    EXPECT_EQ(TextOf("Root/Tabs/ChickenTab/LevelBadge/Text"), "1");
    EXPECT_THAT(Sounds(), ::testing::Contains("Updrage"));
    EXPECT_GT(Pieces(), 0);
    // The card swells and settles back.
    world->Step(0.05f);
    EXPECT_GT(Find("Root/Info")->localScale().x, 1.0f);
    Run(1.2f);
    EXPECT_EQ(Pieces(), 0);
    EXPECT_FLOAT_EQ(Find("Root/Info")->localScale().x, 1.0f);
}

TEST_F(FactoryPanelFeedbackTest, ABoughtLinePopsWithSparklesAndTheFarmsGrowthWithConfetti) {
    BuyLines(0, 4);
    store.SetString("money", "1.00B");
    Boot();
    Click(Row(4) + "/Lock/OpenBtn");
    GameObject* row = Find(Row(4));
    world->Step(0.05f);
    EXPECT_GT(row->localScale().x, 1.0f);
    auto pieces = [&] {
        int n = 0;
        GameObject* layer = Find("Root/Effects");
        for (size_t i = 0; i < layer->childCount(); ++i) {
            n += layer->child(i)->name() == Flourish::kPieceName;
        }
        return n;
    };
    EXPECT_EQ(pieces(), Flourish::kSparkles);
    Run(1.0f);
    EXPECT_EQ(pieces(), 0);
    EXPECT_FLOAT_EQ(row->localScale().x, 1.0f);

    // Expanded when its timer ends.
    Click(std::string(kUpgradeItem) + "/Start/UpgradeBtn");
    ClearSounds();
    clock.AdvanceSeconds(300);
    UntilStored("f0umax", 10);
    EXPECT_EQ(pieces(), Flourish::kConfetti);
    EXPECT_THAT(Sounds(), ::testing::Contains("Updrage"));
}

}  // namespace
}  // namespace zorbel::testing
