#include "platform/web/CanvasPresenter.h"

#include <emscripten.h>

#include <cstdint>

namespace zorbel::web {
namespace {

// One picture of the canvas's size is kept; the changed rows of the area are copied into it
// with the unused fourth byte made opaque, then only that area is put on the canvas.
// (The formatter would split the script's operators.)
// clang-format off
EM_JS(void, zorbel_put_canvas_area,
      (const uint8_t* pixels, int pitch, int width, int height, int x, int y, int w, int h), {
          const canvas = Module['canvas'];
          let p = Module.zorbelCanvas;
          if (!p || p.canvas !== canvas) {
              p = Module.zorbelCanvas = {canvas : canvas, ctx : canvas.getContext('2d'), puts : 0};
          }
          if (!p.image || p.image.width !== width || p.image.height !== height) {
              p.image = p.ctx.createImageData(width, height);
              p.words = new Uint32Array(p.image.data.buffer);
          }
          const words = p.words;
          const heap = HEAPU32;
          for (let row = y; row < y + h; row++) {
              const from = (pixels + row * pitch + x * 4) >> 2;
              const to = row * width + x;
              words.set(heap.subarray(from, from + w), to);
              for (let i = to; i < to + w; i++) words[i] |= 0xff000000;
          }
          p.ctx.putImageData(p.image, 0, 0, x, y, w, h);
          p.puts++;
      });
// clang-format on

}  // namespace

void PresentToCanvas(SDL_Window* window, const SDL_Rect* area) {
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || !surface->pixels) return;
    SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect part = whole;
    if (area && !SDL_IntersectRect(area, &whole, &part)) return;
    zorbel_put_canvas_area(static_cast<const uint8_t*>(surface->pixels), surface->pitch, surface->w,
                           surface->h, part.x, part.y, part.w, part.h);
}

}  // namespace zorbel::web
