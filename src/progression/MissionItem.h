#pragma once
// One row of the mission screen: a slot's sentence, its progress bar, the diamond reward
// and the collect button. Collecting pays with a diamond burst and shows the slot's new
// mission in the same row. While a play-time mission runs, the row refreshes itself
// every second; the refresh stops when the row is hidden or the mission finishes.
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

namespace zorbel {

class MissionData;
class MissionPanel;

class MissionItem : public engine::Component {
public:
    static constexpr float kRefreshStep = 1.0f;

    engine::Ref<engine::Text> missionText;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Button> collectBtn;
    engine::Ref<engine::Image> collectImage;
    engine::Ref<engine::Text> collectText;
    engine::Ref<engine::Text> diamondCountText;
    // The slot shown (owned by the mission manager).
    MissionData* missionData = nullptr;
    engine::Color colorFinished = engine::Color::White();
    engine::Color colorNormal = engine::Color::FromHex(0x8A8A8A);
    engine::Ref<MissionPanel> panel;

    void UpdateItem(MissionData* md);
    void UpdateItem();
    // Binds the collect button, once.
    void BtnEvent();
    void OnCollectBtnClick();

protected:
    void OnDisable() override;

private:
    class ClaimMission;
    bool bound_ = false;
};

}  // namespace zorbel
