#include "platform/sdl/Drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace zorbel {
namespace {

constexpr float kPi = 3.14159265358979f;

void PrepareTexture(SDL_Renderer* r, SDL_Texture* texture) {
    if (!texture) {
        // Untextured triangles follow the renderer's own blend mode, whatever drew last.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        return;
    }
    // Geometry takes its colour from the vertices only.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

SDL_Vertex Vertex(const Quad& q, float u, float v, SDL_Color tint) {
    return {q.At(u, v), tint, {u, v}};
}

// The sub-rectangle u0..u1, v0..v1 of the quad and of the texture.
void SubQuad(SDL_Renderer* r, SDL_Texture* texture, const Quad& q, SDL_Color tint, float u0,
             float v0, float u1, float v1) {
    PrepareTexture(r, texture);
    const SDL_Vertex v[4] = {Vertex(q, u0, v0, tint), Vertex(q, u1, v0, tint),
                             Vertex(q, u1, v1, tint), Vertex(q, u0, v1, tint)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, texture, v, 4, indices, 6);
}

}  // namespace

SDL_FPoint Quad::At(float u, float v) const {
    // Bilinear: exact for rectangles and for any affine transform of one.
    const float top_x = topLeft.x + (topRight.x - topLeft.x) * u;
    const float top_y = topLeft.y + (topRight.y - topLeft.y) * u;
    const float bottom_x = bottomLeft.x + (bottomRight.x - bottomLeft.x) * u;
    const float bottom_y = bottomLeft.y + (bottomRight.y - bottomLeft.y) * u;
    return {top_x + (bottom_x - top_x) * v, top_y + (bottom_y - top_y) * v};
}

bool Quad::Upright() const {
    return std::fabs(topLeft.y - topRight.y) < 0.01f &&
           std::fabs(topLeft.x - bottomLeft.x) < 0.01f && topRight.x >= topLeft.x &&
           bottomLeft.y >= topLeft.y;
}

SDL_Color ToSdlColor(const engine::Color& c) {
    auto channel = [](float f) {
        return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void Drawing::Image(SDL_Renderer* r, SDL_Texture* texture, const Quad& quad, SDL_Color tint) {
    SubQuad(r, texture, quad, tint, 0, 0, 1, 1);
}

void Drawing::Image(SDL_Renderer* r, SDL_Texture* texture, const SDL_FRect& rect, SDL_Color tint) {
    if (!texture) {
        FillRect(r, rect, tint);
        return;
    }
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyF(r, texture, nullptr, &rect);
}

void Drawing::HorizontalFill(SDL_Renderer* r, SDL_Texture* texture, const Quad& quad,
                             SDL_Color tint, float amount, bool fromLeft) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (fromLeft) {
        SubQuad(r, texture, quad, tint, 0, 0, amount, 1);
    } else {
        SubQuad(r, texture, quad, tint, 1 - amount, 0, 1, 1);
    }
}

void Drawing::VerticalFill(SDL_Renderer* r, SDL_Texture* texture, const Quad& quad, SDL_Color tint,
                           float amount, bool fromBottom) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (fromBottom) {
        SubQuad(r, texture, quad, tint, 0, 1 - amount, 1, 1);
    } else {
        SubQuad(r, texture, quad, tint, 0, 0, 1, amount);
    }
}

namespace {

// The direction at `angle` past the origin, in the picture's square (y down).
struct Sweep {
    float ox = 0;
    float oy = 0;
    float turn = 1;
    Sweep(bool clockwise, RadialOrigin origin) : turn(clockwise ? 1.0f : -1.0f) {
        switch (origin) {
            case RadialOrigin::Bottom:
                oy = 1;
                break;
            case RadialOrigin::Right:
                ox = 1;
                break;
            case RadialOrigin::Top:
                oy = -1;
                break;
            case RadialOrigin::Left:
                ox = -1;
                break;
        }
    }
    // The point where the ray at `angle` leaves the unit square centred at (0.5, 0.5);
    // clockwise on screen turns (x, y) into (x cos - y sin, x sin + y cos).
    SDL_FPoint EdgePoint(float angle) const {
        const float c = std::cos(angle * turn);
        const float sn = std::sin(angle * turn);
        const float dx = ox * c - oy * sn;
        const float dy = ox * sn + oy * c;
        const float s = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return {0.5f + dx * s, 0.5f + dy * s};
    }
};

// The fan from the centre through the rim points, each a point of the unit square, drawn
// over the quad (`place` maps a square point to screen and texture coordinates).
template <typename Place>
void DrawFan(SDL_Renderer* r, SDL_Texture* texture, const std::vector<SDL_FPoint>& rim,
             SDL_Color tint, Place place) {
    PrepareTexture(r, texture);
    std::vector<SDL_Vertex> v;
    v.push_back(place(SDL_FPoint{0.5f, 0.5f}, tint));
    for (const SDL_FPoint& p : rim) v.push_back(place(p, tint));
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(r, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// How an upright quad and its picture are split into quarters at the middle, in whole
// pixels: every quarter meets its neighbours on the same pixels, so nothing is drawn twice
// or left open.
struct Quarters {
    int tw = 0;
    int th = 0;
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    int xs = 0;  // the screen's split
    int ys = 0;
    int su = 0;  // where that falls in the texture
    int sv = 0;

    // False when the quad is not one to draw in quarters.
    bool Split(const Quad& quad, SDL_Texture* texture) {
        if (!quad.Upright() || !texture ||
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw < 2 || th < 2) {
            return false;
        }
        x0 = static_cast<int>(std::lround(quad.topLeft.x));
        x1 = static_cast<int>(std::lround(quad.topRight.x));
        y0 = static_cast<int>(std::lround(quad.topLeft.y));
        y1 = static_cast<int>(std::lround(quad.bottomLeft.y));
        if (x1 - x0 < 2 || y1 - y0 < 2) return false;
        // The screen's split is the pixel edge nearest the middle; the texture's is where
        // that falls in it (the same column in a picture drawn 1:1).
        xs = std::clamp(static_cast<int>(std::lround(quad.At(0.5f, 0.5f).x)), x0 + 1, x1 - 1);
        ys = std::clamp(static_cast<int>(std::lround(quad.At(0.5f, 0.5f).y)), y0 + 1, y1 - 1);
        su =
            std::clamp(static_cast<int>(std::lround(static_cast<double>(xs - x0) * tw / (x1 - x0))),
                       1, tw - 1);
        sv =
            std::clamp(static_cast<int>(std::lround(static_cast<double>(ys - y0) * th / (y1 - y0))),
                       1, th - 1);
        return true;
    }
    // A point of the unit square on screen and in the texture, each half mapped to its own
    // side of the split.
    SDL_Vertex Place(SDL_FPoint p, SDL_Color c) const {
        auto half = [](float t, float lo, float mid, float hi) {
            return t <= 0.5f ? lo + (mid - lo) * (t * 2) : mid + (hi - mid) * (t * 2 - 1);
        };
        const SDL_FPoint at{
            half(p.x, static_cast<float>(x0), static_cast<float>(xs), static_cast<float>(x1)),
            half(p.y, static_cast<float>(y0), static_cast<float>(ys), static_cast<float>(y1))};
        const SDL_FPoint uv{half(p.x, 0, static_cast<float>(su) / tw, 1),
                            half(p.y, 0, static_cast<float>(sv) / th, 1)};
        return SDL_Vertex{at, c, uv};
    }
    // The quarter k after the origin, on screen and in the texture: the one holding the
    // corner at 45 + 90k degrees.
    void Quarter(const Sweep& sweep, int k, SDL_Rect& screen, SDL_Rect& source) const {
        const SDL_FPoint corner = sweep.EdgePoint((k * 2 + 1) * kPi / 4);
        const bool right = corner.x > 0.5f;
        const bool down = corner.y > 0.5f;
        screen = {right ? xs : x0, down ? ys : y0, right ? x1 - xs : xs - x0,
                  down ? y1 - ys : ys - y0};
        source = {right ? su : 0, down ? sv : 0, right ? tw - su : su, down ? th - sv : sv};
    }
};

// Draws the pie of an upright quad in quarters: whole ones as copies, the one being swept as
// triangles clipped to it. False when the quad is not one for that.
bool RadialFillInQuarters(SDL_Renderer* r, SDL_Texture* texture, const Quad& quad, SDL_Color tint,
                          float amount, const Sweep& sweep) {
    Quarters q;
    if (!q.Split(quad, texture)) return false;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    if (amount >= 1) {
        const SDL_Rect all{q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0};
        SDL_RenderCopy(r, texture, nullptr, &all);
        return true;
    }
    const float quarters = amount * 4;
    const int whole = std::min(4, static_cast<int>(quarters));
    for (int k = 0; k < whole; ++k) {
        SDL_Rect screen;
        SDL_Rect source;
        q.Quarter(sweep, k, screen, source);
        if (screen.w > 0 && screen.h > 0) SDL_RenderCopy(r, texture, &source, &screen);
    }
    const float rest = quarters - static_cast<float>(whole);
    if (whole >= 4 || rest <= 0) return true;
    SDL_Rect screen;
    SDL_Rect source;
    q.Quarter(sweep, whole, screen, source);
    if (screen.w <= 0 || screen.h <= 0) return true;
    // The swept part of that quarter: from its first edge to the end, by its corner.
    std::vector<SDL_FPoint> rim{sweep.EdgePoint(static_cast<float>(whole) * kPi / 2)};
    if (rest > 0.5f) rim.push_back(sweep.EdgePoint((whole * 2 + 1) * kPi / 4));
    rim.push_back(sweep.EdgePoint(amount * 2 * kPi));
    // Clipped to the quarter (within any clip already set), so that its edges meet the
    // copied quarters exactly.
    SDL_Rect before{0, 0, 0, 0};
    const bool clipped = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(r, &before);
    SDL_Rect inside = screen;
    if (clipped && SDL_IntersectRect(&before, &screen, &inside) != SDL_TRUE) return true;
    SDL_RenderSetClipRect(r, &inside);
    DrawFan(r, texture, rim, tint, [&](SDL_FPoint p, SDL_Color c) { return q.Place(p, c); });
    SDL_RenderSetClipRect(r, clipped ? &before : nullptr);
    return true;
}

}  // namespace

void Drawing::RadialFill360(SDL_Renderer* r, SDL_Texture* texture, const Quad& quad, SDL_Color tint,
                            float amount, bool clockwise, RadialOrigin origin, bool inParts) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const Sweep sweep(clockwise, origin);
    if (inParts && RadialFillInQuarters(r, texture, quad, tint, amount, sweep)) return;
    if (amount >= 1) {
        SubQuad(r, texture, quad, tint, 0, 0, 1, 1);
        return;
    }
    const float end = amount * 2 * kPi;
    std::vector<SDL_FPoint> rim;
    rim.push_back(sweep.EdgePoint(0));
    // Every origin is the middle of an edge, so the corners come at 45, 135, 225, 315 degrees.
    for (int corner = 0; corner < 4; ++corner) {
        const float a = (corner * 2 + 1) * kPi / 4;
        if (a < end) rim.push_back(sweep.EdgePoint(a));
    }
    rim.push_back(sweep.EdgePoint(end));
    DrawFan(r, texture, rim, tint,
            [&](SDL_FPoint p, SDL_Color c) { return Vertex(quad, p.x, p.y, c); });
}

std::optional<SDL_Rect> Drawing::RadialFillChange(SDL_Texture* texture, const Quad& quad,
                                                  float from, float to, bool clockwise,
                                                  RadialOrigin origin) {
    Quarters q;
    if (!q.Split(quad, texture)) return std::nullopt;
    // Scaled, a quarter's texels could fall differently when its triangles change.
    if (q.x1 - q.x0 != q.tw || q.y1 - q.y0 != q.th) return std::nullopt;
    const float lo = std::min(from, to);
    const float hi = std::max(from, to);
    // A whole pie is one copy, an empty one nothing: the split's pixels may differ.
    if (!(lo > 0) || !(hi < 1)) return std::nullopt;
    // In one quarter, the others are copied the same way both times.
    const int k = static_cast<int>(lo * 4);
    if (static_cast<int>(hi * 4) != k) return std::nullopt;
    // Around the wedge between the two ends: from the centre to both, by the quarter's
    // corner when it lies between them.
    const Sweep sweep(clockwise, origin);
    std::vector<SDL_FPoint> points{
        {0.5f, 0.5f}, sweep.EdgePoint(lo * 2 * kPi), sweep.EdgePoint(hi * 2 * kPi)};
    const float corner = static_cast<float>(k) + 0.5f;
    if (lo * 4 < corner && hi * 4 > corner) points.push_back(sweep.EdgePoint(corner * kPi / 2));
    float left = 1e9f;
    float top = 1e9f;
    float right = -1e9f;
    float bottom = -1e9f;
    for (const SDL_FPoint& p : points) {
        const SDL_FPoint at = q.Place(p, {}).position;
        left = std::min(left, at.x);
        top = std::min(top, at.y);
        right = std::max(right, at.x);
        bottom = std::max(bottom, at.y);
    }
    // A pixel of margin for the triangles' edges, within the quarter.
    const int x = static_cast<int>(std::floor(left)) - 1;
    const int y = static_cast<int>(std::floor(top)) - 1;
    const SDL_Rect wedge{x, y, static_cast<int>(std::ceil(right)) + 1 - x,
                         static_cast<int>(std::ceil(bottom)) + 1 - y};
    SDL_Rect screen;
    SDL_Rect source;
    q.Quarter(sweep, k, screen, source);
    SDL_Rect changed{0, 0, 0, 0};
    if (SDL_IntersectRect(&wedge, &screen, &changed) != SDL_TRUE) return SDL_Rect{0, 0, 0, 0};
    return changed;
}

void Drawing::FillRect(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color color) {
    // An opaque colour covers whatever is below: no need to blend (several times faster on
    // the software renderer, which matters for full-screen backgrounds).
    SDL_SetRenderDrawBlendMode(r, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(r, &rect);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void Drawing::FillRoundedRect(SDL_Renderer* r, const SDL_FRect& rect, float radius,
                              SDL_Color color) {
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
    if (radius < 0.5f) {
        FillRect(r, rect, color);
        return;
    }
    constexpr int kSteps = 8;  // segments per corner
    const SDL_FPoint centres[4] = {{rect.x + rect.w - radius, rect.y + radius},
                                   {rect.x + rect.w - radius, rect.y + rect.h - radius},
                                   {rect.x + radius, rect.y + rect.h - radius},
                                   {rect.x + radius, rect.y + radius}};
    std::vector<SDL_Vertex> v;
    v.push_back({{rect.x + rect.w / 2, rect.y + rect.h / 2}, color, {0, 0}});
    for (int c = 0; c < 4; ++c) {
        // Corner arcs clockwise on screen: top-right, bottom-right, bottom-left, top-left.
        const float start = -kPi / 2 + c * kPi / 2;
        for (int s = 0; s <= kSteps; ++s) {
            const float a = start + (kPi / 2) * s / kSteps;
            v.push_back({{centres[c].x + radius * std::cos(a), centres[c].y + radius * std::sin(a)},
                         color,
                         {0, 0}});
        }
    }
    std::vector<int> indices;
    const int rim = static_cast<int>(v.size()) - 1;
    for (int i = 1; i <= rim; ++i) {
        indices.insert(indices.end(), {0, i, i == rim ? 1 : i + 1});
    }
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace zorbel
