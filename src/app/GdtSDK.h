#pragma once
// The Tencent GDT network: a placeholder without behaviour in this game.
#include "platform/engine/Component.h"

namespace zorbel {

class GdtSDK : public engine::Component {};

}  // namespace zorbel
