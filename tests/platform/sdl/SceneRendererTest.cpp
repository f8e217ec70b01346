// What the scene renderer puts on screen for small engine scenes, checked pixel by pixel
// at places computed from the layout.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "SceneFixture.h"
#include "platform/WritingSystem.h"
#include "platform/engine/Placement.h"
#include "platform/sdl/SdlInput.h"

namespace zorbel {
namespace {

using namespace engine;

using SceneRendererTest = testing::SceneFixture;

TEST_F(SceneRendererTest, ImagesDrawTheirTintAndLaterSiblingsOnTop) {
    ColourBox(canvasObject, "Red", {20, 20, 60, 60}, 0xFF0000);
    // Shares the square from 50 to 79 on both axes with the red box, so the sample at (60, 60)
    // tells which of the two was drawn last.
    ColourBox(canvasObject, "Blue", {50, 50, 60, 60}, 0x0000FF);
    Image* tinted = ColourBox(canvasObject, "Tinted", {120, 120, 40, 40}, 0x00FF00);
    // A white picture multiplied by a tint gives the tint itself, so the expected colour is plain
    // green.
    tinted->sprite = SolidPicture("white", "#ffffff");
    Image* halfRed = ColourBox(canvasObject, "HalfRed", {120, 20, 40, 40}, 0xFF0000);
    halfRed->color.a = 0.5f;
    DrawScene();

    EXPECT_TRUE(Near(Pixel(30, 30), 0xFF0000));
    EXPECT_TRUE(Near(Pixel(60, 60), 0x0000FF)) << "the later sibling covers the earlier";
    EXPECT_TRUE(Near(Pixel(105, 105), 0x0000FF));
    EXPECT_TRUE(IsBackground(15, 30));
    // The red box ends at row 79 and the blue one starts at column 50, so this place belongs to
    // neither. A box drawn with y the wrong way up would miss these samples.
    EXPECT_TRUE(IsBackground(30, 85)) << "nothing below the red box";
    EXPECT_TRUE(Near(Pixel(140, 140), 0x00FF00)) << "a white picture takes the tint";
    const SDL_Color half = Pixel(140, 40);
    // Half of red 255 over the background's 10 gives 132. Green has nothing from the image, so
    // half of the background's 20 is left, which is 10.
    EXPECT_NEAR(half.r, (255 + kBackground.r) / 2, 3) << "alpha blends with what is below";
    EXPECT_NEAR(half.g, kBackground.g / 2, 3);
}

TEST_F(SceneRendererTest, InactiveObjectsAndDisabledGraphicsAreNotDrawn) {
    GameObject* parent =
        ColourBox(canvasObject, "Parent", {0, 0, 100, 100}, 0x00FF00)->gameObject();
    // Box takes screen pixels whatever the parent is, so the child covers 10 to 39 on both axes,
    // inside the parent.
    ColourBox(parent, "Child", {10, 10, 30, 30}, 0xFF0000);
    Image* off = ColourBox(canvasObject, "Disabled", {120, 0, 50, 50}, 0xFF0000);
    off->SetEnabled(false);
    DrawScene();
    EXPECT_TRUE(Near(Pixel(20, 20), 0xFF0000));
    EXPECT_TRUE(IsBackground(140, 20)) << "a disabled image draws nothing";

    // Only the parent is switched off. The child's own state is untouched, so its absence must
    // come from the parent.
    parent->SetActive(false);
    DrawScene();
    EXPECT_TRUE(IsBackground(20, 20)) << "the child of an inactive parent is hidden";
    EXPECT_TRUE(IsBackground(60, 60));

    // The parent is switched on again first, so that the empty screen below can come only from the
    // canvas.
    parent->SetActive(true);
    canvasObject->SetActive(false);
    DrawScene();
    EXPECT_EQ(InkIn(0, 0, kWidth, kHeight), 0) << "an inactive canvas draws nothing";
}

TEST_F(SceneRendererTest, HorizontalFillsStopAtTheirAmountFromTheirOrigin) {
    for (int origin : {0, 1}) {
        // Origin 0 puts its bar at row 40 and origin 1 at row 100, so one drawing checks both.
        Image* bar = ColourBox(canvasObject, "Bar", {0, 40 + origin * 60, 100, 40}, 0xFFFFFF);
        bar->type = ImageType::Filled;
        bar->fillMethod = FillMethod::Horizontal;
        bar->fillOrigin = origin;
        // 0.3 of 100 pixels is 30 columns, counted from the bar's origin.
        bar->SetFillAmount(0.3f);
    }
    DrawScene();
    // From the left: columns 0..29 of the first bar; from the right: 70..99 of the second.
    EXPECT_FALSE(IsBackground(1, 60));
    // The samples keep about two pixels away from the edge at column 30, and likewise at column 70
    // for the other bar, so rounding at the edge cannot decide the result.
    EXPECT_FALSE(IsBackground(28, 60));
    EXPECT_TRUE(IsBackground(32, 60));
    EXPECT_TRUE(IsBackground(68, 120));
    EXPECT_FALSE(IsBackground(72, 120));
    EXPECT_FALSE(IsBackground(98, 120));
}

TEST_F(SceneRendererTest, RadialFillsCoverTheQuadrantsOfTheirAmount) {
    struct Case {
        int origin;  // 0 bottom, 2 top
        float amount;
        // The quarters in clockwise order from the top, the way the fill runs: from the top, 0.25
        // covers the first and 0.75 the first three. From the bottom the count begins at `bl`.
        bool tr, br, bl, tl;
    };
    const Case cases[] = {
        {2, 0.25f, true, false, false, false},
        {2, 0.50f, true, true, false, false},
        {2, 0.75f, true, true, true, false},
        {0, 0.25f, false, false, true, false},  // the default origin: the bottom
        {0, 0.50f, false, false, true, true},
    };
    // The pie is the 100 x 100 box at (50, 50); sample the middle of each quadrant.
    Image* pie = ColourBox(canvasObject, "Pie", {50, 50, 100, 100}, 0xFFFFFF);
    pie->type = ImageType::Filled;
    pie->fillMethod = FillMethod::Radial360;
    for (const Case& c : cases) {
        // One image serves for all the cases. DrawScene clears the surface first, so nothing of
        // the previous pie is left to be sampled.
        pie->fillOrigin = c.origin;
        pie->SetFillAmount(c.amount);
        DrawScene();
        const std::string what = std::to_string(c.origin) + "/" + std::to_string(c.amount);
        // The centre is (100, 100) and each sample lies 25 pixels from it on both axes, far from
        // the straight edges of the quarters.
        EXPECT_EQ(!IsBackground(125, 75), c.tr) << what;
        EXPECT_EQ(!IsBackground(125, 125), c.br) << what;
        EXPECT_EQ(!IsBackground(75, 125), c.bl) << what;
        EXPECT_EQ(!IsBackground(75, 75), c.tl) << what;
    }
}

TEST_F(SceneRendererTest, TheGreyMaterialDrawsGreyPicturesAndColours) {
    Image* picture = ColourBox(canvasObject, "Picture", {10, 10, 50, 50}, 0xFFFFFF);
    picture->sprite = SolidPicture("orange", "#ff8000");
    picture->material = MaterialKind::Grey;
    Image* solid = ColourBox(canvasObject, "Solid", {100, 10, 50, 50}, 0x20C040);
    solid->material = MaterialKind::Grey;
    Image* normal = ColourBox(canvasObject, "Normal", {10, 100, 50, 50}, 0xFFFFFF);
    // The same picture without the grey material, in the same frame: the grey version must not
    // take the place of the coloured one in the texture cache.
    normal->sprite = picture->sprite;
    DrawScene();
    // One sample in each of the two grey boxes, the first a picture and the second a plain colour.
    for (const SDL_Point p : {SDL_Point{35, 35}, SDL_Point{125, 35}}) {
        const SDL_Color c = Pixel(p.x, p.y);
        EXPECT_EQ(c.r, c.g) << p.x;
        EXPECT_EQ(c.g, c.b) << p.x;
        EXPECT_GT(c.r, 60) << "not black: the brightness stays";
    }
    EXPECT_TRUE(Near(Pixel(35, 125), 0xFF8000)) << "the same picture in colour elsewhere";
}

TEST_F(SceneRendererTest, TextIsDrawnInsideItsBoxByItsAlignment) {
    auto* left = Box(canvasObject, "Left", {10, 10, 180, 40})->AddComponent<Text>();
    left->fontSize = 24;
    // Latin and Chinese characters in one text, so both kinds of glyph are drawn in one line.
    left->SetText("Coins 金币");
    auto* right = Box(canvasObject, "Right", {10, 100, 180, 40})->AddComponent<Text>();
    right->fontSize = 24;
    right->alignment = TextAnchor::MiddleRight;
    right->SetText("OK");
    DrawScene();
    // Ink is counted instead of comparing colours at fixed places, because the exact shape of the
    // glyphs depends on the font.
    EXPECT_GT(InkIn(10, 10, 120, 50), 100);
    EXPECT_EQ(InkIn(0, 55, kWidth, 95), 0) << "nothing between the boxes";
    EXPECT_GT(InkIn(140, 100, 190, 140), 50) << "right-aligned ink at the right end";
    // The box of the second text is wide and "OK" is short, so with the right alignment its left
    // part stays empty. A text drawn from the left would put its ink here.
    EXPECT_EQ(InkIn(10, 100, 120, 140), 0);
    EXPECT_EQ(InkIn(0, 145, kWidth, kHeight), 0);
}

TEST_F(SceneRendererTest, TextWrapsToItsBoxAndSizeTagsGrowTheirRun) {
    auto* wrapped = Box(canvasObject, "Wrapped", {10, 10, 90, 120})->AddComponent<Text>();
    wrapped->fontSize = 16;
    wrapped->SetText("tap here to collect all the coins");
    auto* sized = Box(canvasObject, "Sized", {110, 10, 90, 80})->AddComponent<Text>();
    sized->fontSize = 12;
    sized->SetText("x<size=48>X</size>");
    DrawScene();
    // The wrapped box ends at column 100 and the next one starts at 110, so the strip between them
    // shows a line that runs too far.
    EXPECT_EQ(InkIn(101, 0, 110, kHeight), 0) << "wrapped lines stay inside the box's width";
    // Row 50 is 40 pixels below the top of the box, further than two lines of size 16 reach.
    EXPECT_GT(InkIn(10, 50, 100, 130), 20) << "more than two lines";
    // The tagged run is drawn at 48 units: its ink is much taller than 12-unit glyphs.
    int top = kHeight;
    // Together with `top` at kHeight this makes a text without ink fail the check at the end: -1 -
    // 200 is far below 25.
    int bottom = -1;
    for (int y = 0; y < kHeight; ++y) {
        // A box one pixel high, so that `top` and `bottom` become the first and last rows with
        // ink.
        if (InkIn(110, y, 200, y + 1) > 0) {
            top = std::min(top, y);
            bottom = y;
        }
    }
    EXPECT_GT(bottom - top, 25);
}

TEST_F(SceneRendererTest, AMaskClipsItsDescendantsToItsRectangle) {
    // Covers 50 to 109 on both axes. The nested mask covers 90 to 149, so what both let through is
    // 90 to 109.
    GameObject* viewport = Box(canvasObject, "Viewport", {50, 50, 60, 60});
    viewport->AddComponent<RectMask2D>();
    // As large as the screen, so that any gap in the clipping shows up as red outside the
    // viewport.
    GameObject* inner = ColourBox(viewport, "Big", {0, 0, 200, 200}, 0xFF0000)->gameObject();
    // A nested mask clips to the overlap of both rectangles.
    GameObject* nested = Box(viewport, "Nested", {90, 90, 60, 60});
    nested->AddComponent<RectMask2D>();
    ColourBox(nested, "Small", {0, 0, 200, 200}, 0x0000FF);
    (void)inner;
    DrawScene();
    EXPECT_TRUE(Near(Pixel(60, 60), 0xFF0000));
    // Inside the overlap of the two masks, where the blue box is drawn over the red one.
    EXPECT_TRUE(Near(Pixel(100, 100), 0x0000FF));
    EXPECT_EQ(InkIn(0, 0, kWidth, 50), 0);
    EXPECT_EQ(InkIn(0, 0, 50, kHeight), 0);
    // This strip holds most of the nested mask's own rectangle. Blue here would mean that the
    // inner mask replaced the outer one instead of narrowing it.
    EXPECT_EQ(InkIn(110, 0, kWidth, kHeight), 0) << "nothing past either mask";
    EXPECT_EQ(InkIn(0, 110, kWidth, kHeight), 0);
    // Nothing is drawn for the mask's own lack of a graphic, and clipping ends with it.
    ColourBox(canvasObject, "After", {150, 150, 20, 20}, 0x00FF00);
    // The new box lies outside both masks and is drawn after them, so a clip left in force would
    // hide it.
    DrawScene();
    EXPECT_TRUE(Near(Pixel(160, 160), 0x00FF00));
}

TEST_F(SceneRendererTest, TheScalerMapsLayoutUnitsToPixels) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({750, 1334});
    // With 0 the width alone sets the scale. The height would give 200 / 1334, and the 150 units
    // would come out about 22 pixels wide instead of 40.
    scaler->SetMatchWidthOrHeight(0);  // 200 px wide: 200 / 750 pixels a unit
    GameObject* o = canvasObject->CreateUIChild("Centre");
    o->rectTransform()->sizeDelta = {150, 150};  // centred: 40 x 40 px around (100, 100)
    o->AddComponent<Image>()->color = Color::FromHex(0xFF0000);
    DrawScene();
    EXPECT_TRUE(Near(Pixel(100, 100), 0xFF0000));
    // The box runs from 80 to 119. The samples at 81 and 118 lie just inside and those at 78 and
    // 122 just outside, so a scale slightly off fails.
    EXPECT_TRUE(Near(Pixel(81, 81), 0xFF0000));
    EXPECT_TRUE(Near(Pixel(118, 118), 0xFF0000));
    EXPECT_TRUE(IsBackground(78, 100));
    EXPECT_TRUE(IsBackground(100, 122));
}

// A text with the phrase "LINK" clickable in red.
class LinkText : public HyperText {
public:
    std::vector<std::string>* clicks = nullptr;

protected:
    void AddListeners() override {
        // The place is looked up in the text with its tags. In "<size=16>see</size> the LINK" that
        // is 24, while among the visible characters the word starts at 8.
        const size_t at = text().find("LINK");
        // A text without the phrase gets no clickable range.
        if (at == std::string::npos) return;
        AddClickableRange(at, 4, Color::FromHex(0xFF0000), [this](const std::string& s) {
            if (clicks) clicks->push_back(s);
        });
    }
};

TEST_F(SceneRendererTest, ClickableRangesAreColouredAndHitWithRealGlyphMetrics) {
    std::vector<std::string> clicks;
    auto* link = Box(canvasObject, "Link", {0, 80, 200, 40})->AddComponent<LinkText>();
    link->clicks = &clicks;
    link->fontSize = 24;
    link->color = Color::White();
    // The size tags come before the range: offsets in the text and on screen differ.
    link->SetText("<size=16>see</size> the LINK");
    // Lets a press be matched against text measured with the renderer's glyphs, so that the places
    // taken from the ink below are the places the text answers to.
    drawing->scene.InstallLayoutHook();
    DrawScene();

    // The red ink is the range; the white ink before it is the rest.
    int redLeft = kWidth;
    int redRight = -1;
    for (int x = 0; x < kWidth; ++x) {
        // Looks at one column of the box at a time. The wide tolerance lets in glyph edges that
        // are partly blended with the background.
        if (CountNear(0xFF0000, x, 80, x + 1, 120, 60) > 0) {
            redLeft = std::min(redLeft, x);
            redRight = x;
        }
    }
    ASSERT_GT(redRight, redLeft) << "the range is drawn in its colour";
    EXPECT_GT(CountNear(0xFFFFFF, 0, 80, redLeft, 120), 20);
    // Stops two columns short of the range, where blended edge pixels could still count as red.
    EXPECT_EQ(CountNear(0xFF0000, 0, 80, redLeft - 2, 120, 60), 0);

    // A press on the red ink clicks the range; one on the white words does not.
    SdlInput input(*world);
    // Row 100 is the middle of the box. The first press lands halfway across the red ink and the
    // second a third of the way to it, among the white words.
    input.Tap((redLeft + redRight) / 2.0f, 100);
    input.Tap(redLeft / 3.0f, 100);
    // Exactly one entry: the first press reported the phrase, and the second added nothing.
    EXPECT_EQ(clicks, std::vector<std::string>{"LINK"});
}

}  // namespace
}  // namespace zorbel

namespace zorbel {
namespace {

using namespace engine;

// Works on the surface the fixture keeps, so an earlier frame stays on it and a partial redraw
// builds on that. The outcome is compared with the same scene drawn from nothing.
class PartialRedrawTest : public testing::SceneFixture {
protected:
    // Draws the frame as the game loop does: only the changed area when Prepare finds one.
    // Returns whether it was partial.
    bool DrawChanges() {
        drawing->scene.Prepare(*world);
        // Null means the whole screen has to be drawn. Otherwise the list names the parts that
        // changed, and it is valid for the frame just prepared.
        const std::vector<SDL_Rect>* areas = drawing->scene.ChangedAreas();
        if (!areas) {
            // A whole redraw clears first; a partial one must not, as the rest of the old picture
            // stays on screen.
            Clear();
            drawing->scene.Execute();
            return false;
        }
        // The background colour goes along so that the areas can be cleared to it where no opaque
        // picture covers them.
        drawing->scene.ExecuteIn(*areas, {kBackground.r, kBackground.g, kBackground.b, 255});
        return true;
    }
    // What a whole redraw of the same frame gives, by a renderer that never drew before.
    SDL_Surface* Fresh() {
        // The caller owns the surface and must free it.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
        {
            // The inner block ends the drawing, with its textures, before the renderer they were
            // made by is destroyed.
            testing::SceneDrawing other(r);
            SDL_SetRenderDrawColor(r, kBackground.r, kBackground.g, kBackground.b, 255);
            SDL_RenderClear(r);
            other.scene.Draw(*world);
            // SDL may hold drawing calls back in a batch. They must reach the surface before its
            // pixels are read.
            SDL_RenderFlush(r);
        }
        SDL_DestroyRenderer(r);
        return surface;
    }
    int DifferingPixels() {
        // The comparison reads the target's memory directly, so calls still waiting have to be
        // carried out first.
        SDL_RenderFlush(renderer);
        SDL_Surface* fresh = Fresh();
        int n = 0;
        for (int y = 0; y < kHeight; ++y) {
            // The pitch counts bytes, and a quarter of it is the step in 32-bit pixels.
            const auto* a = static_cast<const Uint32*>(target->pixels) + y * target->pitch / 4;
            const auto* b = static_cast<const Uint32*>(fresh->pixels) + y * fresh->pitch / 4;
            // Whole pixels are compared without tolerance: a partial redraw has to match a full
            // one to the bit.
            for (int x = 0; x < kWidth; ++x) n += a[x] != b[x] ? 1 : 0;
        }
        SDL_FreeSurface(fresh);
        return n;
    }
};

TEST_F(PartialRedrawTest, ARedrawOfTheChangedAreaLooksLikeAWholeRedraw) {
    ColourBox(canvasObject, "Back", {0, 0, 200, 200}, 0x336699);
    Image* bar = ColourBox(canvasObject, "Bar", {10, 10, 80, 20}, 0xFFFFFF);
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->SetFillAmount(0.2f);
    Image* mover = ColourBox(canvasObject, "Mover", {120, 120, 30, 30}, 0xFF0000);
    // See-through on purpose. If its area were drawn again without restoring what lies under it,
    // the red would blend twice and come out too strong.
    mover->color.a = 0.6f;
    GameObject* masked = Box(canvasObject, "Masked", {100, 10, 60, 40});
    masked->AddComponent<RectMask2D>();
    // Starts at column 90, ten to the left of its mask, so it is already cut off before it moves.
    Image* inside = ColourBox(masked, "Inside", {90, 20, 50, 20}, 0x00FF00);
    Text* label = Box(canvasObject, "Label", {10, 60, 120, 30})->AddComponent<Text>();
    label->fontSize = 18;
    label->SetText("12");
    // There is no earlier frame to compare with yet.
    EXPECT_FALSE(DrawChanges()) << "the first frame is drawn whole";

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a fill grows", [&] { bar->SetFillAmount(0.7f); }},
        {"a see-through box moves",
         [&] {
             // Layout y points up, so the box goes 10 pixels left and 20 up, from (120, 120) to
             // (110, 100). Both the old and the new place have to be redrawn.
             mover->rectTransform()->anchoredPosition =
                 mover->rectTransform()->anchoredPosition + Vector2{-10, 20};
         }},
        {"a box moves inside a mask", [&] { inside->rectTransform()->anchoredPosition.x -= 25; }},
        {"a text changes", [&] { label->SetText("13"); }},
        {"a colour changes", [&] { mover->color = Color::FromHex(0x00FFFF); }},
    };
    for (const Step& step : steps) {
        // The changes add up: each step starts from the picture the one before it left, so an
        // error in one would carry on into the next.
        step.change();
        EXPECT_TRUE(DrawChanges()) << step.what << ": only a small area changed";
        EXPECT_EQ(DifferingPixels(), 0) << step.what;
    }
    // Nothing changed: nothing to redraw.
    drawing->scene.Prepare(*world);
    // An empty area says that nothing changed. That is not the same as null, which asks for a
    // whole redraw.
    ASSERT_NE(drawing->scene.ChangedArea(), nullptr);
    EXPECT_EQ(drawing->scene.ChangedArea()->w, 0);
}

TEST_F(PartialRedrawTest, FarApartChangesAreRedrawnAsSeparateAreasThatDoNotOverlap) {
    // An opaque picture over the top of the screen (whose areas need no clearing first), a
    // see-through one below it and the plain background under the rest (whose areas do).
    Image* back = ColourBox(canvasObject, "Back", {0, 0, 200, 100}, 0xFFFFFF);
    back->sprite = SolidPicture("meadow", "#336699");
    Image* glass = ColourBox(canvasObject, "Glass", {0, 100, 200, 50}, 0xFFFFFF);
    // The text closes the fill attribute early and adds an opacity. SolidPicture writes the last
    // quote, so the file has fill="#99cc66" fill-opacity="0.5".
    glass->sprite = SolidPicture("glass", "#99cc66\" fill-opacity=\"0.5");
    // A countdown at the top left, another at the bottom right, a pair side by side.
    Image* top = ColourBox(canvasObject, "Top", {10, 10, 20, 20}, 0xFFFFFF);
    // Covers rows 140 to 159, so its area lies partly over the glass, which ends at row 149, and
    // partly over the bare background.
    Image* bottom = ColourBox(canvasObject, "Bottom", {160, 140, 20, 20}, 0xFFFFFF);
    Image* left = ColourBox(canvasObject, "Left", {20, 120, 20, 20}, 0xFFFFFF);
    // Overlaps the one on its left in columns 38 and 39, so the two changes cannot stay separate
    // areas.
    Image* right = ColourBox(canvasObject, "Right", {38, 125, 20, 20}, 0xFFFFFF);
    for (Image* image : {top, bottom, left, right}) {
        image->type = ImageType::Filled;
        image->fillMethod = FillMethod::Radial360;
        // See-through pies show at once if an area is drawn twice or not restored first.
        image->color.a = 0.7f;
        image->SetFillAmount(0.3f);
    }
    DrawChanges();
    for (Image* image : {top, bottom, left, right}) image->SetFillAmount(0.6f);
    ASSERT_TRUE(DrawChanges());
    EXPECT_EQ(DifferingPixels(), 0);
    const std::vector<SDL_Rect>& areas = *drawing->scene.ChangedAreas();
    ASSERT_EQ(areas.size(), 3u) << "the two far ones apart, the overlapping pair joined";
    int64_t total = 0;
    for (size_t i = 0; i < areas.size(); ++i) {
        total += static_cast<int64_t>(areas[i].w) * areas[i].h;
        for (size_t j = i + 1; j < areas.size(); ++j) {
            // In an overlap, see-through pictures would be blended twice.
            EXPECT_FALSE(SDL_HasIntersection(&areas[i], &areas[j])) << i << " and " << j;
        }
    }
    const SDL_Rect& around = *drawing->scene.ChangedArea();
    // Even with the boxes redrawn whole this is 400 + 400 + 38 * 25 = 1750 pixels, against about
    // 170 * 150 = 25500 for one rectangle around them. The areas must come to less than a fifth of
    // it.
    EXPECT_LT(total * 5, static_cast<int64_t>(around.w) * around.h)
        << "far less than one rectangle around them all";
    for (const SDL_Rect& area : areas) {
        SDL_Rect inside{0, 0, 0, 0};
        // The intersection equals the area itself just when the area lies wholly inside the
        // surrounding rectangle.
        EXPECT_TRUE(SDL_IntersectRect(&area, &around, &inside) && SDL_RectEquals(&inside, &area));
    }
}

TEST_F(PartialRedrawTest, ACountdownPieRedrawsOnlyTheWedgeItSweptEachStep) {
    // The egg countdowns of a farm at rest: pictures of odd sizes whose every pixel differs
    // (a see-through gradient), swept a little each frame past every corner and quarter, one
    // clockwise from the top, one anticlockwise from the bottom.
    const auto file = dir / "gradient.svg";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before a picture is loaded from it.
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="37" height="35">)"
                           R"(<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">)"
                           R"(<stop offset="0" stop-color="#ff2000" stop-opacity="0.9"/>)"
                           R"(<stop offset="1" stop-color="#2040ff" stop-opacity="0.4"/>)"
                           R"(</linearGradient></defs><rect width="37" height="35" )"
                           R"svg(fill="url(#g)"/></svg>)svg";
    ColourBox(canvasObject, "Back", {0, 0, 200, 200}, 0x99CC66);
    // The odd width and height put the centre of a pie between pixels, where the rounding of a
    // wedge's edges matters most.
    Image* pies[] = {ColourBox(canvasObject, "Top", {21, 17, 37, 35}, 0xFFFFFF),
                     ColourBox(canvasObject, "Bottom", {120, 130, 37, 35}, 0xFFFFFF)};
    for (Image* pie : pies) {
        pie->sprite = engine::Picture{"gradient", file, {37, 35}};
        pie->type = ImageType::Filled;
        pie->fillMethod = FillMethod::Radial360;
        pie->SetFillAmount(1);
    }
    pies[0]->fillOrigin = 2;
    pies[1]->fillOrigin = 0;
    // With the two directions and two origins, the wedges pass through the quarters in different
    // orders, while both pies hold the same amount.
    pies[1]->fillClockwise = false;
    DrawChanges();
    // Half of 37 and half of 35, both rounded up: 342 pixels.
    const int quarter = 19 * 18;  // the largest quarter of either pie
    // The step does not divide a quarter evenly, so the edge meets the corners and quarter lines
    // at changing distances.
    for (float amount = 0.99f; amount > -0.02f; amount -= 0.023f) {
        // Both pies are set alike, so the amount of the first stands for both.
        const float before = pies[0]->fillAmount();
        const float now = std::max(amount, 0.0f);
        for (Image* pie : pies) pie->SetFillAmount(now);
        const std::string what = std::to_string(before) + " to " + std::to_string(now);
        ASSERT_TRUE(DrawChanges()) << what;
        EXPECT_EQ(DifferingPixels(), 0) << what;
        // A step across a quarter line touches two quarters, so the bound below does not apply to
        // it: from 0.507 to 0.484 the whole part of amount * 4 falls from 2 to 1. The pixels have
        // been compared by then.
        if (static_cast<int>(before * 4) != static_cast<int>(now * 4) || now <= 0) continue;
        int64_t redrawn = 0;
        for (const SDL_Rect& area : *drawing->scene.ChangedAreas()) {
            redrawn += static_cast<int64_t>(area.w) * area.h;
        }
        // Two pies, each within one quarter: at most 684 pixels a step, where redrawing both whole
        // would take 2590.
        EXPECT_LE(redrawn, 2 * quarter) << what << ": within the quarter being swept";
    }
    // Full again, as when an egg is laid: the whole pie.
    for (Image* pie : pies) pie->SetFillAmount(1);
    ASSERT_TRUE(DrawChanges());
    EXPECT_EQ(DifferingPixels(), 0) << "back to a whole pie";
}

TEST_F(PartialRedrawTest, ChangesOverMuchOfTheScreenOrANewSetOfPicturesRedrawTheWhole) {
    // 150 * 150 is 22500 of the screen's 40000 pixels, so a new colour changes more than half of
    // it.
    Image* big = ColourBox(canvasObject, "Big", {0, 0, 150, 150}, 0x336699);
    DrawChanges();
    big->color = Color::FromHex(0x993366);
    EXPECT_FALSE(DrawChanges()) << "over half the screen";
    // Only 100 pixels in size, so it is the added picture and not the area that asks for the whole
    // redraw.
    ColourBox(canvasObject, "New", {160, 160, 10, 10}, 0xFFFFFF);
    EXPECT_FALSE(DrawChanges()) << "one more picture";
    EXPECT_EQ(DifferingPixels(), 0);
}

using HeldDrawingTest = testing::SceneFixture;

// Pictures and texts drawn as in the last frame are taken from their caches without being
// looked up again: every change of what decides them must still show at once.
TEST_F(HeldDrawingTest, PicturesAndTextsDrawnAsBeforeFollowEveryChange) {
    Image* picture = ColourBox(canvasObject, "Picture", {10, 10, 40, 40}, 0xFFFFFF);
    picture->sprite = SolidPicture("red", "#ff0000");
    Image* tinted = ColourBox(canvasObject, "Tinted", {60, 10, 40, 40}, 0x00FF00);
    tinted->sprite = SolidPicture("white", "#ffffff");
    Text* label = Box(canvasObject, "Label", {10, 100, 180, 40})->AddComponent<Text>();
    label->fontSize = 30;
    label->color = Color::FromHex(0xFFFFFF);
    label->SetText("11");
    // Counts pixels close to white, so that a text at half strength gives 0 here and needs the
    // wider tolerance used further down.
    auto labelInk = [&] { return CountNear(0xFFFFFF, 10, 100, 190, 140, 60); };
    // Several frames, so that the pictures and the text are already held in their caches when the
    // first change comes.
    for (int i = 0; i < 4; ++i) DrawFrame();
    EXPECT_TRUE(Near(Pixel(30, 30), 0xFF0000));
    EXPECT_TRUE(Near(Pixel(80, 30), 0x00FF00));
    const int two = labelInk();
    ASSERT_GT(two, 0);

    struct Step {
        const char* what;
        std::function<void()> change;
        std::function<bool()> shows;
    };
    // Shared by the last step's two functions: `change` stores the ink before the size grows and
    // `shows` compares with it.
    int faded = 0;
    // The steps build on one another. "1111" has twice the ink of "11" and "1" has half of it, so
    // the limits at 3/2 and 3/4 lie midway and leave room for blended edges.
    const Step steps[] = {
        {"another picture", [&] { picture->sprite = SolidPicture("blue", "#0000ff"); },
         [&] { return Near(Pixel(30, 30), 0x0000FF); }},
        {"a new size",
         [&] {
             // The box keeps its lower left corner, so it now covers columns 10 to 29 and rows 30
             // to 49. The sample at (15, 45) is still inside and the one at (45, 15) no longer is.
             picture->rectTransform()->sizeDelta = {20, 20};
         },
         [&] { return Near(Pixel(15, 45), 0x0000FF) && IsBackground(45, 15); }},
        {"grey", [&] { picture->material = MaterialKind::Grey; },
         [&] {
             const SDL_Color c = Pixel(15, 45);
             return c.r == c.g && c.g == c.b && c.r > 0;
         }},
        {"another tint", [&] { tinted->color = Color::FromHex(0xFF00FF); },
         [&] { return Near(Pixel(80, 30), 0xFF00FF); }},
        {"another text", [&] { label->SetText("1111"); }, [&] { return labelInk() > two * 3 / 2; }},
        {"a counting number", [&] { label->SetDrawnText("1"); },
         [&] { return labelInk() < two * 3 / 4; }},
        {"the number done", [&] { label->ClearDrawnText(); },
         [&] { return labelInk() > two * 3 / 2; }},
        {"a fade", [&] { label->color.a = 0.5f; },
         [&] { return labelInk() == 0 && CountNear(0xFFFFFF, 10, 100, 190, 140, 140) > 0; }},
        {"a larger size",
         [&] {
             // Counted over a larger region than the label's box, as bigger glyphs may reach past
             // it. The pictures end above row 60 and add nothing.
             faded = CountNear(0xFFFFFF, 0, 60, 200, 200, 140);
             label->fontSize = 40;
         },
         [&] { return CountNear(0xFFFFFF, 0, 60, 200, 200, 140) > faded * 5 / 4; }},
    };
    for (const Step& step : steps) {
        step.change();
        // A tint is drawn from a copy once it has held for a couple of frames.
        for (int i = 0; i < 4; ++i) {
            DrawFrame();
            // Checked in each of the four frames: the first must show the change at once, and the
            // later ones must keep it when the drawing goes over to cached copies.
            EXPECT_TRUE(step.shows()) << step.what << ", frame " << i;
        }
    }

    // Pictures and texts given back while unseen are made again when seen again.
    const SDL_Color grey = Pixel(15, 45);
    picture->gameObject()->SetActive(false);
    label->gameObject()->SetActive(false);
    // More frames than both caches keep unused entries for, with 40 to spare, so that neither
    // still holds them.
    for (int i = 0; i < TextureCache::kUnusedFrames + TextRenderer::kKeepFrames + 40; ++i)
        DrawFrame();
    picture->gameObject()->SetActive(true);
    label->gameObject()->SetActive(true);
    // A single frame: what was given back has to be right the first time it is seen again.
    DrawFrame();
    // Puts the recorded channels back together as one number and allows no difference, since the
    // picture is made again from the same file.
    EXPECT_TRUE(Near(Pixel(15, 45), (grey.r << 16) | (grey.g << 8) | grey.b, 0))
        << "the picture is back";
    EXPECT_GT(CountNear(0xFFFFFF, 10, 100, 190, 140, 140), 0) << "the text is back";

    // A new text (most likely at the address of the destroyed one) shows its own words.
    GameObject* holder = label->gameObject();
    // The ink of "1111" at size 40, taken before the text is destroyed, for comparison with a
    // single "1".
    const int four = CountNear(0xFFFFFF, 10, 100, 190, 140, 140);
    world->Destroy(label);
    // A step of no time comes before the new component, so that the destroyed text is gone by then
    // and its memory can be used again.
    world->Step(0);
    Text* other = holder->AddComponent<Text>();
    other->fontSize = 36;
    other->color = Color::FromHex(0xFFFFFF, 0.5f);
    other->SetText("1");
    DrawFrame();
    const int one = CountNear(0xFFFFFF, 10, 100, 190, 140, 140);
    EXPECT_GT(one, 0);
    // One digit at size 36 has far less than half the ink of four at size 40. The old picture of
    // the text would give about the full count.
    EXPECT_LT(one * 2, four);
}

using ShortcutTest = testing::SceneFixture;

// The software renderer's shortcuts (leaving out what an opaque full-screen picture hides,
// copying a picture's solid middle without blending, drawing a held tint from a tinted copy)
// must not change what the player sees.
TEST_F(ShortcutTest, DrawingWithShortcutsLooksLikeDrawingEveryPicturePlainly) {
    const auto panelFile = dir / "panel.svg";
    // A rounded panel with soft edges: see-through corners, a solid middle.
    std::ofstream(panelFile) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" )"
                             << R"(height="50"><rect x="0.5" y="0.5" width="99" height="49" )"
                             << R"(rx="12" fill="#f0c060"/></svg>)";
    const Picture panel{"panel", panelFile, {100, 50}};
    // Lies wholly under the opaque picture that follows, so one way of drawing can leave it out
    // and the other draws it.
    ColourBox(canvasObject, "Hidden", {0, 0, 200, 200}, 0xFF0000);
    Image* back = ColourBox(canvasObject, "Back", {0, 0, 200, 200}, 0xFFFFFF);
    back->sprite = SolidPicture("meadow", "#336699");
    Image* plain = ColourBox(canvasObject, "Plain", {10, 10, 120, 60}, 0xFFFFFF);
    plain->sprite = panel;
    Image* tinted = ColourBox(canvasObject, "Tinted", {20, 90, 150, 44}, 0x62D052);
    // Tint, part transparency and overlap are spread over four uses of one panel, so its soft
    // corners are blended over the meadow as well as over other panels.
    tinted->sprite = panel;
    Image* shadow = ColourBox(canvasObject, "Shadow", {60, 140, 90, 45}, 0x3B2616);
    shadow->sprite = panel;
    shadow->color.a = 0.35f;
    Image* overlap = ColourBox(canvasObject, "Overlap", {100, 30, 90, 80}, 0xFFFFFF);
    overlap->sprite = panel;

    // Each call has its own surface, renderer and caches, so the two ways cannot borrow results
    // from each other. The caller frees the surface it gets.
    auto draw = [&](bool shortcuts) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
        {
            // In this block the name hides the fixture's own drawing. The block ends before the
            // renderer is destroyed, because the textures belong to it.
            testing::SceneDrawing drawing(r);
            drawing.scene.UseShortcuts(shortcuts);
            // Frames as the game loop draws them, so that sizes and tints settle.
            for (int frame = 0; frame < 4; ++frame) {
                SDL_SetRenderDrawColor(r, kBackground.r, kBackground.g, kBackground.b, 255);
                SDL_RenderClear(r);
                drawing.scene.Draw(*world);
                SDL_RenderFlush(r);
                drawing.text.EndFrame();
                drawing.textures.EndFrame();
            }
        }
        SDL_DestroyRenderer(r);
        return surface;
    };
    SDL_Surface* fast = draw(true);
    SDL_Surface* slow = draw(false);
    int worst = 0;
    for (int y = 0; y < kHeight; ++y) {
        const auto* a = static_cast<const Uint8*>(fast->pixels) + y * fast->pitch;
        const auto* b = static_cast<const Uint8*>(slow->pixels) + y * slow->pitch;
        for (int x = 0; x < kWidth * 4; ++x) {
            // Every fourth byte is alpha, which the player does not see.
            if (x % 4 == 3) continue;
            // Keeps the largest difference in a single colour channel, so one bad pixel is not
            // lost in an average.
            worst = std::max(worst, std::abs(a[x] - b[x]));
        }
    }
    // Blending rounds a little differently from a tint multiplied in beforehand.
    EXPECT_LE(worst, 2);
    // Column 70, row 40 is the centre of the first panel, which covers columns 10 to 129 and rows
    // 10 to 69.
    const auto* middle = static_cast<const Uint8*>(fast->pixels) + 40 * fast->pitch + 70 * 4;
    EXPECT_EQ(middle[0], 0xF0) << "the panel's solid middle";
    // At (5, 5) no panel reaches. The hidden red box has no blue at all, so 0x99 can only come
    // from the meadow.
    const auto* corner = static_cast<const Uint8*>(fast->pixels) + 5 * fast->pitch + 5 * 4;
    EXPECT_EQ(corner[2], 0x99) << "the meadow, not what it hides";
    SDL_FreeSurface(fast);
    SDL_FreeSurface(slow);
}

// A layer over the whole screen in one opaque colour (the boot layer at a start): what lies
// below it is neither drawn nor rasterised until it goes.
TEST_F(ShortcutTest, NothingUnderAnOpaqueLayerOverTheWholeScreenIsRasterised) {
    Image* picture = ColourBox(canvasObject, "Picture", {20, 20, 100, 60}, 0xFFFFFF);
    picture->sprite = SolidPicture("orange", "#ff8000");
    Text* label = Box(canvasObject, "Label", {20, 100, 160, 40})->AddComponent<Text>();
    label->fontSize = 24;
    label->SetText("12");
    GameObject* layer = world->CreateUIObject("Layer");
    // The higher order puts this canvas above the fixture's, whose picture and label are to be
    // hidden.
    layer->AddComponent<Canvas>()->sortingOrder = 10;
    Image* cover = ColourBox(layer, "Cover", {0, 0, 200, 200}, 0x000000);
    Image* badge = ColourBox(layer, "Badge", {150, 150, 30, 30}, 0xFFFFFF);
    badge->sprite = SolidPicture("green", "#00c000");
    DrawFrame();
    // The counts tell what the pixels cannot: a picture decoded and then painted over would look
    // just the same.
    EXPECT_EQ(drawing->textures.DecodeCount(), 1) << "only the layer's own picture";
    EXPECT_EQ(drawing->text.RenderCount(), 0);
    EXPECT_TRUE(Near(Pixel(60, 40), 0x000000));
    EXPECT_TRUE(Near(Pixel(165, 165), 0x00C000));

    // A layer that does not cover all of the screen (a row is left open), or not opaquely,
    // hides nothing.
    struct Case {
        const char* what;
        std::function<void()> change;
        // The sample is (60, 40). Half black over the orange 0xFF8000 gives 0x804000, while the
        // layer that is a row short still shows black there.
        unsigned seen;  // at the picture's middle
    };
    const Case cases[] = {
        {"see-through", [&] { cover->color.a = 0.5f; }, 0x804000},
        {"a row short",
         [&] {
             // Undoes the change of the case before, so that one property at a time keeps the
             // layer from hiding what is below.
             cover->color.a = 1;
             // The layer keeps its lower left corner, so the row left open is the top one.
             cover->rectTransform()->sizeDelta = {200, 199};
         },
         0x000000},
        {"a see-through picture",
         [&] {
             cover->rectTransform()->sizeDelta = {200, 200};
             // The tint is opaque white here, so the transparency comes from the picture's own
             // pixels.
             cover->color = Color::FromHex(0xFFFFFF);
             cover->sprite = SolidPicture("glass", "#000000\" fill-opacity=\"0.5");
         },
         0x804000},
        {"gone", [&] { layer->SetActive(false); }, 0xFF8000},
    };
    for (const Case& c : cases) {
        c.change();
        DrawFrame();
        EXPECT_TRUE(Near(Pixel(60, 40), c.seen, 4)) << c.what;
        // At least the badge and the picture below, which is needed even where the layer still
        // covers the sampled pixel.
        EXPECT_GE(drawing->textures.DecodeCount(), 2) << c.what << ": the picture is rasterised";
        EXPECT_GT(drawing->text.RenderCount(), 0) << c.what;
    }
}

// The same text in a new face: a freed picture's address may come back for the new one, so
// comparing the drawing calls alone could leave the old glyphs on screen.
TEST_F(PartialRedrawTest, ANewFaceOfTheFontRedrawsTheWhole) {
    ColourBox(canvasObject, "Back", {0, 0, 200, 200}, 0x336699);
    Text* label = Box(canvasObject, "Label", {10, 60, 120, 60})->AddComponent<Text>();
    label->fontSize = 40;
    label->SetText("骨角");
    // Copies the surface row by row without any padding, so that two frames can be compared as
    // plain vectors.
    auto frame = [&] {
        SDL_RenderFlush(renderer);
        std::vector<Uint32> pixels;
        for (int y = 0; y < kHeight; ++y) {
            const auto* row = static_cast<const Uint32*>(target->pixels) + y * target->pitch / 4;
            pixels.insert(pixels.end(), row, row + kWidth);
        }
        return pixels;
    };
    // Set before the first frame, so that the face drawn first is known.
    Platform::SetWritingSystem(WritingSystem::SimplifiedChinese);
    DrawChanges();
    const std::vector<Uint32> simplified = frame();

    Platform::SetWritingSystem(WritingSystem::TraditionalChinese);
    EXPECT_TRUE(drawing->scene.Prepare(*world)) << "nothing to draw after a new face";
    // Null although the text, its box and its size are the same as before: the new face by itself
    // asks for the whole screen.
    EXPECT_EQ(drawing->scene.ChangedArea(), nullptr);
    // Prepares once more. Nothing was drawn since the call above, so the need for a whole redraw
    // must still stand.
    EXPECT_FALSE(DrawChanges()) << "only part of the screen was redrawn";
    EXPECT_EQ(DifferingPixels(), 0);
    // Guards the test itself: if the characters looked alike in both faces, old glyphs left on
    // screen would go unnoticed.
    EXPECT_NE(frame(), simplified);
}

TEST(PlacementTest, AWalkDownTheTreeGivesTheCornersOfTheObjectsOwnAccessors) {
    World world;
    world.SetScreenSize(300, 500);
    GameObject* root = world.CreateUIObject("Root");
    root->rectTransform()->sizeDelta = {300, 500};
    GameObject* a = root->CreateUIChild("A");
    // Uneven anchors, an off-centre pivot, different scales for x and y and a rotation together,
    // so that applying them in a wrong order cannot give the right corners by chance.
    a->rectTransform()->SetAnchors({0.1f, 0.2f}, {0.9f, 0.6f});
    a->rectTransform()->pivot = {0.3f, 0.7f};
    a->rectTransform()->anchoredPosition = {12.5f, -7.25f};
    a->SetLocalScale({1.5f, 0.75f, 1});
    a->SetLocalEulerAngles({0, 0, 30});
    // Its position and scale still act on what is below it, so a walk down the tree may not skip
    // it.
    GameObject* plain = a->CreateChild("Plain");  // no rectangle of its own
    plain->SetLocalPosition({3, 4, 0});
    plain->SetLocalScale({2, 2, 1});
    GameObject* b = plain->CreateUIChild("B");
    b->rectTransform()->SetAnchors({0, 0}, {1, 1});
    b->rectTransform()->sizeDelta = {40, 20};
    b->rectTransform()->anchoredPosition = {-5, 9};
    b->SetLocalEulerAngles({0, 0, -45});

    // Each call to Child goes one level down and gives a new placement, so `pa` can be checked
    // itself and also serve as the start for `pb`.
    const Placement pa = Placement::Of(*root).Child(*a);
    const Placement pb = pa.Child(*plain).Child(*b);
    for (auto [object, placement] : {std::pair{a, pa}, std::pair{b, pb}}) {
        const auto want = object->rectTransform()->WorldCorners();
        const auto got = placement.Corners();
        for (int i = 0; i < 4; ++i) {
            // Compared without tolerance: the walk has to end on the very same floats as the
            // accessor, not just close to them.
            EXPECT_EQ(got[i].x, want[i].x) << object->name() << " corner " << i;
            EXPECT_EQ(got[i].y, want[i].y) << object->name() << " corner " << i;
        }
    }
}

}  // namespace
}  // namespace zorbel
