/*
 * Keeps one global pointer per outside service and hands it out through accessors. A setter stores
 * the pointer as given and later accessor calls use it directly, so an installed object must
 * outlive its use or be uninstalled first. No lock guards the pointers.
 */
#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace zorbel::Platform {
namespace {

KeyValueStore* gStore = nullptr;
DeviceClock* gClock = nullptr;
RandomSource* gRandom = nullptr;
zorbel::Device* gDevice = nullptr;
AudioDevice* gAudio = nullptr;

template <typename T>
T& Require(T* service, const char* name) {
    if (!service) {
        std::fprintf(stderr, "[error] platform service '%s' used before it was installed\n", name);
        std::abort();
    }
    return *service;
}

}  // namespace

KeyValueStore& Store() {
    return Require(gStore, "store");
}
DeviceClock& Clock() {
    return Require(gClock, "clock");
}
RandomSource& Random() {
    return Require(gRandom, "random");
}
zorbel::Device& Device() {
    return Require(gDevice, "device");
}

void SetStore(KeyValueStore* store) {
    gStore = store;
}
void SetClock(DeviceClock* clock) {
    gClock = clock;
}
void SetRandom(RandomSource* random) {
    gRandom = random;
}
void SetDevice(zorbel::Device* device) {
    gDevice = device;
}

bool HasStore() {
    return gStore != nullptr;
}
bool HasClock() {
    return gClock != nullptr;
}
bool HasDevice() {
    return gDevice != nullptr;
}

// Does not go through Require, so a missing device reaches the caller as null instead of aborting.
AudioDevice* Audio() {
    return gAudio;
}
void SetAudio(AudioDevice* audio) {
    gAudio = audio;
}

}  // namespace zorbel::Platform
