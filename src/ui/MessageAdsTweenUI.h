#pragma once
// MessageAdsTweenUI: an advert teaser that waits at `fromPos` until something enables
// its tweener, which then moves it to `toPos`.
#include "platform/engine/Button.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tweener.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class MessageAdsTweenUI : public BasePanelUI {
public:
    engine::Vector3 fromPos;
    engine::Vector3 toPos;
    engine::Ref<engine::Button> adsBtn;
    engine::Ref<engine::TweenPosition> tweenPosition;

    // Places the panel at fromPos and sets up the tweener, disabled.
    void Init() override;
    void BtnEvent() override;
    void OnAdsBtnClick() {}
};

}  // namespace zorbel
