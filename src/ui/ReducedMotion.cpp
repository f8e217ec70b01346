#include "ui/ReducedMotion.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace zorbel::ReducedMotion {

bool On() {
    if (Platform::HasStore() && Platform::Store().HasKey(Key_ReducedMotion)) {
        return Platform::Store().GetInt(Key_ReducedMotion, 0) != 0;
    }
    return Platform::HasDevice() && Platform::Device().PrefersReducedMotion();
}

void Set(bool on) {
    Platform::Store().SetInt(Key_ReducedMotion, on ? 1 : 0);
}

void Load() {
    if (!Platform::HasStore() || !Platform::Store().HasKey(Key_ReducedMotion)) return;
    const int32_t stored = Platform::Store().GetInt(Key_ReducedMotion, 0);
    const int32_t used = std::clamp(stored, 0, 1);
    if (used == stored) return;
    LogError("Saved value under \"" + std::string(Key_ReducedMotion) + "\" is " +
             std::to_string(stored) + ", which it cannot be; read as " + std::to_string(used));
    Platform::Store().SetInt(Key_ReducedMotion, used);
}

}  // namespace zorbel::ReducedMotion
