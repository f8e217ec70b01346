#pragma once
// Something drawn above the scene and below the notices, such as a full-screen advert.
// While it shows it sees the pointer before the scene does.
#include <SDL.h>

namespace zorbel {

class TextRenderer;
class TextureCache;

class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;

    virtual bool IsShowing() const = 0;
    // Draws the overlay; `now` is the loop's clock in seconds (fixed steps when headless).
    virtual void Draw(SDL_Renderer* renderer, TextRenderer& text, TextureCache& textures,
                      double now) = 0;
    // A pointer at window pixels (x, y): pressed on the press and on moves while held, not
    // pressed on the release. True when the overlay took it; the scene then never sees it.
    virtual bool HandlePointer(float x, float y, bool pressed) = 0;
};

}  // namespace zorbel
