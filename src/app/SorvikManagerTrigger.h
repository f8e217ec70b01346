#pragma once
// SorvikManagerTrigger: sits in the main scene, so its start comes after the switch from
// the boot scene, and hands over to SorvikManager.Init on every channel but GooglePlay and
// AppleStore. Those two run no store checks; there the boot layer is simply taken away
// (HideSorvikUIRoot, without the finish event), so the game is never left covered.
#include "platform/engine/Component.h"

namespace zorbel {

class SorvikManagerTrigger : public engine::Component {
protected:
    void Start() override;
};

}  // namespace zorbel
