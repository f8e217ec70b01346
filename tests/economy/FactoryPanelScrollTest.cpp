// The farm screen's list scrolls wherever the player touches it: on a row, on a button, in
// the gap between two rows; by dragging and by the wheel, down to the last row.
#include "FactoryPanelFixture.h"
#include "platform/engine/RectTransform.h"

namespace zorbel::testing {
namespace {

class FactoryPanelScrollTest : public FactoryPanelTest {
protected:
    // Ten lines bought on a ten-slot chicken farm: the rows and the level-up item.
    void BootFullFarm() {
        BuyLines(0, 10);
        store.SetInt("f0umax", 10);
        store.SetInt("maxFactoryIndex", 1);
        store.SetInt("factory1index", 1);
        Boot();
        panel->OnTab(FT::Chicken);
        world->Step(0.0f);
        world->Step(0.0f);
    }
    engine::Rect WorldRectOf(const std::string& path) const {
        return Find(path)->rectTransform()->WorldRect();
    }
    float ContentY() const {
        return Find("Root/List/Viewport/Content")->rectTransform()->anchoredPosition.y;
    }
    // Whether the object lies wholly inside the list's visible part.
    bool FullyShown(const std::string& path) const {
        const engine::Rect view = WorldRectOf("Root/List/Viewport");
        const engine::Rect r = WorldRectOf(path);
        return r.y >= view.y - 0.5f && r.y + r.height <= view.y + view.height + 0.5f;
    }
    // A point in the gap between rows `i` and `i` + 1.
    engine::Vector2 Gap(int i = 0) const {
        const engine::Rect upper = WorldRectOf(Row(i));
        const engine::Rect lower = WorldRectOf(Row(i + 1));
        return {upper.Center().x, (upper.y + lower.y + lower.height) / 2};
    }
    void DragBy(engine::Vector2 from, float up) {
        auto& input = world->pointerDispatcher();
        input.PointerDown(from);
        for (int i = 1; i <= 10; ++i) input.PointerMove({from.x, from.y + up * i / 10});
        input.PointerUp({from.x, from.y + up});
        world->Step(0.0f);
    }
};

TEST_F(FactoryPanelScrollTest, APressInTheGapBetweenRowsScrollsTheList) {
    BootFullFarm();
    const engine::Vector2 gap = Gap();
    // The gap really is between the rows, not on either.
    ASSERT_FALSE(WorldRectOf(Row(0)).Contains(gap));
    ASSERT_FALSE(WorldRectOf(Row(1)).Contains(gap));
    GameObject* hit = world->pointerDispatcher().Raycast(gap);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(Find("Root/List")));

    const float top = ContentY();
    DragBy(gap, 200);
    EXPECT_NEAR(ContentY() - top, 200, 0.5f);

    // The wheel, in a gap still on screen.
    ASSERT_TRUE(FullyShown(Row(4)));
    world->pointerDispatcher().Scroll(Gap(3), {0, 2});
    world->Step(0.0f);
    EXPECT_NEAR(ContentY() - top, 200 - 2 * 30, 0.5f);
}

TEST_F(FactoryPanelScrollTest, TheLastRowIsReachedByTheWheelAndByDragging) {
    struct Case {
        const char* name;
        std::function<void()> scroll;
    };
    const Case cases[] = {
        {"wheel",
         [this] {
             for (int i = 0; i < 20; ++i) {
                 world->pointerDispatcher().Scroll(WorldRectOf("Root/List/Viewport").Center(),
                                                   {0, -3});
             }
         }},
        {"drag on the rows' buttons",
         [this] {
             // From low in the list, in the column of the price buttons, upwards.
             const engine::Rect view = WorldRectOf("Root/List/Viewport");
             const float x = WorldRectOf(Row(0) + "/Open/UpgradeBtn").Center().x;
             for (int i = 0; i < 6; ++i) DragBy({x, view.y + 60}, 300);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.Clear();
        BootFullFarm();
        ASSERT_FALSE(FullyShown(Row(9)));
        c.scroll();
        world->Step(0.0f);
        EXPECT_TRUE(FullyShown(Row(9)));
        EXPECT_TRUE(FullyShown(kUpgradeItem));
        // No press on the way became a purchase.
        EXPECT_EQ(store.GetInt("f0u0", 0), 1);
        // What is shown at the end can be pressed.
        GameObject* button = Find(Row(9) + "/Open/UpgradeBtn");
        GameObject* hit =
            world->pointerDispatcher().Raycast(WorldRectOf(Row(9) + "/Open/UpgradeBtn").Center());
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->IsChildOf(button));
    }
}

}  // namespace
}  // namespace zorbel::testing
