#pragma once
// One floating tip of TipPanel.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

namespace zorbel {

class TipPanelItem : public engine::Component {
public:
    engine::Ref<engine::Text> contentText;

    void Show(const std::string& content);
};

}  // namespace zorbel
