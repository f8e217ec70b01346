#pragma once
// Where the game finds its outside facilities. main() installs the real bindings;
// tests install fakes through the same setters.
#include "platform/Device.h"
#include "platform/DeviceClock.h"
#include "platform/KeyValueStore.h"
#include "platform/RandomSource.h"

namespace zorbel {
class AudioDevice;
}

namespace zorbel::Platform {

// Each accessor aborts with a clear message when nothing was installed: that is a
// start-up bug, not a player-facing condition.
KeyValueStore& Store();
DeviceClock& Clock();
RandomSource& Random();
zorbel::Device& Device();

// The setters do not take ownership; pass nullptr to uninstall.
void SetStore(KeyValueStore* store);
void SetClock(DeviceClock* clock);
void SetRandom(RandomSource* random);
void SetDevice(zorbel::Device* device);

bool HasStore();
bool HasClock();
bool HasDevice();

// The sound device; optional (null when none was installed, e.g. in most tests).
AudioDevice* Audio();
void SetAudio(AudioDevice* audio);

}  // namespace zorbel::Platform
