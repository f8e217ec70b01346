#pragma once
// The layer of the short celebration cards, over every screen.
#include "platform/engine/GameObject.h"

namespace zorbel {

class Celebration;

Celebration* BuildCelebration(engine::GameObject& parent);

}  // namespace zorbel
