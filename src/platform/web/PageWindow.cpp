/*
 * Asks the page for the size it wants and resizes the SDL window only when that differs.
 */
#include "platform/web/PageWindow.h"

#include <emscripten.h>

#include <string>

#include "platform/Log.h"

namespace zorbel::web {

void FollowPageSize(SDL_Window* window) {
    if (!window) return;
    // Module.zorbelPageSize (pre.js) is the pixel size the page wants now.
    const int wanted = EM_ASM_INT({
        const s = Module.zorbelPageSize ? Module.zorbelPageSize() : null;
        return s ? s.width * 65536 + s.height : 0;
    });
    // Both sizes travel in one int: 1080 by 1920 arrives as 70780800, whose quotient by 65536 is
    // 1080 and remainder 1920.
    const int width = wanted / 65536;
    const int height = wanted % 65536;
    if (width <= 0 || height <= 0) return;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w == width && h == height) return;
    SDL_SetWindowSize(window, width, height);
    LogInfo("window resized to " + std::to_string(width) + "x" + std::to_string(height));
}

}  // namespace zorbel::web
