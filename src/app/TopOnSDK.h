#pragma once
// The TopOn network: a placeholder without behaviour in this game.
#include "ui/Singleton.h"

namespace zorbel {

class TopOnSDK : public Singleton<TopOnSDK> {};

}  // namespace zorbel
