#pragma once
// Drawing primitives for the UI on an SDL renderer: images with a tint, horizontal and
// radial fills, solid and rounded panels. Shapes are given as quads so that rotated and
// scaled elements draw the same way as plain rectangles.
#include <SDL.h>

#include <optional>

#include "platform/engine/Math.h"

namespace zorbel {

// Four corners in screen pixels (y down), clockwise from the top-left.
struct Quad {
    SDL_FPoint topLeft{0, 0};
    SDL_FPoint topRight{0, 0};
    SDL_FPoint bottomRight{0, 0};
    SDL_FPoint bottomLeft{0, 0};

    static Quad FromRect(const SDL_FRect& r) {
        return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    }
    // The point at (u, v) of the quad, u left to right, v top to bottom, both 0..1.
    SDL_FPoint At(float u, float v) const;
    // A rectangle on screen: not turned, not mirrored.
    bool Upright() const;
};

// Where a radial fill starts; the values match the engine image's fill origin.
enum class RadialOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// 0..1 colour channels to 0..255.
SDL_Color ToSdlColor(const engine::Color& c);

struct Drawing {
    // The texture stretched over the quad, multiplied by the tint (colour and alpha).
    // A null texture draws the tint as a solid colour.
    static void Image(SDL_Renderer* r, SDL_Texture* texture, const Quad& quad, SDL_Color tint);
    static void Image(SDL_Renderer* r, SDL_Texture* texture, const SDL_FRect& rect, SDL_Color tint);

    // The part 0..amount of the picture from the left edge (or from the right edge).
    static void HorizontalFill(SDL_Renderer* r, SDL_Texture* texture, const Quad& quad,
                               SDL_Color tint, float amount, bool fromLeft = true);

    // The part 0..amount of the picture from the bottom edge (or from the top edge).
    static void VerticalFill(SDL_Renderer* r, SDL_Texture* texture, const Quad& quad,
                             SDL_Color tint, float amount, bool fromBottom = true);

    // A pie of `amount` of a full turn, starting at `origin` (the top by default), clockwise
    // or anticlockwise. The angle is measured in the picture's own square space, so 12.5%
    // from the top ends at a corner. `inParts`: an upright picture's whole quarters are
    // copied as rectangles and only the quarter being swept is drawn as triangles (the
    // software renderer's triangles cost several times a copy); off, the whole pie is
    // triangles.
    static void RadialFill360(SDL_Renderer* r, SDL_Texture* texture, const Quad& quad,
                              SDL_Color tint, float amount, bool clockwise = true,
                              RadialOrigin origin = RadialOrigin::Top, bool inParts = true);

    // Where a pie drawn in parts (RadialFill360 with inParts) differs between the amounts
    // `from` and `to`: around the wedge between them, when both lie in the same quarter of
    // a picture drawn 1:1 (a countdown's step); nullopt when the whole pie may differ.
    static std::optional<SDL_Rect> RadialFillChange(SDL_Texture* texture, const Quad& quad,
                                                    float from, float to, bool clockwise,
                                                    RadialOrigin origin);

    static void FillRect(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color color);
    static void FillRoundedRect(SDL_Renderer* r, const SDL_FRect& rect, float radius,
                                SDL_Color color);
};

}  // namespace zorbel
