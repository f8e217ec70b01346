#include "platform/ScreenSleep.h"

#include <SDL.h>

namespace zorbel {

void KeepScreenOn(bool on) {
    // Without a video subsystem (tests, before the window) there is no screen to keep.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace zorbel
