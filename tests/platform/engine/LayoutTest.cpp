/*
 * Checks where rectangles, grid cells and canvases end up, in a coordinate system whose origin is
 * the lower left corner and whose y axis points up. The rectangle tests build a parent and a
 * child, set anchors, pivot and size, and compare the resulting world rectangle with hand-computed
 * numbers. The grid tests lay out plain children through SetLayout or a world step, then read the
 * same world rectangles back. The canvas tests cover the draw order of several canvases and the
 * scale factor that turns screen pixels into layout units.
 */
#include "WidgetFixture.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GridLayoutGroup.h"

namespace zorbel::engine::test {
namespace {

class LayoutTest : public WidgetFixture {};

TEST_F(LayoutTest, WorldRectangleFollowsAnchorsPivotAndTheParentsRectangle) {
    GameObject* parent = Box(canvasObject, "Parent", {100, 200, 400, 300}, false);
    // World x and y are the parent's corner plus the anchor point, plus the anchored offset, minus
    // pivot times size. For "pivot right" the anchor is (500, 200), the offset moves the pivot to
    // (495, 205), and a pivot of (1, 0) puts the left edge at 495 - 50 = 445.
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect world;
    };
    // Where the anchors are apart, sizeDelta is added to the distance between them instead of
    // being the size itself. "Stretch with margins" is therefore 400 - 20 = 380 wide and 300 - 40
    // = 260 high, centred in the parent.
    const std::vector<Case> cases = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {250, 325, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {80, 40}, {110, 440, 80, 40}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {110, 220, 380, 260}},
        {"stretch full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 400, 300}},
        {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {100, 440, 400, 60}},
        {"pivot right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50}, {445, 205, 50, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = parent->CreateUIChild(c.name);
        RectTransform* rt = o->rectTransform();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchored;
        rt->sizeDelta = c.sizeDelta;
        ExpectRect(rt->WorldRect(), c.world);
    }
}

TEST_F(LayoutTest, ParentResizeMovesAnchoredChildrenAndScaleAppliesToWorld) {
    GameObject* parent = Box(canvasObject, "Parent", {0, 0, 200, 100}, false);
    GameObject* corner = parent->CreateUIChild("Corner");
    RectTransform* rt = corner->rectTransform();
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    rt->sizeDelta = {20, 10};
    ExpectRect(rt->WorldRect(), {180, 90, 20, 10});
    // Growing the parent leaves its lower left corner at the origin, so its upper right corner
    // moves to (300, 200) and the child follows it with its own size unchanged.
    parent->rectTransform()->sizeDelta = {300, 200};
    ExpectRect(rt->WorldRect(), {280, 190, 20, 10});

    // The scale multiplies both the child's offset from the parent's origin and its size: 280
    // becomes 560 and 20 becomes 40. The point (290, 195) lay inside the unscaled rectangle and
    // must now miss, which shows that the hit test uses the scaled one.
    parent->SetLocalScale({2, 2, 1});
    ExpectRect(rt->WorldRect(), {560, 380, 40, 20});
    EXPECT_TRUE(rt->ContainsWorldPoint({570, 390}));
    EXPECT_FALSE(rt->ContainsWorldPoint({290, 195}));

    // Local position written directly lands in the anchored position.
    corner->SetLocalPosition({0, 0, 0});
    // The local position is measured from the parent's pivot at (0, 0), but the anchored position
    // from the anchor at (300, 200). Putting the child on the parent's origin is therefore an
    // offset of (-300, -200).
    EXPECT_EQ(rt->anchoredPosition, Vector2(-300, -200));
}

TEST_F(LayoutTest, SetSizeAndNativeSizeKeepAnchors) {
    GameObject* parent = Box(canvasObject, "Parent", {0, 0, 200, 100}, false);
    GameObject* o = parent->CreateUIChild("Img");
    RectTransform* rt = o->rectTransform();
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetSize({150, 30});
    EXPECT_EQ(rt->size(), Vector2(150, 30));
    // The anchors span the parent's width of 200, so a width of 150 is stored as 150 - 200 = -50.
    // Vertically both anchors are at 0, so the height is stored as it is.
    EXPECT_EQ(rt->sizeDelta, Vector2(-50, 30));

    auto* img = o->AddComponent<Image>();
    // With no sprite there is no size to take, so the call only logs. Once a sprite is set, its 64
    // by 32 becomes the final size, whatever the anchors contribute.
    img->SetNativeSize();
    EXPECT_TRUE(LoggedError("SetNativeSize needs a picture"));
    img->sprite = Picture{"UI/x", "x.png", {64, 32}};
    img->SetNativeSize();
    EXPECT_EQ(rt->size(), Vector2(64, 32));
}

class GridTest : public WidgetFixture {
protected:
    // The children exist before the layout component is added, and their index is their cell
    // number. No layout is forced here, so a test can set the grid's fields first and then call
    // SetLayout.
    GridLayoutGroup* MakeGrid(int children, Rect area) {
        gridObject = Box(canvasObject, "Grid", area, false);
        for (int i = 0; i < children; ++i) gridObject->CreateUIChild("Cell" + std::to_string(i));
        return gridObject->AddComponent<GridLayoutGroup>();
    }
    Rect CellRect(int i) { return gridObject->child(i)->rectTransform()->WorldRect(); }
    GameObject* gridObject = nullptr;
};

TEST_F(GridTest, CellsFillRowsFromTheUpperLeftInsideThePadding) {
    GridLayoutGroup* grid = MakeGrid(5, {0, 0, 300, 400});
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    // The first value insets the left edge and the third the top edge. The first cell's top is at
    // 400 - 7 = 393 and its lower edge at 343; the second column starts at 5 + 100 + 10 = 115.
    grid->padding = {5, 0, 7, 0};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->SetLayout();
    // Top edge is y = 400; rows go down by 55.
    ExpectRect(CellRect(0), {5, 343, 100, 50});
    ExpectRect(CellRect(1), {115, 343, 100, 50});
    ExpectRect(CellRect(2), {5, 288, 100, 50});
    ExpectRect(CellRect(4), {5, 233, 100, 50});
}

TEST_F(GridTest, FlexibleColumnsAlignmentInactiveChildrenAndFittedHeight) {
    GridLayoutGroup* grid = MakeGrid(4, {0, 0, 330, 400});
    grid->cellSize = {100, 50};
    grid->spacing = {10, 0};
    gridObject->child(1)->SetActive(false);
    grid->SetLayout();
    // 330 wide fits three cells of 100 with spacing 10; the inactive one is skipped.
    ExpectRect(CellRect(0), {0, 350, 100, 50});
    ExpectRect(CellRect(2), {110, 350, 100, 50});
    // Three cells and two gaps take 3 * 100 + 2 * 10 = 320 of the 330, so the last active child
    // still sits in the first row, in the third column.
    ExpectRect(CellRect(3), {220, 350, 100, 50});

    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = TextAnchor::UpperCenter;
    grid->fitHeight = true;
    // A pivot on the top edge keeps that edge at y = 400 while fitHeight changes the height, so
    // the grid grows downwards. Three active children in one column give 3 * 50 = 150, and
    // centring puts them at (330 - 100) / 2 = 115.
    gridObject->rectTransform()->pivot = {0, 1};
    gridObject->rectTransform()->anchoredPosition = {0, 400};
    grid->SetLayout();
    EXPECT_FLOAT_EQ(gridObject->rectTransform()->size().y, 150);
    ExpectRect(CellRect(0), {115, 350, 100, 50});
    ExpectRect(CellRect(3), {115, 250, 100, 50});

    // Rows added later are placed after the frame.
    gridObject->CreateUIChild("Late");
    // Nothing calls SetLayout for the new child; the step alone must notice it and refit the
    // height to four rows, 200.
    world->Step(0.1f);
    EXPECT_FLOAT_EQ(gridObject->rectTransform()->size().y, 200);
    ExpectRect(CellRect(4), {115, 200, 100, 50});
}

TEST_F(GridTest, BadConstraintIsLoggedAndTreatedAsOne) {
    GridLayoutGroup* grid = MakeGrid(2, {0, 0, 300, 300});
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 0;
    grid->SetLayout();
    EXPECT_TRUE(LoggedError("constraint count 0"));
    // Treated as one column, the second child goes below the first: two rows take the upper 200 of
    // the 300, leaving its lower edge at 100. In a shared row it would be higher.
    EXPECT_NEAR(CellRect(1).y, 100, 1e-3);
}

class ScalerTest : public WidgetFixture {};

// Uses a world of its own rather than the fixture's, because the fixture's canvas would otherwise
// show up in the expected lists.
TEST(CanvasOrderTest, OnlyActiveCanvasesWithNoCanvasAboveAreDrawnInSortingOrder) {
    World world;
    world.SetScreenSize(300, 500);
    auto canvasOn = [&](GameObject* o, int order) {
        Canvas* c = o->AddComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    };
    Canvas* back = canvasOn(world.CreateUIObject("Back"), 0);
    Canvas* top = canvasOn(world.CreateUIObject("Top"), 5);
    Canvas* middle = canvasOn(world.CreateUIObject("Middle"), 2);
    // Inside another canvas: drawn as part of its parent, even when the parent's is off.
    canvasOn(back->gameObject()->CreateUIChild("Nested"), 9);
    Canvas* off = canvasOn(world.CreateUIObject("Off"), 1);
    off->SetEnabled(false);
    canvasOn(off->gameObject()->CreateUIChild("UnderOff"), 1);
    GameObject* hidden = world.CreateUIObject("Hidden");
    canvasOn(hidden, 3);
    hidden->SetActive(false);
    // A canvas below plain objects counts as a root canvas.
    GameObject* holder = world.CreateUIObject("Holder");
    // Has the same sorting order as Middle, so the tie is settled by position in the tree: Middle
    // was created first and is drawn first.
    Canvas* deep = canvasOn(holder->CreateUIChild("A")->CreateUIChild("Deep"), 2);
    EXPECT_EQ(Canvas::InDrawOrder(world), (std::vector<Canvas*>{back, middle, deep, top}));

    // The list is kept between frames: every change of the tree shows in the next one.
    struct Step {
        const char* what;
        std::function<void()> change;
        // A function rather than a ready list, because the pointer in added is null until that
        // step's change has run.
        std::function<std::vector<Canvas*>()> order;
    };
    Canvas* added = nullptr;
    // The steps build on one another: each expected list includes the effects of the changes
    // before it, so they can't be reordered or dropped singly.
    const Step steps[] = {
        {"a canvas switched on", [&] { off->SetEnabled(true); },
         [&] {
             return std::vector<Canvas*>{back, off, middle, deep, top};
         }},
        {"an object shown", [&] { hidden->SetActive(true); },
         [&] {
             return std::vector<Canvas*>{back, off, middle, deep, hidden->GetComponent<Canvas>(),
                                         top};
         }},
        {"a holder hidden", [&] { holder->SetActive(false); },
         [&] {
             return std::vector<Canvas*>{back, off, middle, hidden->GetComponent<Canvas>(), top};
         }},
        {"a canvas added", [&] { added = canvasOn(world.CreateUIObject("Added"), 0); },
         [&] {
             return std::vector<Canvas*>{back, added, off, middle, hidden->GetComponent<Canvas>(),
                                         top};
         }},
        {"a canvas moved into another", [&] { added->gameObject()->SetParent(top->gameObject()); },
         [&] {
             return std::vector<Canvas*>{back, off, middle, hidden->GetComponent<Canvas>(), top};
         }},
        {"a sorting order changed", [&] { top->sortingOrder = -1; },
         [&] {
             return std::vector<Canvas*>{top, back, off, middle, hidden->GetComponent<Canvas>()};
         }},
        {"a canvas destroyed",
         [&] {
             world.Destroy(middle->gameObject());
             // Destruction takes effect at the end of a frame, so this change needs a step before
             // the list is read. The other changes show without one.
             world.Step(0);
         },
         [&] {
             return std::vector<Canvas*>{top, back, off, hidden->GetComponent<Canvas>()};
         }},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(Canvas::InDrawOrder(world), step.order()) << step.what;
    }
}

// The scale is (w / reference w)^(1 - match) * (h / reference h)^match. For 1536x2048 the two
// ratios are 2.048 and about 1.535; a match of 0.5 gives the root of their product, about 1.773.
// When both ratios are 1, the match makes no difference.
TEST_F(ScalerTest, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    struct Case {
        int w, h;
        Vector2 reference;
        float match;
        float scale;
    };
    const std::vector<Case> cases = {
        {1080, 2340, {750, 1334}, 0.0f, 1.44f},                            // width
        {1080, 2340, {750, 1334}, 1.0f, 2340.0f / 1334.0f},                // height
        {1536, 2048, {750, 1334}, 0.5f, std::sqrt(2.048f * 2048 / 1334)},  // geometric mean
        {750, 1334, {750, 1334}, 0.3f, 1.0f},
        {1920, 1080, {1334, 750}, 1.0f, 1.44f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        world->SetScreenSize(c.w, c.h);
        scaler->SetReferenceResolution(c.reference);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-3);
        ExpectRect(canvasObject->rectTransform()->WorldRect(),
                   {0, 0, c.w / c.scale, c.h / c.scale});
    }
    // Still on the last case, with a scale of 1.44 and a layout 750 high. Screen y runs down from
    // the top, so (144, 0) maps to x = 144 / 1.44 = 100 and to the top edge, y = 750.
    const Vector2 layout = canvas->ScreenToLayout({144, 0});
    EXPECT_NEAR(layout.x, 100, 1e-3);
    EXPECT_NEAR(layout.y, 750, 1e-3);
    EXPECT_NEAR(canvas->LayoutToScreen({100, 750}).y, 0, 1e-3);

    // A reference width of zero would end up as a divisor, so the pair is refused with a log and
    // the last case's reference stays. A match of 7 ends up as 1, the top of its range.
    scaler->SetReferenceResolution({0, 10});
    scaler->SetMatchWidthOrHeight(std::nanf(""));
    scaler->SetMatchWidthOrHeight(7);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    EXPECT_EQ(scaler->referenceResolution(), Vector2(1334, 750));
    EXPECT_TRUE(LoggedError("reference resolution"));
}

}  // namespace
}  // namespace zorbel::engine::test
