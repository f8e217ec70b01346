#pragma once
// A software renderer drawing into a memory surface, with pixel read-back, for checking
// what the drawing code really puts on screen. No display or sound device is needed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/sdl/SdlVideo.h"
#include "support/HeadlessDrivers.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"

namespace zorbel::testing {

class RenderFixture : public PlatformFixture {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 200;
    static constexpr SDL_Color kBackground{10, 20, 30, 255};

    void SetUp() override {
        PlatformFixture::SetUp();
        UseHeadlessDrivers();
        target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(target, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        Clear();
    }
    void TearDown() override {
        if (snapshot) SDL_FreeSurface(snapshot);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
        PlatformFixture::TearDown();
    }

    void Clear(SDL_Color c = kBackground) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer);
    }
    // Reads what was drawn so far; Pixel() looks at the last read.
    void Snap() {
        if (snapshot) SDL_FreeSurface(snapshot);
        snapshot = ReadPixels(renderer);
        ASSERT_NE(snapshot, nullptr);
    }
    SDL_Color Pixel(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(snapshot->pixels) + y * snapshot->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    bool IsBackground(int x, int y) const {
        const SDL_Color c = Pixel(x, y);
        return c.r == kBackground.r && c.g == kBackground.g && c.b == kBackground.b;
    }
    // Pixels in the box (x0..x1, y0..y1 exclusive) that differ from the background.
    int InkIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += IsBackground(x, y) ? 0 : 1;
        }
        return n;
    }
    // A solid-colour texture of the given size.
    SDL_Texture* SolidTexture(int w, int h, SDL_Color c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* snapshot = nullptr;
};

}  // namespace zorbel::testing
