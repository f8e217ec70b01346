#pragma once
// TipPanel: the floating confirmation tips that the shop and the offline screen raise.
// Each tip is its own copy of the template: it pops up, rises and goes, and several can
// rise at once.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace zorbel {

class TipPanelItem;

class TipPanel : public engine::Component {
public:
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kRiseSeconds = 1.0f;
    // How far a tip rises above the panel's own place, in layout units.
    float riseDistance = 300.0f;

    // Template of one tip (kept hidden) and where the tips are placed.
    engine::Ref<TipPanelItem> tipItemTemplate;
    engine::Ref<engine::GameObject> parentTsf;

    // Grows a new tip from nothing in 0.3 s, lifts it for 1 s, then removes it.
    void ShowTip(const std::string& content);
};

}  // namespace zorbel
