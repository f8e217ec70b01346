#pragma once
// Shows the software renderer's picture on the page's canvas (a 2D one). Only the part that
// was drawn again is copied: a frame that redrew a counter sends the counter's pixels alone,
// and the page composites the canvas without reading a GPU picture back.
#include <SDL.h>

namespace zorbel::web {

// Copies `area` (the whole window when null) of the window's surface to the canvas. The
// renderer's drawing must have been flushed into the surface first.
void PresentToCanvas(SDL_Window* window, const SDL_Rect* area);

}  // namespace zorbel::web
