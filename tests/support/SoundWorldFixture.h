#pragma once
// A fresh engine world with a real sound device on SDL's dummy driver: channels really
// play (silently) and end, as they do in a headless run of the game.
#include <SDL.h>

#include <memory>

#include "platform/Platform.h"
#include "platform/engine/World.h"
#include "platform/sdl/AudioDevice.h"
#include "support/PlatformFixture.h"

namespace zorbel::testing {

class SoundWorldFixture : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = std::make_unique<AudioDevice>(10);
        audio->Open(true);
        Platform::SetAudio(audio.get());
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        Platform::SetAudio(nullptr);
        audio.reset();
        PlatformFixture::TearDown();
    }

    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<engine::World> world;
};

}  // namespace zorbel::testing
