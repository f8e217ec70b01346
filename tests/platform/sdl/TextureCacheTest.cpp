/*
 * Checks how picture files become textures and when they are decoded, reused, tinted, greyed or
 * given back. PNGs keep their own size, whereas SVGs are rasterised at the size drawn, so much of
 * the work is deciding when a new size deserves a raster of its own. Get and Tinted record what a
 * frame asks for and EndFrame closes it, which is how the cache tells a size or tint that holds
 * from one that keeps changing. Tests compare texture pointers and DecodeCount to detect reuse,
 * and draw and Snap where the pixels matter.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "RenderFixture.h"
#include "platform/sdl/Drawing.h"
#include "platform/sdl/TextureCache.h"

namespace zorbel {
namespace {

// Writes the sample pictures into a folder of its own for each test, so no test sees files left by
// another.
class TextureCacheTest : public testing::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A 40x20 PNG: left half red, right half blue.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
        // Blue covers the whole surface first; the red half is then painted over it.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        SDL_Rect left{0, 0, 20, 20};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        png = (dir / "two.png").string();
        ASSERT_EQ(IMG_SavePNG(s, png.c_str()), 0);
        SDL_FreeSurface(s);
        // An SVG that declares 64x32.
        svg = (dir / "bar.svg").string();
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a cache reads it.
        std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">)"
                           << R"(<rect width="64" height="32" fill="#00ff00"/></svg>)";
        // This file exists but cannot be decoded, a different failure from a missing one.
        std::ofstream(dir / "broken.png") << "not a picture at all";
    }

    SDL_Point TextureSize(SDL_Texture* t) {
        SDL_Point p{0, 0};
        SDL_QueryTexture(t, nullptr, nullptr, &p.x, &p.y);
        return p;
    }

    testing::TempFolder dir;
    std::string png;
    std::string svg;
};

TEST_F(TextureCacheTest, PngsLoadOnceAtTheirOwnSize) {
    TextureCache cache(renderer);
    SDL_Texture* t = cache.Get(png, 400, 200);
    ASSERT_FALSE(cache.IsPlaceholder(t));
    EXPECT_EQ(TextureSize(t).x, 40) << "a PNG is not resized for drawing";
    EXPECT_EQ(cache.NativeSize(png).x, 40);
    EXPECT_EQ(cache.NativeSize(png).y, 20);
    // Taken after the first load, so the checks below do not depend on how many decodes that load
    // needed.
    const int decodes = cache.DecodeCount();
    EXPECT_EQ(cache.Get(png, 10, 5), t);
    EXPECT_EQ(cache.Get(png), t);
    EXPECT_EQ(cache.DecodeCount(), decodes) << "later uses come from the cache";

    Drawing::Image(renderer, t, SDL_FRect{0, 0, 80, 40}, {255, 255, 255, 255});
    Snap();
    // The picture is drawn at twice its size, so the seam lies at x = 40: 10 falls in the red half
    // and 70 in the blue.
    EXPECT_EQ(Pixel(10, 20).r, 255);
    EXPECT_EQ(Pixel(70, 20).b, 255);
}

TEST_F(TextureCacheTest, SvgSizesComeFromTheirAttributesWithoutDecoding) {
    TextureCache cache(renderer);
    EXPECT_EQ(cache.NativeSize(svg).x, 64);
    EXPECT_EQ(cache.NativeSize(svg).y, 32);
    EXPECT_TRUE(cache.Loaded(svg));
    EXPECT_EQ(cache.DecodeCount(), 0) << "only drawing rasterises";
}

TEST_F(TextureCacheTest, SvgsAreRasterisedAtExactlyTheDrawnSize) {
    TextureCache cache(renderer);
    struct Case {
        int w, h;          // asked for
        int wantW, wantH;  // the raster
    };
    // The file is 64x32, twice as wide as high. A height of 80 alone therefore gives a width of
    // 160, and a width of 30 alone gives a height of 15. The cases run within one frame, without
    // EndFrame, and each gets its exact raster at once; a new size in a later frame may be served
    // by an existing raster first.
    const Case cases[] = {
        {150, 75, 150, 75},                  // the picture's shape
        {151, 40, 151, 40},                  // stretched: brought to the exact size too
        {0, 80, 160, 80},                    // one side given: the other follows the shape
        {30, 0, 30, 15},    {0, 0, 64, 32},  // own size
    };
    for (const Case& c : cases) {
        SDL_Texture* t = cache.Get(svg, c.w, c.h);
        ASSERT_FALSE(cache.IsPlaceholder(t));
        EXPECT_EQ(TextureSize(t).x, c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(TextureSize(t).y, c.wantH) << c.w << "x" << c.h;
    }
    const int decodes = cache.DecodeCount();
    EXPECT_EQ(TextureSize(cache.Get(svg, 150, 75)).x, 150);
    EXPECT_EQ(cache.DecodeCount(), decodes) << "the same size comes from the cache";
    // A full green rectangle: opaque, and stretched without fringes.
    EXPECT_TRUE(cache.IsOpaque(cache.Get(svg, 151, 40)));
    Drawing::Image(renderer, cache.Get(svg, 151, 40), SDL_FRect{0, 0, 151, 40},
                   {255, 255, 255, 255});
    Snap();
    // The last column and row of the 151x40 picture, where a badly stretched raster would show a
    // blended edge.
    EXPECT_EQ(Pixel(150, 39).g, 255);
    EXPECT_EQ(Pixel(150, 39).r, 0);
}

TEST_F(TextureCacheTest, ARasterRoundedUpByTheRasteriserKeepsItsLastColumnAndRow) {
    // 750 x 1334 drawn at 450 x 800: the rasteriser's surface comes out a pixel larger and
    // empty at its edge, which must not become a see-through fringe.
    const std::string full = (dir / "full.svg").string();
    std::ofstream(full)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="750" )"
        << R"(height="1334"><rect width="750" height="1334" fill="#00ff00"/></svg>)";
    TextureCache cache(renderer);
    // The shape does not fit whole pixels: 450 / 750 is 0.6, and 1334 * 0.6 is 800.4.
    SDL_Texture* t = cache.Get(full, 450, 800);
    EXPECT_EQ(TextureSize(t).x, 450);
    EXPECT_EQ(TextureSize(t).y, 800);
    EXPECT_TRUE(cache.IsOpaque(t)) << "drawn without blending";
    const SDL_Rect solid = cache.SolidPart(t);
    EXPECT_EQ(solid.w, 450);
    EXPECT_EQ(solid.h, 800);
}

TEST_F(TextureCacheTest, ARoundedPictureHasASolidMiddleAndHeldTintsGetTintedCopies) {
    const std::string round = (dir / "round.svg").string();
    // Starting at 0.5 leaves the outermost pixels half covered, so the solid part has to begin
    // further in, even away from the round corners.
    std::ofstream(round) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40">)"
                         << R"(<rect x="0.5" y="0.5" width="79" height="39" rx="10" )"
                         << R"(fill="#ffffff"/></svg>)";
    TextureCache cache(renderer);
    SDL_Texture* plain = cache.Get(round, 80, 40);
    EXPECT_FALSE(cache.IsOpaque(plain)) << "its corners are see-through";
    const SDL_Rect solid = cache.SolidPart(plain);
    EXPECT_GT(solid.w * solid.h, 80 * 40 / 2);
    EXPECT_GT(solid.x, 0);
    EXPECT_LT(solid.x + solid.w, 80);
    EXPECT_LE(solid.y + solid.h, 40);

    // A tint that changes every frame (a fade) is drawn as a tint; one that holds gets a
    // copy of its own.
    cache.EndFrame();
    for (Uint8 a = 100; a < 110; ++a) {
        // Null tells the caller to draw the plain picture with the tint; a copy for each alpha
        // step would fill the cache during a fade.
        EXPECT_EQ(cache.Tinted(round, 80, 40, false, {255, 0, 0, a}), nullptr) << int{a};
        cache.EndFrame();
    }
    const SDL_Color red{255, 0, 0, 128};
    // The first request only makes the tint known. It has to come again in the next frame before a
    // copy is handed out.
    cache.Tinted(round, 80, 40, false, red);
    cache.EndFrame();
    SDL_Texture* tinted = cache.Tinted(round, 80, 40, false, red);
    ASSERT_NE(tinted, nullptr);
    EXPECT_NE(tinted, plain);
    EXPECT_EQ(cache.Get(round, 80, 40), plain) << "the plain picture stays as it was";
    // Opaque white changes nothing, so the plain texture serves and no copy is needed.
    EXPECT_EQ(cache.Tinted(round, 80, 40, false, {255, 255, 255, 255}), plain);
    Clear({0, 0, 0, 255});
    // Drawn with a neutral colour, so the red and the half alpha can come only from the copy: 255
    // * 128 / 255 over black is 128.
    Drawing::Image(renderer, tinted, SDL_FRect{0, 0, 80, 40}, {255, 255, 255, 255});
    Snap();
    EXPECT_NEAR(Pixel(40, 20).r, 128, 2) << "half-transparent red over black";
    EXPECT_EQ(Pixel(40, 20).g, 0);
}

TEST_F(TextureCacheTest, AChangingSizeUsesTheNearestRasterUntilItHolds) {
    TextureCache cache(renderer);
    // The first raster of a picture has nothing to stand in for it, so it is made at once.
    SDL_Texture* settled = cache.Get(svg, 100, 50);
    cache.EndFrame();
    const int decodes = cache.DecodeCount();
    // A tween: a new size every frame.
    for (int w = 101; w < 110; ++w) {
        // Widths 101 to 109 each last one frame, so the 100x50 raster is scaled for them.
        EXPECT_EQ(cache.Get(svg, w, w / 2), settled) << w;
        cache.EndFrame();
    }
    EXPECT_EQ(cache.DecodeCount(), decodes) << "no raster per frame of an animation";
    // The size holds: its own raster from the second frame on.
    cache.Get(svg, 120, 60);
    cache.EndFrame();
    SDL_Texture* held = cache.Get(svg, 120, 60);
    EXPECT_NE(held, settled);
    EXPECT_EQ(TextureSize(held).x, 120);
    EXPECT_EQ(cache.DecodeCount(), decodes + 1);
    // Rasters not drawn for a while are given back; the ones in use stay.
    const size_t before = cache.TextureCount();
    // Only 120x60 is asked for during these frames, so the 100x50 raster goes unused long enough
    // to be freed.
    for (int64_t f = 0; f <= TextureCache::kUnusedFrames + 30; ++f) {
        cache.Get(svg, 120, 60);
        cache.EndFrame();
    }
    EXPECT_LT(cache.TextureCount(), before);
    EXPECT_EQ(cache.Get(svg, 120, 60), held);
}

TEST_F(TextureCacheTest, TheRasterStandingInForAPictureThatNeverHoldsStillIsKept) {
    TextureCache cache(renderer);
    SDL_Texture* settled = cache.Get(svg, 100, 50);
    cache.EndFrame();
    const int decodes = cache.DecodeCount();
    // A picture breathing all the time, drawn from the one raster of its size on screen.
    for (int64_t f = 0; f <= 2 * TextureCache::kUnusedFrames; ++f) {
        const int w = 101 + static_cast<int>(f % 2);
        // The width alternates between 101 and 102, so no size lasts two frames, and 100x50 itself
        // is never asked for again. Standing in must count as use, or the raster would be freed in
        // mid-animation. The assertion is fatal so that a failure is reported once and not for
        // each remaining frame.
        ASSERT_EQ(cache.Get(svg, w, w / 2 + static_cast<int>(f % 3)), settled) << "frame " << f;
        cache.EndFrame();
    }
    EXPECT_EQ(cache.DecodeCount(), decodes) << "never given back and rasterised again";
}

TEST_F(TextureCacheTest, BadFilesGiveAPlaceholderAndOneLogLineEach) {
    TextureCache cache(renderer);
    const std::string missing = (dir / "missing.png").string();
    const std::string broken = (dir / "broken.png").string();
    // Repeated requests show that a failure is remembered: six calls, but one log line per file.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(cache.IsPlaceholder(cache.Get(missing, 50, 50)));
        EXPECT_TRUE(cache.IsPlaceholder(cache.Get(broken)));
    }
    EXPECT_FALSE(cache.Loaded(missing));
    // A file that cannot be decoded reports the placeholder's size, so layout still gets something
    // above zero.
    EXPECT_EQ(cache.NativeSize(broken).x, 16);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("missing.png"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("broken.png"), std::string::npos) << errors[1];

    // The placeholder is visible: it does not draw as nothing.
    Drawing::Image(renderer, cache.Get(missing), SDL_FRect{0, 0, 32, 32}, {255, 255, 255, 255});
    Snap();
    EXPECT_EQ(Pixel(2, 2).r, 255);
    EXPECT_EQ(Pixel(2, 2).b, 255);
}

TEST_F(TextureCacheTest, GreyCopiesHaveEqualChannelsAndKeepTheOriginal) {
    TextureCache cache(renderer);
    SDL_Texture* colour = cache.Get(png);
    // Zero for both sides asks for the picture's own size; the last argument selects the grey
    // copy.
    SDL_Texture* grey = cache.Get(png, 0, 0, true);
    ASSERT_NE(grey, colour);
    EXPECT_EQ(cache.Get(png, 0, 0, true), grey) << "cached";
    Drawing::Image(renderer, grey, SDL_FRect{0, 0, 40, 20}, {255, 255, 255, 255});
    // Drawn after the grey copy exists, to show that making it left the shared original alone.
    Drawing::Image(renderer, colour, SDL_FRect{0, 50, 40, 20}, {255, 255, 255, 255});
    Snap();
    for (int x : {5, 35}) {
        const SDL_Color c = Pixel(x, 10);
        EXPECT_EQ(c.r, c.g) << x;
        EXPECT_EQ(c.g, c.b) << x;
    }
    // 255 * 0.299 is 76.2 and 255 * 0.114 is 29.07, which round to the two values expected here.
    EXPECT_EQ(Pixel(5, 10).r, 76) << "red weighs 0.299";
    EXPECT_EQ(Pixel(35, 10).r, 29) << "blue weighs 0.114";
    EXPECT_EQ(Pixel(5, 60).r, 255) << "the colour picture is untouched";
    EXPECT_EQ(Pixel(5, 60).g, 0);
}

}  // namespace
}  // namespace zorbel
