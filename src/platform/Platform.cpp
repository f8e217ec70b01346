#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace zorbel::Platform {
namespace {

KeyValueStore* gStore = nullptr;
DeviceClock* gClock = nullptr;
RandomSource* gRandom = nullptr;

template <typename T>
T& Require(T* service, const char* name) {
    if (!service) {
        std::fprintf(stderr, "[error] platform service '%s' used before it was installed\n", name);
        std::abort();
    }
    return *service;
}

}  // namespace

KeyValueStore& Store() { return Require(gStore, "store"); }
DeviceClock& Clock() { return Require(gClock, "clock"); }
RandomSource& Random() { return Require(gRandom, "random"); }

void SetStore(KeyValueStore* store) { gStore = store; }
void SetClock(DeviceClock* clock) { gClock = clock; }
void SetRandom(RandomSource* random) { gRandom = random; }

bool HasStore() { return gStore != nullptr; }

}  // namespace zorbel::Platform
