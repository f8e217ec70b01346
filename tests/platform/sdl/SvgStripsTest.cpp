// A large picture rasterised in strips on several threads must look like the picture
// rasterised whole.
#include <gtest/gtest.h>

#include <fstream>

#include "RenderFixture.h"
#include "platform/sdl/SvgStrips.h"
#include "platform/sdl/TextureCache.h"

namespace zorbel {
namespace {

// A background like the farms': gradients, shapes and strokes across the strips' edges.
const char kMeadow[] =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="750" height="1334" viewBox="0 0 750 1334">)svg"
    R"svg(<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="700" gradientUnits="userSpaceOnUse">)svg"
    R"svg(<stop offset="0" stop-color="#9ED8F0"/><stop offset="1" stop-color="#E4F5FB"/>)svg"
    R"svg(</linearGradient></defs>)svg"
    R"svg(<rect width="750" height="1334" fill="url(#sky)"/>)svg"
    R"svg(<circle cx="380" cy="520" r="233" fill="#9ED36B" stroke="#5A3A22" stroke-width="7"/>)svg"
    R"svg(<path d="M0 900 Q375 700 750 930 L750 1334 L0 1334 Z" fill="#7CB342" opacity="0.8"/>)svg"
    R"svg(</svg>)svg";

// Two measures are needed: worst catches a strong error in a single pixel, pixels catches a faint
// one spread over a large area.
struct Difference {
    int worst = 0;   // largest difference of a colour channel
    int pixels = 0;  // pixels differing by more than one step
};

// Only the area common to both surfaces is compared, so a wrong height goes unnoticed here and
// needs a check of its own. Both surfaces must have four bytes per pixel. Rows are found through
// each surface's own pitch, as the two may be padded differently.
Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    for (int y = 0; y < std::min(a->h, b->h); ++y) {
        const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < std::min(a->w, b->w); ++x) {
            int most = 0;
            for (int c = 0; c < 4; ++c)
                most = std::max(most, std::abs(pa[x * 4 + c] - pb[x * 4 + c]));
            d.worst = std::max(d.worst, most);
            // A difference of one step is taken as rounding and not counted, though it still shows
            // in worst.
            d.pixels += most > 1 ? 1 : 0;
        }
    }
    return d;
}

TEST(SvgStripsTest, StripsStackUpToTheWholeRaster) {
    std::string error;
    SDL_Surface* whole = RasteriseSvgText(kMeadow, 450, error);
    ASSERT_NE(whole, nullptr) << error;
    // The picture of 750 units is drawn 450 pixels wide, a scale of 0.6, so its 1334 units give
    // 800.4 rows, rounded up to 801. The strips must start at row 0 and end at that same row, or
    // the stack would lose the last, partly covered row.
    const std::vector<SvgStrip> strips = PlanSvgStrips(450, 750, 1334, 8);
    ASSERT_EQ(strips.size(), 8u);
    EXPECT_EQ(strips.front().top, 0);
    EXPECT_EQ(strips.back().top + strips.back().rows, 801) << "every row, as the whole has";
    std::vector<SDL_Surface*> rasters;
    for (const SvgStrip& strip : strips) {
        const std::string cut = SvgStripText(kMeadow, 450, 750, strip);
        ASSERT_FALSE(cut.empty());
        // Each cut is a complete SVG text of its own, rasterised at the full width of 450 so that
        // its scale equals that of the whole picture.
        rasters.push_back(RasteriseSvgText(cut, 450, error));
        ASSERT_NE(rasters.back(), nullptr) << error;
    }
    SDL_Surface* stacked = StackSvgStrips(rasters, strips, 450);
    ASSERT_NE(stacked, nullptr);
    EXPECT_EQ(stacked->h, 801);
    // A curve crossing a strip's edge is flattened from other numbers: its antialiased edge
    // may move by a hair there, nowhere else.
    const Difference d = Compare(whole, stacked);
    EXPECT_LE(d.worst, 8);
    EXPECT_LE(d.pixels, 20) << "of " << 450 * 801;
    SDL_FreeSurface(whole);
    SDL_FreeSurface(stacked);
}

TEST(SvgStripsTest, SmallPicturesAndUnusualRootsAreRasterisedWhole) {
    // Eight strips are asked for, but the planner may return fewer; a single strip means no
    // cutting.
    EXPECT_EQ(PlanSvgStrips(144, 240, 96, 8).size(), 1u) << "too small to be worth it";
    // Top row 100 and 100 rows, in pixels of the 450 wide raster.
    const SvgStrip strip{100, 100};
    struct Case {
        const char* root;
        bool cut;
    };
    const Case cases[] = {
        {R"(<svg width="750" height="1334" viewBox="0 0 750 1334">)", true},
        {R"(<svg width="750" height="1334">)", false},                          // no view
        {R"(<svg width="750" height="1334" viewBox="10 0 750 1334">)", false},  // moved view
        {R"(<svg width="75%" height="1334" viewBox="0 0 750 1334">)", false},   // not a number
        {R"(<svg viewBox="0 0 750 1334">)", false},
    };
    // An empty text from SvgStripText says that the root cannot be cut. It needs a plain numeric
    // width and height and a viewBox that starts at 0 0.
    for (const Case& c : cases) {
        const std::string svg = std::string(c.root) + "<rect width=\"750\" height=\"1334\"/></svg>";
        const std::string cut = SvgStripText(svg, 450, 750, strip);
        EXPECT_EQ(!cut.empty(), c.cut) << c.root;
        if (c.cut) {
            // The strip is converted from pixels to picture units: 100 / 0.6 = 166.666667. The
            // value appears twice in the viewBox because this strip's top equals its height.
            EXPECT_NE(cut.find("height=\"166.666667\""), std::string::npos) << cut;
            EXPECT_NE(cut.find("viewBox=\"0 166.666667 750 166.666667\""), std::string::npos)
                << cut;
        }
    }
}

class SvgStripsCacheTest : public testing::RenderFixture {};

TEST_F(SvgStripsCacheTest, ABatchedLargePictureLooksLikeOneRasterisedAlone) {
    testing::TempFolder dir;
    const std::string file = (dir / "meadow.svg").string();
    std::ofstream(file) << kMeadow;
    TextureCache alone(renderer);
    // Outside a batch, Get returns the finished picture at once, which gives the reference.
    SDL_Texture* single = alone.Get(file, 450, 800);
    TextureCache batched(renderer);
    batched.BeginBatch();
    // Inside a batch Get only hands out a placeholder; the picture is ready after EndBatch and has
    // to be fetched again with the same file and size.
    EXPECT_TRUE(batched.IsPlaceholder(batched.Get(file, 450, 800)));
    EXPECT_TRUE(batched.EndBatch());
    SDL_Texture* cut = batched.Get(file, 450, 800);
    ASSERT_FALSE(batched.IsPlaceholder(cut));
    // Opacity must not depend on the path taken, although the cut picture is put together from
    // several rasters.
    EXPECT_EQ(batched.IsOpaque(cut), alone.IsOpaque(single));

    // Pieces of both, across the strips' edges (every hundred rows).
    auto piece = [&](SDL_Texture* t, int top) {
        Clear({0, 0, 0, 255});
        const SDL_Rect source{0, top, kWidth, kHeight};
        const SDL_Rect target{0, 0, kWidth, kHeight};
        SDL_RenderCopy(renderer, t, &source, &target);
        Snap();
        // The fixture keeps one snapshot, so each piece is duplicated to outlive the next Snap.
        // The caller frees the copy.
        return SDL_DuplicateSurface(snapshot);
    };
    for (int top : {0, 250, 600}) {
        SDL_Surface* a = piece(single, top);
        SDL_Surface* b = piece(cut, top);
        const Difference d = Compare(a, b);
        EXPECT_LE(d.worst, 8) << "rows from " << top;
        EXPECT_LE(d.pixels, 20) << "rows from " << top;
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
}

}  // namespace
}  // namespace zorbel
