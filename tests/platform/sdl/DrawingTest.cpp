/*
 * Checks the drawing helpers by their pixels: a test draws with the fixture's renderer, calls
 * Snap() and then inspects the result with Pixel(), IsBackground() or InkIn(). Most probes sit a
 * pixel or more away from an expected edge, so that rounding there does not decide a test. The
 * radial fills are checked twice, first by counting ink in four quadrants and then by comparing
 * pixels with an independently computed angle and colour. Quad geometry and colour conversion are
 * tested without drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
    // x = 25 lies in the box drawn from a rectangle and x = 125 in the one drawn from a quad; both
    // must give the same tint.
    for (int x : {25, 125}) {
        const SDL_Color c = Pixel(x, 25);
        EXPECT_NEAR(c.r, 200, 2) << x;
        EXPECT_NEAR(c.g, 100, 2) << x;
        EXPECT_NEAR(c.b, 50, 2) << x;
    }
    const SDL_Color half = Pixel(25, 125);
    // An alpha of 128 is slightly more than half of 255, and blending rounds; the tolerance of 3
    // takes up both.
    EXPECT_NEAR(half.r, (255 + kBackground.r) / 2, 3);
    EXPECT_NEAR(half.b, (255 + kBackground.b) / 2, 3);
    EXPECT_TRUE(IsBackground(75, 25)) << "nothing outside the rectangle";
    SDL_DestroyTexture(white);
}

TEST_F(DrawingTest, NoPictureDrawsTheTintAsSolidColour) {
    Drawing::Image(renderer, nullptr, SDL_FRect{10, 10, 20, 20}, SDL_Color{0, 255, 0, 255});
    Drawing::Image(renderer, nullptr, Quad::FromRect({50, 10, 20, 20}), SDL_Color{0, 0, 255, 255});
    Snap();
    // Each probe is the centre of its 20 px square and reads the channel that its tint sets to
    // 255.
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
    // The probes stand on either side of each edge: 28 and 31 around column 30, 68 and 71 around
    // column 70.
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
    // Fill() returns its four counts by position, so this order must match the one there.
    int tr, br, bl, tl;
};

class RadialFillTest : public testing::RenderFixture {
protected:
    Quadrants Fill(float amount, bool clockwise, RadialOrigin origin = RadialOrigin::Top) {
        // Some tests fill more than once, so ink from an earlier call has to go first.
        Clear();
        SDL_Texture* white = SolidTexture(8, 8, kWhite);
        Drawing::RadialFill360(renderer, white, Quad::FromRect({50, 50, 100, 100}), kWhite, amount,
                               clockwise, origin);
        SDL_DestroyTexture(white);
        Snap();
        // The square spans 50 to 150 with its centre at (100, 100). Each quadrant is counted 3 px
        // inside its borders, for example x 103 to 147 and y 53 to 97 at the top right.
        return {InkIn(103, 53, 147, 97), InkIn(103, 103, 147, 147), InkIn(53, 103, 97, 147),
                InkIn(53, 53, 97, 97)};
    }
    // The ink count of a completely filled quadrant: 50 px less 3 px on both sides leaves 44.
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
    // Seen from the centre, (140, 55) lies about 42 degrees clockwise from the top, inside the 45
    // degree pie, and (145, 90) about 78 degrees, outside it.
    EXPECT_FALSE(IsBackground(140, 55)) << "above the diagonal";
    EXPECT_TRUE(IsBackground(145, 90)) << "below the diagonal";
    EXPECT_TRUE(IsBackground(55, 55)) << "left of the top middle";

    const Quadrants none = Fill(0.0f, true);
    EXPECT_EQ(none.tr + none.br + none.bl + none.tl, 0);
    // A full turn must not wrap round to an angle of zero, which would draw nothing.
    const Quadrants all = Fill(1.0f, true);
    EXPECT_EQ(all.tr + all.br + all.bl + all.tl, 4 * kFull);
}

TEST_F(RadialFillTest, AQuarterFromEachOriginCoversTheQuadrantAfterIt) {
    struct Case {
        RadialOrigin origin;
        bool clockwise;
        const char* filled;  // the one quadrant a quarter turn covers
    };
    // Clockwise is as seen on screen: from the bottom the pie moves left, so its first quarter is
    // the bottom-left. The top going anticlockwise has its own test above.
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

// Runs 4 shapes, 4 origins, 2 directions and 12 amounts, each with and without a clip: 768 fills.
// For every pixel it works out from the angle whether the pie should cover it and from the
// position which texel it should show, then counts the disagreements.
TEST_F(RadialFillTest, DrawnInQuartersEveryPixelIsWhereThePieSaysWithItsOwnColour) {
    // A picture whose every pixel differs, so that a quarter copied from the wrong part of it
    // shows as well as one left out, drawn twice (the alpha would add up) or cut wrongly.
    auto gradient = [&](int w, int h) {
        // Red grows with x, green with y and blue stays at 200, so a pixel's colour tells where in
        // the picture it came from. The caller must destroy the returned texture.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y) {
            // Rows are found through the pitch, in bytes, because a surface row may be longer than
            // its pixels.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) {
                row[x] = SDL_MapRGBA(s->format, static_cast<Uint8>(x * 255 / w),
                                     static_cast<Uint8>(y * 255 / h), 200, 255);
            }
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        // Blending has to be on for the alpha to mix the picture with the background.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    // The picture's own size, then the rectangle it is drawn into. Where the two sizes agree each
    // texel lands on one pixel; the last shape magnifies 8 texels to 100 px.
    struct Shape {
        int tw, th;
        SDL_Rect rect;
        const char* what;
    };
    const Shape shapes[] = {
        {100, 100, {50, 50, 100, 100}, "even, 1:1"},
        {39, 39, {60, 71, 39, 39}, "odd, 1:1"},
        {41, 27, {30, 40, 41, 27}, "odd and wide, 1:1"},
        {8, 8, {50, 50, 100, 100}, "stretched"},
    };
    const float amounts[] = {0.05f, 0.125f, 0.15f, 0.2f,   0.3f,  0.4f,
                             0.5f,  0.6f,   0.65f, 0.875f, 0.97f, 1.0f};
    // Translucent on purpose: blue 200 over a background of 0 gives 125 when drawn once but 172
    // when drawn twice, far beyond the tolerance of 4.
    constexpr int kAlpha = 160;
    // The right edge at 80 cuts through three of the shapes; the 41 px wide one ends at 71 and
    // lies wholly inside.
    const SDL_Rect clip{0, 0, 80, 200};
    auto blend = [](int picture, int background) {
        return (picture * kAlpha + background * (255 - kAlpha)) / 255;
    };
    for (const Shape& shape : shapes) {
        SDL_Texture* picture = gradient(shape.tw, shape.th);
        const SDL_Rect& box = shape.rect;
        const Quad quad = Quad::FromRect({static_cast<float>(box.x), static_cast<float>(box.y),
                                          static_cast<float>(box.w), static_cast<float>(box.h)});
        // The index is cast to RadialOrigin, so the direction tables must follow the enum's order:
        // bottom, right, top, left.
        for (int o = 0; o < 4; ++o) {
            // The origin's direction in the picture's square (y down).
            const float ox[] = {0, 1, 0, -1};
            const float oy[] = {1, 0, -1, 0};
            for (bool clockwise : {true, false}) {
                for (float amount : amounts) {
                    for (bool clipped : {false, true}) {
                        Clear();
                        if (clipped) SDL_RenderSetClipRect(renderer, &clip);
                        Drawing::RadialFill360(renderer, picture, quad, {255, 255, 255, kAlpha},
                                               amount, clockwise, static_cast<RadialOrigin>(o));
                        // The clip is read back straight after the fill, which must leave both the
                        // rectangle and the enabled state as it found them.
                        SDL_Rect after{0, 0, 0, 0};
                        SDL_RenderGetClipRect(renderer, &after);
                        EXPECT_EQ(SDL_RenderIsClipEnabled(renderer) == SDL_TRUE, clipped);
                        if (clipped) {
                            EXPECT_TRUE(SDL_RectEquals(&after, &clip)) << "clip restored";
                        }
                        // The unclipped rounds do not reset the clip themselves, so it has to come
                        // off here.
                        SDL_RenderSetClipRect(renderer, nullptr);
                        Snap();
                        // Mismatches are counted and reported once per fill, rather than one
                        // failure for each pixel.
                        int wrong = 0;
                        for (int y = 0; y < kHeight; ++y) {
                            for (int x = 0; x < kWidth; ++x) {
                                const bool inBox = x >= box.x && x < box.x + box.w && y >= box.y &&
                                                   y < box.y + box.h;
                                // Comparing x is enough: the clip starts at 0 and its height of
                                // 200 reaches below every box.
                                const bool inClip = !clipped || x < clip.x + clip.w;
                                if (!inBox || !inClip) {
                                    wrong += IsBackground(x, y) ? 0 : 1;
                                    continue;
                                }
                                // The pixel's angle past the origin, in the square's space.
                                const float u = (x + 0.5f - box.x) / box.w - 0.5f;
                                const float v = (y + 0.5f - box.y) / box.h - 0.5f;
                                // The cross and dot products with the origin's direction give a
                                // signed angle, clockwise on screen. From the bottom (0, 1), a
                                // pixel straight left at (-0.25, 0) gives atan2(0.25, 0), a
                                // quarter turn. Since u and v are scaled to the box, an eighth
                                // from the top ends at the corner in a wide box too.
                                float angle =
                                    std::atan2(ox[o] * v - oy[o] * u, ox[o] * u + oy[o] * v);
                                // An anticlockwise fill is the mirror image, so the sign flips
                                // before the angle is brought into one full turn: minus 90 degrees
                                // becomes 270.
                                if (!clockwise) angle = -angle;
                                if (angle < 0) angle += 2 * 3.14159265f;
                                const float end = amount * 2 * 3.14159265f;
                                // The triangles leave out a picture's last column and row (as
                                // SDL draws them), and pixels this near an edge of the pie go
                                // either way.
                                if (x == box.x + box.w - 1 || y == box.y + box.h - 1) continue;
                                const float px = std::hypot(u * box.w, v * box.h);
                                const float side = std::max(box.w, box.h) * 0.5f;
                                // The starting edge can be near from both sides: 350 degrees is 10
                                // away from it.
                                const float fromStart = std::min(angle, 2 * 3.14159265f - angle);
                                const float fromEnd = std::fabs(angle - end);
                                // Distance from the centre times the sine of the angle is roughly
                                // the distance to the pie's edge in pixels. At 40 px, 2 degrees
                                // give 1.4 and are skipped, while 3 degrees give 2.1 and are
                                // checked. The angle is capped near a quarter turn because the
                                // sine falls again beyond it, which would make far pixels look
                                // close. A full pie has no end edge to skip.
                                if (px < 2 || px * std::sin(std::min(fromStart, 1.5f)) < 1.5f ||
                                    (amount < 1 && px * std::sin(std::min(fromEnd, 1.5f)) < 1.5f) ||
                                    side < 1) {
                                    continue;
                                }
                                const bool drawn = !IsBackground(x, y);
                                // One comparison catches both faults, a pixel left out of the pie
                                // and one drawn beyond its end.
                                if (drawn != (angle < end)) {
                                    ++wrong;
                                    continue;
                                }
                                if (!drawn) continue;
                                // Maps the pixel back to its texel. In the stretched shape, column
                                // 50 of 100 belongs to texel 50 * 8 / 100 = 4, whose red is 4 *
                                // 255 / 8 = 127 before blending.
                                const int texelX = (x - box.x) * shape.tw / box.w;
                                const int texelY = (y - box.y) * shape.th / box.h;
                                const SDL_Color c = Pixel(x, y);
                                // SDL's triangles may sample a texel or two off when magnified.
                                const int slack = 4 + 2 * 255 / std::min(shape.tw, shape.th);
                                if (std::abs(c.r - blend(texelX * 255 / shape.tw, kBackground.r)) >
                                        slack ||
                                    std::abs(c.g - blend(texelY * 255 / shape.th, kBackground.g)) >
                                        slack ||
                                    std::abs(c.b - blend(200, kBackground.b)) > 4) {
                                    ++wrong;
                                }
                            }
                        }
                        EXPECT_EQ(wrong, 0) << shape.what << ", origin " << o
                                            << (clockwise ? " clockwise " : " anticlockwise ")
                                            << amount << (clipped ? " clipped" : "");
                    }
                }
            }
        }
        SDL_DestroyTexture(picture);
    }
}

TEST_F(DrawingTest, VerticalFillGrowsFromTheChosenEdge) {
    SDL_Texture* white = SolidTexture(8, 8, kWhite);
    Drawing::VerticalFill(renderer, white, Quad::FromRect({0, 0, 40, 100}), kWhite, 0.3f);
    Drawing::VerticalFill(renderer, white, Quad::FromRect({100, 0, 40, 100}), kWhite, 0.3f, false);
    Snap();
    // By default the fill rises from the bottom, so 30% of 100 px covers rows 70 to 99; with false
    // it hangs from the top and covers rows 0 to 29.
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
    // The top-left arc has its centre at (40, 40) and a radius of 20, while this pixel is about 26
    // px away from it. The bottom-right probe is equally far from its centre at (100, 60).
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
    // A quarter along the top edge is (10, 2.5) and along the bottom edge (0, 2.5); halfway
    // between them is (5, 2.5). The corners are therefore listed top-left, top-right,
    // bottom-right, bottom-left.
    const SDL_FPoint p = q.At(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    EXPECT_FLOAT_EQ(p.y, 2.5f);
    // Channels are scaled by 255 and rounded, not cut off: 0.5 becomes 127.5 and then 128.
    const SDL_Color c = ToSdlColor({1.0f, 0.5f, 0.0f, 2.0f});
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 128);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.a, 255) << "clamped";
}

}  // namespace
}  // namespace zorbel
