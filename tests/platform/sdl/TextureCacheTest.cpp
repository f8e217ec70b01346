#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "RenderFixture.h"
#include "platform/sdl/Drawing.h"
#include "platform/sdl/TextureCache.h"

namespace zorbel {
namespace {

class TextureCacheTest : public testing::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A 40x20 PNG: left half red, right half blue.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        SDL_Rect left{0, 0, 20, 20};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        png = (dir / "two.png").string();
        ASSERT_EQ(IMG_SavePNG(s, png.c_str()), 0);
        SDL_FreeSurface(s);
        // An SVG that declares 64x32.
        svg = (dir / "bar.svg").string();
        std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">)"
                           << R"(<rect width="64" height="32" fill="#00ff00"/></svg>)";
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
    const int decodes = cache.DecodeCount();
    EXPECT_EQ(cache.Get(png, 10, 5), t);
    EXPECT_EQ(cache.Get(png), t);
    EXPECT_EQ(cache.DecodeCount(), decodes) << "later uses come from the cache";

    Drawing::Image(renderer, t, SDL_FRect{0, 0, 80, 40}, {255, 255, 255, 255});
    Snap();
    EXPECT_EQ(Pixel(10, 20).r, 255);
    EXPECT_EQ(Pixel(70, 20).b, 255);
}

TEST_F(TextureCacheTest, SvgsAreRasterisedAtTheDrawnSizeBucket) {
    TextureCache cache(renderer);
    EXPECT_EQ(cache.NativeSize(svg).x, 64);
    EXPECT_EQ(cache.NativeSize(svg).y, 32);

    SDL_Texture* big = cache.Get(svg, 150, 75);
    ASSERT_FALSE(cache.IsPlaceholder(big));
    EXPECT_EQ(TextureSize(big).x, 160) << "150 rounds up to the next bucket";
    EXPECT_EQ(TextureSize(big).y, 80) << "the shape is kept";
    const int decodes = cache.DecodeCount();
    EXPECT_EQ(cache.Get(svg, 140, 70), big) << "same bucket, same texture";
    EXPECT_EQ(cache.DecodeCount(), decodes);
    // Asked by height only, the width follows from the shape.
    EXPECT_EQ(TextureSize(cache.Get(svg, 0, 80)).x, 160);

    SDL_Texture* small = cache.Get(svg, 30, 15);
    EXPECT_NE(small, big);
    EXPECT_EQ(TextureSize(small).x, 32);
    EXPECT_EQ(TextureCache::SvgBucket(0), 0);
    EXPECT_EQ(TextureCache::SvgBucket(1), 32);
    EXPECT_EQ(TextureCache::SvgBucket(32), 32);
    EXPECT_EQ(TextureCache::SvgBucket(33), 64);
}

TEST_F(TextureCacheTest, BadFilesGiveAPlaceholderAndOneLogLineEach) {
    TextureCache cache(renderer);
    const std::string missing = (dir / "missing.png").string();
    const std::string broken = (dir / "broken.png").string();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(cache.IsPlaceholder(cache.Get(missing, 50, 50)));
        EXPECT_TRUE(cache.IsPlaceholder(cache.Get(broken)));
    }
    EXPECT_FALSE(cache.Loaded(missing));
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
    SDL_Texture* grey = cache.Get(png, 0, 0, true);
    ASSERT_NE(grey, colour);
    EXPECT_EQ(cache.Get(png, 0, 0, true), grey) << "cached";
    Drawing::Image(renderer, grey, SDL_FRect{0, 0, 40, 20}, {255, 255, 255, 255});
    Drawing::Image(renderer, colour, SDL_FRect{0, 50, 40, 20}, {255, 255, 255, 255});
    Snap();
    for (int x : {5, 35}) {
        const SDL_Color c = Pixel(x, 10);
        EXPECT_EQ(c.r, c.g) << x;
        EXPECT_EQ(c.g, c.b) << x;
    }
    EXPECT_EQ(Pixel(5, 10).r, 76) << "red weighs 0.299";
    EXPECT_EQ(Pixel(35, 10).r, 29) << "blue weighs 0.114";
    EXPECT_EQ(Pixel(5, 60).r, 255) << "the colour picture is untouched";
    EXPECT_EQ(Pixel(5, 60).g, 0);
}

}  // namespace
}  // namespace zorbel
