/*
 * Turns a key press into a capture request whose file name is made from the screen size and the
 * time. Update polls the key and calls the overload without arguments.
 */
#include "ui/ScreenShot.h"

#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"

namespace zorbel {

std::string ScreenShot::FileName(int width, int height, int hour, int minute, int second) const {
    // Numbers are not padded: channel None at 1920 by 1080 and 9:05:07 gives
    // None_1920X1080_9_5_7.png after the prefix.
    return prefix + channelType + "_" + std::to_string(width) + "X" + std::to_string(height) + "_" +
           std::to_string(hour) + "_" + std::to_string(minute) + "_" + std::to_string(second) +
           ".png";
}

void ScreenShot::Awake() {
    engine::World* w = world();
    // Only a root object is kept across scene loads; a child lives and goes with its parent.
    if (w && gameObject() && !gameObject()->parent()) w->DontDestroyOnLoad(gameObject());
}

void ScreenShot::Update(float /*dt*/) {
    const engine::World* w = world();
    if (w && w->GetKeyDown(kc)) ScreenShotEvent();
}

void ScreenShot::ScreenShotEvent() {
    engine::World* w = world();
    if (!w) return;
    // Without a clock, tick zero stands in so that a name can still be built.
    const DateTime now = Platform::HasClock() ? DateTime::Now() : DateTime::FromTicks(0);
    const std::string file =
        FileName(w->screenWidth(), w->screenHeight(), now.Hour(), now.Minute(), now.Second());
    w->RequestScreenCapture(file);
    ++i;
    LogInfo("screenshot asked for: " + file);
}

void ScreenShot::ScreenShotEvent(const std::string& fileName) {
    if (engine::World* w = world()) w->RequestScreenCapture(fileName + ".png");
}

}  // namespace zorbel
