/*
 * Draws the intro as a function of time, so a given moment gives the same picture whatever was
 * drawn before. The constructor sets up a software renderer over one surface and loads the splash;
 * Ok reports whether that worked and must be checked before Render. Render paints from back to
 * front: white, meadow, logo, sparkles, closing fade. Only the logo texture is kept between calls,
 * as a cache for its last width.
 */
#include "IntroFrames.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zorbel::introgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// 0 at `from`, 1 at `to`, eased in and out.
double Smooth(double t, double from, double to) {
    // `from` and `to` must differ. A quarter of the way gives about 0.16, halfway 0.5.
    const double x = Clamp01((t - from) / (to - from));
    return x * x * (3 - 2 * x);
}

// A drop that overshoots and settles (0 -> 1).
double Bounce(double x) {
    x = Clamp01(x);
    // A cosine that dies away: 0 at the start, about 1.15 at x = 0.3125, and within 0.3% of 1 at
    // the end.
    return 1 - std::exp(-6 * x) * std::cos(3.2 * kPi * x);
}

// Returns null if the file can't be opened, drawn or uploaded; otherwise the caller owns the
// texture.
SDL_Texture* LoadSvg(SDL_Renderer* renderer, const std::filesystem::path& file, int width,
                     int height) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

// A four-pointed star of radius r at (x, y).
void Sparkle(SDL_Renderer* renderer, float x, float y, float r, Uint8 alpha) {
    const SDL_Color c{255, 232, 120, alpha};
    std::array<SDL_Vertex, 9> v{};
    // Vertex 0 is the centre, and 1 to 8 run round the rim, long points alternating with short
    // notches.
    v[0] = {{x, y}, c, {0, 0}};
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        const float len = i % 2 == 0 ? r : r * 0.28f;
        v[i + 1] = {
            {x + len * static_cast<float>(std::cos(a)), y + len * static_cast<float>(std::sin(a))},
            c,
            {0, 0}};
    }
    std::array<int, 24> idx{};
    for (int i = 0; i < 8; ++i) {
        idx[i * 3] = 0;
        idx[i * 3 + 1] = i + 1;
        // The modulo closes the star: the last triangle, i = 7, joins rim points 8 and 1.
        idx[i * 3 + 2] = (i + 1) % 8 + 1;
    }
    SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

}  // namespace

IntroFrames::IntroFrames(std::filesystem::path artDir) : artDir_(std::move(artDir)) {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target_) {
        error_ = SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    // Untextured shapes use this mode, so the sparkles and the closing fade need it for their
    // alpha to count.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    splash_ = LoadSvg(renderer_, artDir_ / "splash.svg", kWidth, kHeight);
    if (!splash_) error_ = "splash.svg cannot be drawn: " + std::string(IMG_GetError());
}

IntroFrames::~IntroFrames() {
    // Textures go before their renderer, and the renderer before the surface it draws into.
    if (logo_) SDL_DestroyTexture(logo_);
    if (splash_) SDL_DestroyTexture(splash_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

bool IntroFrames::Ok(std::string& error) const {
    error = error_;
    return error_.empty();
}

// The texture stays owned by this object and is valid until a call with another width. After a
// failed load the next call tries again.
SDL_Texture* IntroFrames::Logo(int width) {
    width = std::max(8, width);
    if (logo_ && logoWidth_ == width) return logo_;
    if (logo_) SDL_DestroyTexture(logo_);
    // Drawn anew at each size, so it stays sharp while it grows.
    logo_ = LoadSvg(renderer_, artDir_ / "logo.svg", width, width / 2);
    logoWidth_ = width;
    return logo_;
}

SDL_Surface* IntroFrames::Render(double t) {
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);

    // The meadow fades in from white.
    SDL_SetTextureAlphaMod(splash_, static_cast<Uint8>(255 * Smooth(t, 0.0, 0.45)));
    SDL_RenderCopy(renderer_, splash_, nullptr, nullptr);

    // The logo drops from above the screen and settles a little above the middle, then
    // breathes gently.
    const double drop = Bounce((t - 0.35) / 1.0);
    const double breathe = 1 + 0.03 * std::sin(std::max(0.0, t - 1.35) * 2 * kPi / 1.1);
    const double grow = 0.6 + 0.4 * Smooth(t, 0.35, 1.0);
    // Grows from 180 to 300 pixels, then breathes between 291 and 309.
    const int logoW = static_cast<int>(std::lround(300 * grow * breathe));
    const float restY = kHeight * 0.21f;  // above the splash's chicken
    // The height of the logo's centre: -100 is out of sight, and the rest position is 134.4. The
    // overshoot carries it down to about 170 first.
    const float y = static_cast<float>(-100 + (restY + 100) * drop);
    if (t >= 0.35) {
        if (SDL_Texture* logo = Logo(logoW)) {
            const float w = static_cast<float>(logoW);
            const SDL_FRect r{(kWidth - w) / 2, y - w / 4, w, w / 2};
            // A swing in degrees that starts at 0, peaks a little above 4 and dies away.
            const double tilt =
                8 * std::exp(-4 * std::max(0.0, t - 0.35)) * std::sin(std::max(0.0, t - 0.35) * 9);
            SDL_RenderCopyExF(renderer_, logo, nullptr, &r, tilt, nullptr, SDL_FLIP_NONE);
        }
    }

    // Sparkles twinkle round the settled logo.
    struct Spot {
        float x, y, r, phase;
    };
    static const std::array<Spot, 7> kSpots{{{34, 70, 14, 0.0f},
                                             {330, 52, 11, 0.9f},
                                             {336, 196, 16, 0.4f},
                                             {26, 204, 10, 1.4f},
                                             {180, 34, 9, 1.9f},
                                             {262, 226, 12, 0.7f},
                                             {96, 232, 8, 1.2f}}};
    // Rises from 1.2 s to 1.5 s, holds at 1, and is back to 0 by 2.6 s.
    const double shine = Smooth(t, 1.2, 1.5) * (1 - Smooth(t, 2.3, 2.6));
    for (const Spot& s : kSpots) {
        const double pulse = 0.5 + 0.5 * std::sin((t - 1.2) * 2 * kPi * 1.3 + s.phase * 3);
        // The radius swings between 0.75 and 1.5 times the spot's own, so 14 gives 10.5 to 21.
        const float r = 1.5f * s.r * static_cast<float>(0.5 + 0.5 * pulse);
        Sparkle(renderer_, s.x, s.y, r, static_cast<Uint8>(255 * shine * (0.4 + 0.6 * pulse)));
    }

    // Everything fades to white for the boot layer behind.
    const double fade = Smooth(t, 2.45, kSeconds - 1.0 / kFramesPerSecond);
    if (fade > 0) {
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, static_cast<Uint8>(255 * fade));
        SDL_RenderFillRect(renderer_, nullptr);
    }
    // Flushes queued drawing into the surface. The caller gets that same surface each time: it
    // must not free it, and must use it before the next Render.
    SDL_RenderPresent(renderer_);
    return target_;
}

}  // namespace zorbel::introgen
