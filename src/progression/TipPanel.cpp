/*
 * Raises a short-lived tip: a copy of the template gets its text, and two chained tweens then grow
 * it and lift it before it is destroyed. The panel keeps no record of its tips, so calls do not
 * disturb one another.
 */
#include "progression/TipPanel.h"

#include "platform/Log.h"
#include "platform/engine/Tween.h"
#include "platform/engine/World.h"
#include "progression/TipPanelItem.h"
#include "ui/UtilObjects.h"

namespace zorbel {

void TipPanel::ShowTip(const std::string& content) {
    engine::World* w = world();
    if (!w) {
        LogError("TipPanel is not in a scene; the tip '" + content + "' is not shown");
        return;
    }
    TipPanelItem* item = Util::CreateItem<TipPanelItem>(tipItemTemplate.Get(), parentTsf.Get());
    if (!item) {
        LogError("TipPanel: no tip could be made for '" + content + "'");
        return;
    }
    item->Show(content);
    engine::GameObject* object = item->gameObject();
    object->SetLocalScale(engine::Vector3::Zero());

    // The target is measured from the panel's own height: a panel at y 100 with the default rise
    // of 300 sends its tips to y 400.
    const float top = gameObject()->localPosition().y + riseDistance;
    engine::Ref<engine::GameObject> tip(object);
    engine::Tweens* tweens = &w->tweens();
    // A tip destroyed meanwhile stops its tween silently, so the chain simply ends.
    tweens->Scale(object, 1.0f, kGrowSeconds)->OnComplete([tweens, tip, top] {
        if (!tip) return;
        tweens->LocalMoveY(tip.Get(), top, kRiseSeconds)->OnComplete([tip] {
            if (tip) tip->Destroy();
        });
    });
}

}  // namespace zorbel
