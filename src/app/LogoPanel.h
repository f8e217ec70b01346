#pragma once
// LogoPanel: a timed logo screen; after logoDurTime seconds the scene NextScene replaces
// the current one.
#include <string>

#include "platform/engine/Component.h"

namespace zorbel {

class LogoPanel : public engine::Component {
public:
    float logoDurTime = 2.0f;
    std::string NextScene = "Main";

protected:
    void Start() override;
};

}  // namespace zorbel
