#pragma once
// One segment label of the lucky wheel: the prize's picture and its amount.
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

namespace zorbel {

class LuckWheelItem : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text;
};

}  // namespace zorbel
