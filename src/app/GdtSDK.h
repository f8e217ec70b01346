#pragma once
// The Tencent GDT network: a placeholder without behaviour in this game.
#include "ui/Singleton.h"

namespace zorbel {

class GdtSDK : public Singleton<GdtSDK> {};

}  // namespace zorbel
