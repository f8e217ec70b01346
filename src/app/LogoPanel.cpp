/*
 * Schedules the scene change; NextScene is read when the delay ends.
 */
#include "app/LogoPanel.h"

#include "platform/engine/World.h"

namespace zorbel {

void LogoPanel::Start() {
    Invoke("NextScene", logoDurTime, [this] { world()->LoadScene(NextScene); });
}

}  // namespace zorbel
