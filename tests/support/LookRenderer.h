#pragma once
// The game's scene renderer with the real fonts, drawing into memory: a screen is drawn
// headless as the player would see it, written as PNG for a look by eye, and its texts
// are measured as drawn.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdl/FontProvider.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"

namespace zorbel::testing {

// The scene renderer and its text and picture caches on a renderer of the caller's.
struct SceneDrawing {
    // Adds a test failure when no CJK font is installed.
    explicit SceneDrawing(SDL_Renderer* renderer);

    // One line for each shown text under `root` whose picture, as drawn, is larger than
    // its rectangle by more than `slackPixels`: its path, its text and both sizes. Empty
    // when all fit.
    std::vector<std::string> TextsThatDoNotFit(const engine::GameObject& root,
                                               float slackPixels = 0.5f);

    FontProvider fonts;
    TextRenderer text;
    TextureCache textures;
    SceneRenderer scene;
};

// A software renderer on its own surface, the reference screen size by default.
class LookRenderer {
public:
    // Chooses the headless drivers first. Failures are added to the running test;
    // Ok() tells whether drawing can go on.
    explicit LookRenderer(int width = kReferenceWidth, int height = kReferenceHeight);
    ~LookRenderer();
    LookRenderer(const LookRenderer&) = delete;
    LookRenderer& operator=(const LookRenderer&) = delete;

    bool Ok() const { return drawing_ && drawing_->fonts.Ok(); }
    // The frame of `world` on black.
    void Draw(const engine::World& world);
    // Writes what was drawn last; false (and a test failure) when it cannot.
    bool SavePng(const std::filesystem::path& file);
    // The pixels drawn last inside `area` (cut to the surface), row by row, as 0xRRGGBB.
    std::vector<uint32_t> Pixels(SDL_Rect area);
    std::vector<std::string> TextsThatDoNotFit(const engine::GameObject& root,
                                               float slackPixels = 0.5f) {
        return drawing_->TextsThatDoNotFit(root, slackPixels);
    }
    SceneDrawing& drawing() { return *drawing_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneDrawing> drawing_;
};

// Where tests keep pictures for a person to look at: build/<preset>/screenshots, made
// when missing.
std::filesystem::path ScreenshotFolder();

}  // namespace zorbel::testing
