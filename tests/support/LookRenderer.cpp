/*
 * Draws an engine world into a memory surface and hands the result back as a PNG, as packed pixel
 * values or as a list of texts that outgrow their boxes. The LookRenderer constructor makes the
 * surface, then the renderer on it, then the SceneDrawing on that, and stops at the first failure
 * with the later pointers still null. Ok() must therefore hold before Draw is called. SavePng and
 * Pixels both read the renderer back, so they see the last frame drawn.
 */
#include "support/LookRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/HeadlessDrivers.h"

namespace zorbel::testing {

// Members are built in the order the struct declares them: the fonts before the text renderer, and
// both caches before the scene, because each later one is handed the earlier ones.
SceneDrawing::SceneDrawing(SDL_Renderer* renderer)
    : text(renderer, fonts), textures(renderer), scene(renderer, text, textures) {
    if (!fonts.Ok()) ADD_FAILURE() << "a CJK font must be installed (fonts-noto-cjk)";
    // Texts measure themselves (a scrolled text's height) with these fonts.
    scene.InstallLayoutHook();
}

std::vector<std::string> SceneDrawing::TextsThatDoNotFit(const engine::GameObject& root,
                                                         float slackPixels) {
    std::vector<std::string> misfits;
    for (engine::Text* t : root.GetComponentsInChildren<engine::Text>()) {
        if (t->PlainText().empty() || !t->rectTransform()) continue;
        // Rectangles are in the object's own units while pictures are in pixels, so the box is
        // scaled before the two are compared.
        const float ppu = SceneRenderer::PixelsPerUnit(*t->gameObject());
        const engine::Rect box = t->rectTransform()->rect();
        const float w = box.width * ppu;
        const float h = box.height * ppu;
        const TextBlock block = scene.FitBlock(*t, ppu, w, h);
        const TextImage& drawn = text.Get(block);
        // A line's box holds the face's leading above and below the glyphs: a box as tall as
        // the glyphs holds the text whole, a line more does not.
        const TextLayout& layout = text.LayoutOf(block);
        int largest = 0;
        for (const TextRun& run : block.runs) largest = std::max(largest, run.size);
        const float leading =
            layout.lines.empty() ? 0.0f : std::max(0.0f, layout.lines[0].height - largest);
        if (drawn.width <= w + slackPixels && drawn.height <= h + std::max(slackPixels, leading)) {
            continue;
        }
        std::ostringstream line;
        line << t->gameObject()->Path() << " \"" << t->PlainText() << "\" needs " << drawn.width
             << " x " << drawn.height << ", has " << w << " x " << h;
        misfits.push_back(line.str());
    }
    return misfits;
}

LookRenderer::LookRenderer(int width, int height) {
    UseHeadlessDrivers();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        ADD_FAILURE() << SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        ADD_FAILURE() << SDL_GetError();
        return;
    }
    // SDL's default for fills is to overwrite; with blending, a half-transparent fill mixes with
    // what lies under it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    drawing_ = std::make_unique<SceneDrawing>(renderer_);
}

LookRenderer::~LookRenderer() {
    // The drawing works on the renderer and the renderer on the surface, so they go in the reverse
    // of the order they were made.
    drawing_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void LookRenderer::Draw(const engine::World& world) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawing_->scene.Draw(world);
}

bool LookRenderer::SavePng(const std::filesystem::path& file) {
    SDL_Surface* pixels = ReadPixels(renderer_);
    if (!pixels) {
        ADD_FAILURE() << "could not read the frame back for " << file;
        return false;
    }
    const bool saved = SaveSurfacePng(pixels, file);
    SDL_FreeSurface(pixels);
    if (!saved) ADD_FAILURE() << "could not write " << file;
    return saved;
}

std::vector<uint32_t> LookRenderer::Pixels(SDL_Rect area) {
    std::vector<uint32_t> out;
    const SDL_Rect whole{0, 0, surface_ ? surface_->w : 0, surface_ ? surface_->h : 0};
    SDL_Rect inside{0, 0, 0, 0};
    // No overlap gives an empty result. A missing surface counts as 0 x 0 and also ends here,
    // before the renderer is touched.
    if (SDL_IntersectRect(&area, &whole, &inside) != SDL_TRUE) return out;
    SDL_Surface* pixels = ReadPixels(renderer_);
    if (!pixels) {
        ADD_FAILURE() << "could not read the frame back";
        return out;
    }
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        // Rows are stepped by pitch, which may be larger than four bytes times the width. The
        // bytes 12 34 56 (hex) of a pixel become 0x123456; the fourth byte is dropped.
        const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
        for (int x = inside.x; x < inside.x + inside.w; ++x) {
            const Uint8* p = row + x * 4;
            out.push_back((uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]);
        }
    }
    SDL_FreeSurface(pixels);
    return out;
}

std::filesystem::path ScreenshotFolder() {
    const auto folder = std::filesystem::path(ZORBEL_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace zorbel::testing
