#pragma once
// SDL's offscreen video and dummy audio, so that tests need no display or sound device.
// Call before any SDL thread runs: the audio thread reads the environment.
#include <cstdlib>

namespace zorbel::testing {

inline void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace zorbel::testing
