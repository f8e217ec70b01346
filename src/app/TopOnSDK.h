#pragma once
// The TopOn network: a placeholder without behaviour in this game.
#include "platform/engine/Component.h"

namespace zorbel {

class TopOnSDK : public engine::Component {};

}  // namespace zorbel
