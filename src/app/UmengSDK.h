#pragma once
// UmengSDK: starts the analytics service with the app key and the channel's name.
#include "platform/engine/Component.h"

namespace zorbel {

class UmengSDK : public engine::Component {
protected:
    void Start() override;
};

}  // namespace zorbel
