/*
 * Puts the stored choice ahead of the device's preference; nothing is cached, so On reflects a Set
 * at once.
 */
#include "ui/ReducedMotion.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"

namespace zorbel::ReducedMotion {

using UConst::Key_ReducedMotion;

bool On() {
    // A stored 0 is a choice too: it gives false even when the device prefers less motion.
    if (Platform::HasStore() && Platform::Store().HasKey(Key_ReducedMotion)) {
        return StoredValues::ReadInt(Key_ReducedMotion) != 0;
    }
    return Platform::HasDevice() && Platform::Device().PrefersReducedMotion();
}

void Set(bool on) {
    Platform::Store().SetInt(Key_ReducedMotion, on ? 1 : 0);
}

void Load() {
    // The result is dropped; the read itself does the check.
    if (Platform::HasStore() && Platform::Store().HasKey(Key_ReducedMotion))
        StoredValues::ReadInt(Key_ReducedMotion);
}

}  // namespace zorbel::ReducedMotion
