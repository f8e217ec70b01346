#pragma once
// The full-screen advert of the local network, drawn over the game like the toasts: a
// house advert for another studio title (icon, name, pitch, a gentle bobbing animation),
// a call to action, a countdown "5, 4, ..." and a close button at the top right, with the
// network's screen texts (the player's language). While it is up it takes every pointer
// event. A press on the close button ends it; the reward is earned only when the countdown
// had run out.
//
// It is one of the game loop's screen overlays (GameLoop::AddOverlay): drawn once a frame
// after the game with `now` in seconds of the loop's clock, and offered every pointer
// event before the game sees it.
//
// Time comes only from the `now` passed in, so tests drive the countdown.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ads/LocalAdNetwork.h"
#include "platform/sdl/ScreenOverlay.h"

namespace zorbel {

class TextRenderer;
class TextureCache;

class AdOverlay final : public ScreenOverlay {
public:
    explicit AdOverlay(LocalAdNetwork& network) : network_(network) {}

    // A full-screen advert is up (and takes the pointer).
    bool IsShowing() const override;

    // Advances the advert's clock to `now` and lays it out for a screen of the given size;
    // the countdown of a new advert starts at the first call that sees it. Draw() calls it.
    void Update(double now, int width, int height);
    void Draw(SDL_Renderer* renderer, TextRenderer& text, TextureCache& textures,
              double now) override;

    // True when the event was taken (always, while an advert is up).
    bool HandlePointer(float x, float y, bool pressed) override;

    // Whole seconds left on the countdown of the advert on screen (0: watched).
    int SecondsLeft() const;
    // The line beside the close button: the seconds to the reward, or that it was earned.
    std::string StatusText() const;
    bool WatchedToEnd() const;
    // Where the close button is, as last laid out.
    SDL_FRect CloseButton() const;
    // Where the call to action is at rest (it pulses around this), as last laid out; a
    // press there opens the advertised title's page and keeps the advert up.
    SDL_FRect ActionButton() const;

private:
    double Elapsed() const;
    // The advert's card, and the call to action inside it.
    SDL_FRect Card() const;
    float Unit() const;
    // Where the card's parts go. A card much wider than tall (a window turned wide) puts
    // the icon at its left and the words and the call to action at its right; otherwise
    // they stand one above the other, the icon as large as the room the others leave.
    struct CardParts {
        SDL_FRect icon;
        SDL_FRect name;
        SDL_FRect pitch;
        SDL_FRect action;
    };
    CardParts Parts() const;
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
