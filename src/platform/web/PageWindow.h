#pragma once
// The game's window is the page's canvas. Its size in pixels is the page's to choose (the
// game's portrait shape as large as the browser window allows, at the screen's sharpness,
// page/pre.js); when the browser window changes, the game's window follows, as a desktop
// window that the player resized.
#include <SDL.h>

namespace zorbel::web {

// Once a frame: resizes `window` to the size the page asks for now, if it differs.
void FollowPageSize(SDL_Window* window);

}  // namespace zorbel::web
