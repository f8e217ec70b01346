/*
 * Cuts a large SVG into horizontal strips that can be rasterised separately. PlanSvgStrips() picks
 * the rows, SvgStripText() makes one SVG text per strip, RasteriseSvgText() turns a text into
 * pixels and StackSvgStrips() joins the results. Stacking needs the same strips in the same order
 * as planned. The functions share no state and start no threads; an empty text from SvgStripText()
 * means that the picture cannot be cut.
 */
#include "platform/sdl/SvgStrips.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace zorbel {
namespace {

// Below this many pixels a picture is rasterised whole: the strips' parsing would cost more
// than they save.
constexpr long kMinPixelsToCut = 120000;
constexpr int kMinStripRows = 48;

struct AttributeAt {
    size_t begin = 0;  // of the value, after the quote
    size_t end = 0;
    std::string value;
};

std::optional<AttributeAt> FindAttribute(const std::string& svg, size_t from, size_t to,
                                         const std::string& name) {
    // A hit inside another name, such as "stroke-width", has no space before it and is passed
    // over. A value that ends past `to` gives nothing.
    for (size_t at = svg.find(name, from); at != std::string::npos && at < to;
         at = svg.find(name, at + 1)) {
        // A whole attribute name: after a space, followed by ="...".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(svg[at - 1]))) continue;
        size_t p = at + name.size();
        if (p + 1 >= to || svg[p] != '=' || (svg[p + 1] != '"' && svg[p + 1] != '\'')) continue;
        const char quote = svg[p + 1];
        const size_t begin = p + 2;
        const size_t end = svg.find(quote, begin);
        if (end == std::string::npos || end > to) return std::nullopt;
        return AttributeAt{begin, end, svg.substr(begin, end - begin)};
    }
    return std::nullopt;
}

std::optional<double> Number(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Rejects text without a leading number, as well as infinity and NaN.
    if (end == text.c_str() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string Format(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", v);
    return buffer;
}

}  // namespace

std::vector<SvgStrip> PlanSvgStrips(int width, double svgWidth, double svgHeight, int most) {
    if (width <= 0 || svgWidth <= 0 || svgHeight <= 0) return {};
    const double scale = static_cast<double>(width) / svgWidth;
    // The small subtraction keeps a rounding error from adding a row: 1334.0000000001 stays 1334.
    const int rows = static_cast<int>(std::ceil(svgHeight * scale - 1e-6));
    int count = 1;
    if (static_cast<long>(width) * rows >= kMinPixelsToCut) {
        count = std::clamp(std::min(most, rows / kMinStripRows), 1, 64);
    }
    std::vector<SvgStrip> strips;
    for (int i = 0; i < count; ++i) {
        // A strip ends by the same formula by which the next begins, so rows are neither lost nor
        // doubled: 1334 rows in 4 strips start at 0, 333, 667 and 1000 and have 333, 334, 333 and
        // 334 rows.
        const int top = rows * i / count;
        const int bottom = rows * (i + 1) / count;
        strips.push_back({top, bottom - top});
    }
    return strips;
}

std::string SvgStripText(const std::string& svg, int width, double svgWidth,
                         const SvgStrip& strip) {
    const size_t open = svg.find("<svg");
    if (open == std::string::npos) return {};
    const size_t close = svg.find('>', open);
    if (close == std::string::npos) return {};
    auto w = FindAttribute(svg, open, close, "width");
    auto h = FindAttribute(svg, open, close, "height");
    auto view = FindAttribute(svg, open, close, "viewBox");
    if (!w || !h || !view) return {};
    const auto wValue = Number(w->value);
    const auto hValue = Number(h->value);
    if (!wValue || !hValue || *wValue != svgWidth) return {};
    // A view that scales or shifts the picture would break the row arithmetic below, so only one
    // that matches the declared size exactly goes on.
    double box[4] = {0, 0, 0, 0};
    if (std::sscanf(view->value.c_str(), "%lf %lf %lf %lf", &box[0], &box[1], &box[2], &box[3]) !=
            4 ||
        box[0] != 0 || box[1] != 0 || box[2] != *wValue || box[3] != *hValue) {
        return {};
    }
    // Turns raster rows into SVG units. Drawn 750 wide, an SVG of width 375 has scale 2, so a
    // strip at row 333 with 334 rows gets top 166.5 and height 167. The root's width is not
    // edited, which keeps the scale the same for each strip.
    const double scale = static_cast<double>(width) / svgWidth;
    const double top = strip.top / scale;
    const double height = strip.rows / scale;
    // Replaced from the last to the first, so that earlier positions stay valid.
    std::vector<std::pair<AttributeAt, std::string>> edits{
        {*h, Format(height)}, {*view, "0 " + Format(top) + " " + w->value + " " + Format(height)}};
    std::sort(edits.begin(), edits.end(),
              [](const auto& a, const auto& b) { return a.first.begin > b.first.begin; });
    std::string text = svg;
    for (const auto& [at, value] : edits) text.replace(at.begin, at.end - at.begin, value);
    return text;
}

SDL_Surface* RasteriseSvgText(const std::string& svg, int width, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // Height 0 lets the library derive it from the width and the picture's proportions.
    SDL_Surface* loaded = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return nullptr;
    }
    return rgba;
}

SDL_Surface* StackSvgStrips(std::vector<SDL_Surface*> rasters, const std::vector<SvgStrip>& strips,
                            int width) {
    // A null raster or a count that differs from the strips leaves `whole` null, but the loop
    // below still frees each raster given, so the caller must not use them afterwards.
    bool ok = rasters.size() == strips.size() && !strips.empty();
    for (SDL_Surface* s : rasters) ok = ok && s != nullptr;
    const int height = ok ? strips.back().top + strips.back().rows : 0;
    SDL_Surface* whole = ok && height > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32,
                                                                           SDL_PIXELFORMAT_RGBA32)
                                          : nullptr;
    for (size_t i = 0; i < rasters.size(); ++i) {
        SDL_Surface* s = rasters[i];
        if (!s) continue;
        if (whole) {
            // The rasteriser may round a strip up by a row: only the strip's own rows.
            const int w = std::min(width, s->w);
            const int rows = std::min(strips[i].rows, s->h);
            for (int row = 0; row < rows; ++row) {
                // Copied row by row because the two surfaces may differ in pitch. Rows or columns
                // that a raster lacks stay transparent, as SDL clears new surfaces.
                std::copy_n(
                    static_cast<const Uint8*>(s->pixels) + row * s->pitch, w * 4,
                    static_cast<Uint8*>(whole->pixels) + (strips[i].top + row) * whole->pitch);
            }
        }
        SDL_FreeSurface(s);
    }
    return whole;
}

}  // namespace zorbel
