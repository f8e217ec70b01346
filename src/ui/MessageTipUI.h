#pragma once
// MessageTipUI: a short notice that drifts a little and hides after its time.
#include <string_view>

#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "platform/engine/Tweener.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class MessageTipUI : public BasePanelUI {
public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> content;
    // Start and end positions come from the layout data.
    engine::Ref<engine::TweenPosition> tweenPos;

    // Restarts the movement, shows `tip` and hides `_hideTime` seconds from now; a tip
    // shown earlier loses its pending hide.
    void ShowTip(std::string_view tip, float _hideTime);
};

}  // namespace zorbel
