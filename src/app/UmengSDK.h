#pragma once
// UmengSDK: starts the analytics service with the app key and the channel's name.
#include "ui/Singleton.h"

namespace zorbel {

class UmengSDK : public Singleton<UmengSDK> {
protected:
    void Start() override;
};

}  // namespace zorbel
