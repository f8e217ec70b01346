#pragma once
// The full-screen advert of the local network, drawn over the game like the toasts: a
// house advert for another studio title (icon, name, pitch, a gentle bobbing animation),
// a countdown "5, 4, ..." and a close button at the top right. While it is up it takes
// every pointer event. A press on the close button ends it; the reward is earned only
// when the countdown had run out.
//
// The main loop, once a frame and after drawing the game:
//   overlay.Draw(renderer, text, textures, now);     // `now`: seconds of the loop's clock
// and for every pointer event, before the game sees it:
//   if (overlay.HandlePointer(x, y, pressed)) continue;   // renderer output pixels
//
// Time comes only from the `now` passed in, so tests drive the countdown.
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/ads/LocalAdNetwork.h"

namespace zorbel {

class TextRenderer;
class TextureCache;

class AdOverlay {
public:
    explicit AdOverlay(LocalAdNetwork& network) : network_(network) {}

    // A full-screen advert is up (and takes the pointer).
    bool IsShowing() const;

    // Advances the advert's clock to `now` and lays it out for a screen of the given size;
    // the countdown of a new advert starts at the first call that sees it. Draw() calls it.
    void Update(double now, int width, int height);
    void Draw(SDL_Renderer* renderer, TextRenderer& text, TextureCache& textures, double now);

    // True when the event was taken (always, while an advert is up).
    bool HandlePointer(float x, float y, bool pressed);

    // Whole seconds left on the countdown of the advert on screen (0: watched).
    int SecondsLeft() const;
    bool WatchedToEnd() const;
    // Where the close button is, as last laid out.
    SDL_FRect CloseButton() const;

private:
    double Elapsed() const;
    void DrawBanner(SDL_Renderer* renderer, TextRenderer& text, TextureCache& textures,
                    const LocalAdNetwork::Screen& banner);

    LocalAdNetwork& network_;
    std::optional<LocalAdNetwork::Screen> screen_;
    uint64_t showId_ = 0;
    double start_ = 0;
    double now_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace zorbel
