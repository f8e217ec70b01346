#pragma once
// The game's frames in the browser: `frame(arg)` runs `framesPerSecond` times a second, in
// step with the display, until it returns false. A timer calls each frame half a refresh
// after one of the display's refreshes (every second one at 60 Hz), so its picture shows at
// the next refresh and the page produces no frame of its own in between; the refreshes' times
// are read from two display callbacks once a second. Like display callbacks, frames stop
// while the page is hidden, after one last frame at the moment it is hidden (the game's pause
// and a save of the storage go with it).
namespace zorbel::web {

using FrameFunction = bool (*)(void* arg);

void RunFrames(int framesPerSecond, FrameFunction frame, void* arg);

}  // namespace zorbel::web
