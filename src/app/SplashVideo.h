#pragma once
// SplashVideo: a full-screen movie over white, scaled to fill the screen and ended early by
// a touch; then the scene mainScene replaces the current one. A movie that cannot play
// leads on at once. Its object must be a UI object under a canvas; at its start it makes
// the white backdrop (which takes the touch) and the player as children.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/VideoPlayer.h"

namespace zorbel {

class SplashVideo : public engine::Component {
public:
    std::string videoUrl;  // a file path, or a video resource path ("Video/intro")
    std::string mainScene = "Main";

    engine::VideoPlayer* player() const { return player_.Get(); }
    // Ends the movie now (what a touch does).
    void Finish();

protected:
    void Start() override;

private:
    engine::Ref<engine::VideoPlayer> player_;
    bool finished_ = false;
};

}  // namespace zorbel
