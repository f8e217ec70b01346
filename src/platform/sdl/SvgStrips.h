#pragma once
// A large SVG rasterised as horizontal strips, each on a thread of its own: a full-screen
// background takes the rasteriser over ten milliseconds in one piece, most of a first
// frame's wait. A strip is the same picture with its root element's height and view cut to
// the strip's rows, so its pixels are the rows of the whole raster.
#include <SDL.h>

#include <string>
#include <vector>

namespace zorbel {

struct SvgStrip {
    int top = 0;   // first raster row
    int rows = 0;  // raster rows
};

// The strips to cut a raster `width` pixels wide of an SVG declared `svgWidth` x
// `svgHeight` into (at most `most`, each at least a few dozen rows); one strip covering
// everything when it is not worth cutting.
std::vector<SvgStrip> PlanSvgStrips(int width, double svgWidth, double svgHeight, int most);

// The SVG text whose root element shows only the rows of `strip` of a raster `width`
// pixels wide; empty when the root does not declare a width, a height and a viewBox
// starting at 0 0 of that same size (then it is rasterised whole).
std::string SvgStripText(const std::string& svg, int width, double svgWidth, const SvgStrip& strip);

// Rasterises SVG text `width` pixels wide (RGBA32); null with `error` set when it cannot be.
SDL_Surface* RasteriseSvgText(const std::string& svg, int width, std::string& error);

// The rasters of `strips` (RGBA32, in order) stacked into one RGBA32 surface; takes them.
// Null when one of them is missing.
SDL_Surface* StackSvgStrips(std::vector<SDL_Surface*> rasters, const std::vector<SvgStrip>& strips,
                            int width);

}  // namespace zorbel
