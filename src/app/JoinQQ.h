#pragma once
// JoinQQ: a button that opens the link joining the players' chat group.
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zorbel {

class JoinQQ : public engine::Component {
public:
    engine::Ref<engine::Button> btn;

    void BtnEvent();

protected:
    void Start() override { BtnEvent(); }
};

}  // namespace zorbel
