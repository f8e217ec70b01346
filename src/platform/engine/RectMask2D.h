#pragma once
// RectMask2D: descendants are drawn and hit only inside this object's rectangle
// (a scrolling list's viewport).
#include "platform/engine/Component.h"

namespace zorbel::engine {

class RectMask2D : public Component {};

}  // namespace zorbel::engine
