#include "platform/sdl/Drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorbel {
namespace {

constexpr float kPi = 3.14159265358979f;

void PrepareTexture(SDL_Texture* texture) {
    if (!texture) return;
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
    PrepareTexture(texture);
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

void Drawing::RadialFill360(SDL_Renderer* r, SDL_Texture* texture, const Quad& quad, SDL_Color tint,
                            float amount, bool clockwise, RadialOrigin origin) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (amount >= 1) {
        SubQuad(r, texture, quad, tint, 0, 0, 1, 1);
        return;
    }
    const float end = amount * 2 * kPi;
    // Directions in the picture's square (y down): the origin, and the sweep as a rotation
    // of it; clockwise on screen turns (x, y) into (x cos - y sin, x sin + y cos).
    float ox = 0;
    float oy = 0;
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
    const float turn = clockwise ? 1.0f : -1.0f;
    // The point where the ray at `angle` past the origin leaves the unit square centred at
    // (0.5, 0.5).
    auto edgePoint = [&](float angle) {
        const float c = std::cos(angle * turn);
        const float sn = std::sin(angle * turn);
        const float dx = ox * c - oy * sn;
        const float dy = ox * sn + oy * c;
        const float s = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return SDL_FPoint{0.5f + dx * s, 0.5f + dy * s};
    };
    std::vector<SDL_FPoint> rim;
    rim.push_back(edgePoint(0));
    // Every origin is the middle of an edge, so the corners come at 45, 135, 225, 315 degrees.
    for (int corner = 0; corner < 4; ++corner) {
        const float a = (corner * 2 + 1) * kPi / 4;
        if (a < end) rim.push_back(edgePoint(a));
    }
    rim.push_back(edgePoint(end));

    PrepareTexture(texture);
    std::vector<SDL_Vertex> v;
    v.push_back(Vertex(quad, 0.5f, 0.5f, tint));
    for (const SDL_FPoint& p : rim) v.push_back(Vertex(quad, p.x, p.y, tint));
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(r, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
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
