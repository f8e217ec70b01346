// The main scene as the program builds it: what it holds, how the screens are stacked and
// wired to the controller, and that the main screen's layout fits the reference screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/FactoryPanel.h"
#include "economy/GameManager.h"
#include "economy/ScienceManager.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "progression/MainPanel.h"
#include "progression/NewsPanel.h"
#include "progression/TipPanel.h"
#include "scenes/MainPanelBuilder.h"
#include "scenes/MainScene.h"
#include "support/PlatformFixture.h"
#include "ui/Localization.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIManager.h"

namespace zorbel::testing {
namespace {

using engine::GameObject;
using engine::Rect;

// Loads the main scene headless once per test and checks it through the object tree: the
// controller's links, the order of the panels under the canvas, and world rectangles compared with
// each other. SetUp fills the store, builds the world and steps it until the layout is done; the
// tests then look objects up by their path below UIRootCanvas with At and RectOf. Inside and
// Overlap do the geometry, in units of the 750 x 1334 reference screen that these two constants
// repeat. Renaming or moving an object in the scene breaks the paths used here.
constexpr float kWidth = 750;
constexpr float kHeight = 1334;

class MainSceneTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // Stored before the scene is loaded, since the first test expects the shop label to be in
        // English from the start.
        store.SetString("systemLanguage", "English");
        // Past the tutorial: every menu button shown, no overlay.
        store.SetInt("guideIndex", 21);
        world = std::make_unique<engine::World>();
        world->RegisterScene("Main", BuildMainScene);
        ASSERT_TRUE(world->LoadScene("Main"));
        world->Step(0.0f);
        world->Step(0.1f);  // grids and canvases laid out
        canvas = world->Find("UIRootCanvas");
        ASSERT_NE(canvas, nullptr);
        game = world->FindObjectOfType<GameManager>();
        ASSERT_NE(game, nullptr);
    }
    // The world goes before the platform fixture, so its objects are destroyed while what the base
    // class set up is still there. The raw pointers canvas and game dangle from here on.
    void TearDown() override {
        world.reset();
        PlatformFixture::TearDown();
    }

    // A wrong path is recorded as a failure naming the path, but the test goes on, so callers may
    // receive null.
    GameObject* At(const std::string& path) const {
        GameObject* o = canvas->FindChild(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Falls back to a default rectangle when the object or its RectTransform is missing; a wrong
    // path has already been reported by At.
    Rect RectOf(const std::string& path) const {
        GameObject* o = At(path);
        return o && o->rectTransform() ? o->rectTransform()->WorldRect() : Rect{};
    }
    // Allows half a unit on every side for rounding in the layout: against an outer right edge of
    // 750, an inner edge at 750.4 passes and one at 750.6 fails.
    static bool Inside(const Rect& inner, const Rect& outer) {
        constexpr float e = 0.5f;
        return inner.x >= outer.x - e && inner.y >= outer.y - e &&
               inner.x + inner.width <= outer.x + outer.width + e &&
               inner.y + inner.height <= outer.y + outer.height + e;
    }
    // Strict comparisons, so rectangles that merely touch do not overlap: one ending at x = 100
    // and another starting there are accepted.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }

    std::unique_ptr<engine::World> world;
    GameObject* canvas = nullptr;
    GameManager* game = nullptr;
};

TEST_F(MainSceneTest, HoldsTheServicesTheControllerAndItsScreens) {
    for (const char* root : {"Localization", "SoundManager", "ScienceManager", "GameManager"}) {
        EXPECT_NE(world->Find(root), nullptr) << root;
    }
    UIManager* ui = UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->rootLayer.Get(), canvas);
    ASSERT_TRUE(ui->rootScaler);
    EXPECT_EQ(ui->rootScaler->referenceResolution(), (engine::Vector2{750, 1334}));

    // Comparing pointers proves that the controller is linked to the very component under the
    // canvas, not just to one of the same type.
    EXPECT_EQ(game->mainPnael.Get(), At("MainPanel")->GetComponent<MainPanel>());
    EXPECT_EQ(game->factoryPanel.Get(), At("FactoryPanel")->GetComponent<FactoryPanel>());
    EXPECT_TRUE(At("FactoryPanel")->GetComponent<FactoryPanel>()->IsShow());
    EXPECT_EQ(game->newsPanel.Get(), At("NewsPanel")->GetComponent<NewsPanel>());
    EXPECT_EQ(game->tipPanel.Get(), At("TipPanel")->GetComponent<TipPanel>());
    EXPECT_NE(game->colorGreen, game->colorGray);

    // The controller started: the wallet is loaded and the main screen is up.
    ASSERT_TRUE(game->playerData);
    EXPECT_TRUE(At("MainPanel")->GetComponent<MainPanel>()->IsShow());
    EXPECT_EQ(At("MainPanel/Root/TopBar/MoneyBtn/Text")->GetComponent<engine::Text>()->text(),
              "0.00");
    EXPECT_EQ(Localization::Instance()->curLanguage, Language::English);
    EXPECT_EQ(
        At("MainPanel/Root/TopBar/Menu/ShopBtn/Label/Text")->GetComponent<engine::Text>()->text(),
        "Shop");
}

TEST_F(MainSceneTest, ScreensAreStackedMainScreenOverTheFarmAndTipsOnTop) {
    // Child order under the canvas is the stacking order: a later child lies over an earlier one.
    std::vector<std::string> order;
    for (size_t i = 0; i < canvas->childCount(); ++i) order.push_back(canvas->child(i)->name());
    auto pos = [&](const std::string& name) {
        for (size_t i = 0; i < order.size(); ++i) {
            if (order[i] == name) return static_cast<int>(i);
        }
        return -1;
    };
    // Checking the first panel for presence is enough: a missing name gives -1, which fails the
    // next comparison, because each position has to be greater than the one before it.
    ASSERT_GE(pos("FactoryPanel"), 0);
    EXPECT_LT(pos("FactoryPanel"), pos("MainPanel"));
    EXPECT_LT(pos("MainPanel"), pos("NewsPanel"));
    EXPECT_LT(pos("NewsPanel"), pos("TipPanel"));

    // The framework's panels come from their prefabs, above everything built here.
    auto* box = UIManager::Instance()->GetPanel<MessageBoxUI>("MessageBoxUI");
    ASSERT_NE(box, nullptr);
    // The child count is read after GetPanel, so a box created by that call is already included
    // and has to be the last child.
    EXPECT_EQ(box->gameObject()->GetSiblingIndex(), static_cast<int>(canvas->childCount()) - 1);
}

TEST_F(MainSceneTest, TheMainScreenKeepsToTheTopBandAndTheEdges) {
    const Rect screen{0, 0, kWidth, kHeight};
    // World y grows upwards from the bottom edge, so the top band starts at kHeight -
    // TopBandHeight and a smaller y means lower on the screen.
    const Rect band{0, kHeight - MainPanelLayout::TopBandHeight, kWidth,
                    MainPanelLayout::TopBandHeight};
    const std::vector<std::string> top = {"TopBar/MoneyBtn",        "TopBar/DiamondBtn",
                                          "TopBar/SettingBtn",      "TopBar/Menu/ShopBtn",
                                          "TopBar/Menu/ScienceBtn", "TopBar/Menu/AchievementBtn",
                                          "TopBar/Menu/MissionBtn", "TopBar/Menu/LuckWheelBtn"};
    for (const auto& path : top) {
        EXPECT_TRUE(Inside(RectOf("MainPanel/Root/" + path), band)) << path;
        // Menu buttons carry a label as a child, whose rectangle may reach beyond the button, so
        // it is checked separately.
        if (path.find("Menu/") != std::string::npos) {
            EXPECT_TRUE(Inside(RectOf("MainPanel/Root/" + path + "/Label"), band)) << path;
        }
    }
    for (size_t i = 0; i < top.size(); ++i) {
        // Starting at i + 1 compares each pair once and no button with itself: 28 pairs for the
        // eight names.
        for (size_t j = i + 1; j < top.size(); ++j) {
            EXPECT_FALSE(
                Overlap(RectOf("MainPanel/Root/" + top[i]), RectOf("MainPanel/Root/" + top[j])))
                << top[i] << " / " << top[j];
        }
    }
    // Chips and side buttons hang from the right and left edges below the band.
    for (const char* path : {"Boosts", "SideButtons"}) {
        const Rect r = RectOf(std::string("MainPanel/Root/") + path);
        EXPECT_TRUE(Inside(r, screen)) << path;
        EXPECT_LE(r.y + r.height, band.y) << path;
    }
    // Nothing of the main screen covers the farm screen's own parts: its tabs and farm box
    // below the band, its rows in the middle column.
    const float margin = FactoryPanel::kCellWidthMargin / 2;
    // Half of kCellWidthMargin is left free on either side. A total margin of 200, for example,
    // would give a column from x = 100 to x = 650, ending at the lower edge of the band.
    const Rect column{margin, 0, kWidth - 2 * margin, band.y};
    for (const char* farm :
         {"Tabs/ChickenTab", "Tabs/DuckTab", "Tabs/GooseTab", "Info", "GetBtn"}) {
        const Rect farmRect = RectOf(std::string("FactoryPanel/Root/") + farm);
        EXPECT_TRUE(Inside(farmRect, column)) << farm;
        for (const auto& path : top) {
            EXPECT_FALSE(Overlap(RectOf("MainPanel/Root/" + path), farmRect))
                << path << " / " << farm;
        }
    }
    for (const char* edge : {"Boosts", "SideButtons"}) {
        // Together with the check against the screen above, this confines both strips to the side
        // margins; touching the column is allowed.
        EXPECT_FALSE(Overlap(RectOf(std::string("MainPanel/Root/") + edge), column)) << edge;
    }
    // Staying clear of the column does not tell which margin a strip is in, so the sides are
    // checked here: boosts right, side buttons left.
    EXPECT_GT(RectOf("MainPanel/Root/Boosts").x, kWidth / 2);
    EXPECT_LT(RectOf("MainPanel/Root/SideButtons").x + RectOf("MainPanel/Root/SideButtons").width,
              kWidth / 2);
}

TEST_F(MainSceneTest, LongBalancesAndCountdownsFitTheirBoxes) {
    // The headless glyph stand-in is fontSize / 2 per Latin character, a fair upper bound
    // for digits of the real font.
    const struct {
        const char* path;
        const char* text;
    } cases[] = {{"MainPanel/Root/TopBar/MoneyBtn/Text", "999.99zz"},
                 {"MainPanel/Root/TopBar/DiamondBtn/Text", "9999999"},
                 {"MainPanel/Root/Boosts/Speed2/Time", "99:59:59"}};
    for (const auto& c : cases) {
        GameObject* o = At(c.path);
        auto* text = o->GetComponent<engine::Text>();
        // Eight characters such as 999.99zz at font size 30 need 8 * 30 / 2 = 120 units of width.
        // The sample is only counted, never put into the Text component.
        const float needed = static_cast<float>(std::string(c.text).size()) * text->fontSize / 2.0f;
        EXPECT_LE(needed, o->rectTransform()->size().x) << c.path;
        EXPECT_LE(static_cast<float>(text->fontSize), o->rectTransform()->size().y) << c.path;
    }
}

TEST_F(MainSceneTest, AFloatingTipStaysOnScreenWhileItRises) {
    auto* tips = At("TipPanel")->GetComponent<TipPanel>();
    tips->ShowTip("+100");
    // Relies on the new tip being the last child of TipPanel, so it is fetched right after
    // ShowTip, before anything else can be added.
    GameObject* tip =
        canvas->FindChild("TipPanel")->child(canvas->FindChild("TipPanel")->childCount() - 1);
    world->Step(0.3f);
    // The rectangle is read once, 1.29 seconds after the tip was shown. The tip must still exist
    // then, since the pointer is held across both steps.
    world->Step(0.99f);
    const Rect r = tip->rectTransform()->WorldRect();
    EXPECT_TRUE(Inside(r, Rect{0, 0, kWidth, kHeight - MainPanelLayout::TopBandHeight}));
}

}  // namespace
}  // namespace zorbel::testing
