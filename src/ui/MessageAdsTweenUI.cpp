/*
 * Places the panel at its start, gives the tweener both end points and connects the advert button.
 */
#include "ui/MessageAdsTweenUI.h"

#include "platform/engine/GameObject.h"

namespace zorbel {

void MessageAdsTweenUI::Init() {
    BasePanelUI::Init();
    // Happens even without a tweener, which is optional.
    gameObject()->SetPosition(fromPos);
    if (tweenPosition) {
        tweenPosition->from = fromPos;
        tweenPosition->to = toPos;
        tweenPosition->SetEnabled(false);
    }
}

void MessageAdsTweenUI::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (adsBtn) adsBtn->onClick.AddListener([this] { OnAdsBtnClick(); });
}

}  // namespace zorbel
