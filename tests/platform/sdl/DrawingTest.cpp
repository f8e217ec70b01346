#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/sdl/Drawing.h"

namespace zorbel {
namespace {

using DrawingTest = testing::RenderFixture;

constexpr SDL_Color kWhite{255, 255, 255, 255};

TEST_F(DrawingTest, TintMultipliesColourAndBlendsByAlpha) {
    SDL_Texture* white = SolidTexture(8, 8, kWhite);
    // Opaque tint on a white picture gives the tint itself, on both drawing paths.
    Drawing::Image(renderer, white, SDL_FRect{0, 0, 50, 50}, SDL_Color{200, 100, 50, 255});
    Drawing::Image(renderer, white, Quad::FromRect({100, 0, 50, 50}), SDL_Color{200, 100, 50, 255});
    // Half alpha over the background: halfway between the two.
    Drawing::Image(renderer, white, SDL_FRect{0, 100, 50, 50}, SDL_Color{255, 255, 255, 128});
    Snap();
    for (int x : {25, 125}) {
        const SDL_Color c = Pixel(x, 25);
        EXPECT_NEAR(c.r, 200, 2) << x;
        EXPECT_NEAR(c.g, 100, 2) << x;
        EXPECT_NEAR(c.b, 50, 2) << x;
    }
    const SDL_Color half = Pixel(25, 125);
    EXPECT_NEAR(half.r, (255 + kBackground.r) / 2, 3);
    EXPECT_NEAR(half.b, (255 + kBackground.b) / 2, 3);
    EXPECT_TRUE(IsBackground(75, 25)) << "nothing outside the rectangle";
    SDL_DestroyTexture(white);
}

TEST_F(DrawingTest, NoPictureDrawsTheTintAsSolidColour) {
    Drawing::Image(renderer, nullptr, SDL_FRect{10, 10, 20, 20}, SDL_Color{0, 255, 0, 255});
    Drawing::Image(renderer, nullptr, Quad::FromRect({50, 10, 20, 20}), SDL_Color{0, 0, 255, 255});
    Snap();
    EXPECT_EQ(Pixel(20, 20).g, 255);
    EXPECT_EQ(Pixel(60, 20).b, 255);
}

TEST_F(DrawingTest, HorizontalFillStopsAtTheAmount) {
    SDL_Texture* white = SolidTexture(8, 8, kWhite);
    // 100 px wide at 30%: columns 0..29 filled from the left.
    Drawing::HorizontalFill(renderer, white, Quad::FromRect({0, 0, 100, 40}), kWhite, 0.3f);
    // From the right: the last 30 columns of the second strip.
    Drawing::HorizontalFill(renderer, white, Quad::FromRect({0, 100, 100, 40}), kWhite, 0.3f,
                            false);
    // Nothing at all for amounts of 0 or below.
    Drawing::HorizontalFill(renderer, white, Quad::FromRect({0, 150, 100, 40}), kWhite, -0.5f);
    Snap();
    EXPECT_FALSE(IsBackground(1, 20));
    EXPECT_FALSE(IsBackground(28, 20));
    EXPECT_TRUE(IsBackground(31, 20));
    EXPECT_TRUE(IsBackground(90, 20));
    EXPECT_TRUE(IsBackground(68, 120));
    EXPECT_FALSE(IsBackground(71, 120));
    EXPECT_FALSE(IsBackground(99, 120));
    EXPECT_EQ(InkIn(0, 150, 100, 190), 0);
    SDL_DestroyTexture(white);
}

// Ink in each quadrant of the 100x100 square at (50, 50): top-right, bottom-right,
// bottom-left, top-left; each inset so that the edges of the pie do not count.
struct Quadrants {
    int tr, br, bl, tl;
};

class RadialFillTest : public testing::RenderFixture {
protected:
    Quadrants Fill(float amount, bool clockwise, RadialOrigin origin = RadialOrigin::Top) {
        Clear();
        SDL_Texture* white = SolidTexture(8, 8, kWhite);
        Drawing::RadialFill360(renderer, white, Quad::FromRect({50, 50, 100, 100}), kWhite, amount,
                               clockwise, origin);
        SDL_DestroyTexture(white);
        Snap();
        return {InkIn(103, 53, 147, 97), InkIn(103, 103, 147, 147), InkIn(53, 103, 97, 147),
                InkIn(53, 53, 97, 97)};
    }
    static constexpr int kFull = 44 * 44;
};

TEST_F(RadialFillTest, AQuarterClockwiseCoversTheTopRightQuadrantOnly) {
    const Quadrants q = Fill(0.25f, true);
    EXPECT_EQ(q.tr, kFull);
    EXPECT_EQ(q.br, 0);
    EXPECT_EQ(q.bl, 0);
    EXPECT_EQ(q.tl, 0);
}

TEST_F(RadialFillTest, AnticlockwiseStartsAtTheTopGoingLeft) {
    const Quadrants q = Fill(0.25f, false);
    EXPECT_EQ(q.tl, kFull);
    EXPECT_EQ(q.tr + q.br + q.bl, 0);
}

TEST_F(RadialFillTest, ThreeQuartersLeavesTheLastQuadrantEmpty) {
    const Quadrants q = Fill(0.75f, true);
    EXPECT_EQ(q.tr, kFull);
    EXPECT_EQ(q.br, kFull);
    EXPECT_EQ(q.bl, kFull);
    EXPECT_EQ(q.tl, 0);
}

TEST_F(RadialFillTest, AnEighthEndsAtTheCornerAndTheExtremesAreEmptyAndFull) {
    // 12.5% reaches the top-right corner: the half of the quadrant above its diagonal.
    Fill(0.125f, true);
    EXPECT_FALSE(IsBackground(140, 55)) << "above the diagonal";
    EXPECT_TRUE(IsBackground(145, 90)) << "below the diagonal";
    EXPECT_TRUE(IsBackground(55, 55)) << "left of the top middle";

    const Quadrants none = Fill(0.0f, true);
    EXPECT_EQ(none.tr + none.br + none.bl + none.tl, 0);
    const Quadrants all = Fill(1.0f, true);
    EXPECT_EQ(all.tr + all.br + all.bl + all.tl, 4 * kFull);
}

TEST_F(RadialFillTest, AQuarterFromEachOriginCoversTheQuadrantAfterIt) {
    struct Case {
        RadialOrigin origin;
        bool clockwise;
        const char* filled;  // the one quadrant a quarter turn covers
    };
    const Case cases[] = {
        {RadialOrigin::Bottom, true, "bl"}, {RadialOrigin::Bottom, false, "br"},
        {RadialOrigin::Right, true, "br"},  {RadialOrigin::Right, false, "tr"},
        {RadialOrigin::Left, true, "tl"},   {RadialOrigin::Left, false, "bl"},
        {RadialOrigin::Top, true, "tr"},
    };
    for (const Case& c : cases) {
        const Quadrants q = Fill(0.25f, c.clockwise, c.origin);
        const std::string name = c.filled;
        EXPECT_EQ(q.tr, name == "tr" ? kFull : 0) << static_cast<int>(c.origin) << c.clockwise;
        EXPECT_EQ(q.br, name == "br" ? kFull : 0) << static_cast<int>(c.origin) << c.clockwise;
        EXPECT_EQ(q.bl, name == "bl" ? kFull : 0) << static_cast<int>(c.origin) << c.clockwise;
        EXPECT_EQ(q.tl, name == "tl" ? kFull : 0) << static_cast<int>(c.origin) << c.clockwise;
    }
    // Three quarters from the bottom, clockwise: everything but the bottom-right.
    const Quadrants q = Fill(0.75f, true, RadialOrigin::Bottom);
    EXPECT_EQ(q.bl + q.tl + q.tr, 3 * kFull);
    EXPECT_EQ(q.br, 0);
}

TEST_F(DrawingTest, VerticalFillGrowsFromTheChosenEdge) {
    SDL_Texture* white = SolidTexture(8, 8, kWhite);
    Drawing::VerticalFill(renderer, white, Quad::FromRect({0, 0, 40, 100}), kWhite, 0.3f);
    Drawing::VerticalFill(renderer, white, Quad::FromRect({100, 0, 40, 100}), kWhite, 0.3f, false);
    Snap();
    EXPECT_TRUE(IsBackground(20, 68));
    EXPECT_FALSE(IsBackground(20, 72));
    EXPECT_FALSE(IsBackground(20, 99));
    EXPECT_FALSE(IsBackground(120, 1));
    EXPECT_FALSE(IsBackground(120, 28));
    EXPECT_TRUE(IsBackground(120, 32));
    SDL_DestroyTexture(white);
}

TEST_F(DrawingTest, RoundedPanelsLeaveTheirCornersOpen) {
    Drawing::FillRoundedRect(renderer, SDL_FRect{20, 20, 100, 60}, 20, SDL_Color{255, 0, 0, 255});
    Snap();
    EXPECT_TRUE(IsBackground(21, 21)) << "outside the corner's arc";
    EXPECT_TRUE(IsBackground(118, 78));
    EXPECT_EQ(Pixel(70, 50).r, 255) << "the middle is filled";
    EXPECT_EQ(Pixel(70, 22).r, 255) << "the top edge between the arcs is filled";
    EXPECT_EQ(Pixel(22, 50).r, 255) << "the left edge between the arcs is filled";
    EXPECT_TRUE(IsBackground(70, 85)) << "nothing below the panel";
}

TEST(QuadTest, PointsFollowARotatedQuad) {
    // A square turned by 90 degrees: its top-left corner now at the top right.
    const Quad q{{10, 0}, {10, 10}, {0, 10}, {0, 0}};
    const SDL_FPoint p = q.At(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    EXPECT_FLOAT_EQ(p.y, 2.5f);
    const SDL_Color c = ToSdlColor({1.0f, 0.5f, 0.0f, 2.0f});
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 128);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.a, 255) << "clamped";
}

}  // namespace
}  // namespace zorbel
