/*
 * Keeps one borrowed companion pointer, null at the start; passing null to the setter uninstalls
 * it.
 */
#include "platform/AndroidCompanion.h"

namespace zorbel {
namespace {
AndroidCompanion* gCompanion = nullptr;
}  // namespace

AndroidCompanion* GetAndroidCompanion() {
    return gCompanion;
}

void SetAndroidCompanion(AndroidCompanion* companion) {
    gCompanion = companion;
}

}  // namespace zorbel
