#pragma once
// ScreenShot: a developer's tool that survives scene changes and saves the screen as PNG
// when its key goes down (and on ScreenShotEvent): prefix + channel + "_WxH_" + the local
// hour, minute and second + ".png". A relative name lands in the program's capture
// folder (the data folder on the desktop).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

namespace zorbel {

class ScreenShot : public engine::Component {
public:
    std::string prefix;
    // The member name of the build's channel.
    std::string channelType = "None";
    engine::KeyCode kc = engine::KeyCode::S;
    int i = 0;

    // The file name for a screen of width x height at hour:minute:second.
    std::string FileName(int width, int height, int hour, int minute, int second) const;
    void ScreenShotEvent();
    void ScreenShotEvent(const std::string& fileName);

protected:
    void Awake() override;
    void Update(float dt) override;
};

}  // namespace zorbel
