#pragma once
// TransformTransformEvent: a scene event with two scene elements as its arguments, bound
// like VoidEvent; nothing in the game raises it.
#include "platform/engine/GameObject.h"
#include "platform/engine/Signal.h"

namespace zorbel {

class TransformTransformEvent : public engine::Signal<engine::GameObject*, engine::GameObject*> {};

}  // namespace zorbel
