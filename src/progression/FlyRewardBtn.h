#pragma once
// The flying reward bubble: launched by the game controller every five minutes of play,
// it drifts for a minute along one of four paths carrying one of three rewards. Tapping
// it opens the reward's offer (FlyRewardPanel) and takes the bubble away.
//
// The four paths come from two lists of waypoint markers: each list forwards and
// backwards. The markers' places are read once, when the bubble starts, in the space of
// the bubble's parent, so the flight follows the layout however the screen is scaled.
#include <vector>

#include "economy/FlyRewardType.h"
#include "economy/UpwardInterfaces.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"

namespace zorbel {

class FlyRewardBtn : public engine::Component, public IFlyReward {
public:
    static constexpr float kFlightSeconds = 60.0f;
    // A draw from 0..12 picks the path: up to 2 the first, up to 5 the second, up to 8
    // the third, above that the fourth.
    static constexpr int kPathDraws = 13;

    // ----- layout data
    engine::Ref<engine::GameObject> flyBtnTsf;
    std::vector<engine::Ref<engine::GameObject>> posList1;
    std::vector<engine::Ref<engine::GameObject>> posList2;
    engine::Ref<engine::Button> flyBtn;
    engine::Ref<engine::GameObject> iconAutoCollect;
    engine::Ref<engine::GameObject> iconSpeed3;
    engine::Ref<engine::GameObject> freeCoin;

    // ----- built at start and while flying
    std::vector<engine::Vector3> localPath1;
    std::vector<engine::Vector3> localPath2;
    std::vector<engine::Vector3> localPath3;
    std::vector<engine::Vector3> localPath4;
    engine::TweenHandle pathTweener;
    FlyRewardType curFlyRewardType = FlyRewardType::AutoCollect;

    void InitTweenPath();
    // Shows the bubble with the reward's icon at the start of a drawn path and flies it.
    void ShowRewardBtn(FlyRewardType rewardType) override;
    bool IsFlying() const;
    bool IsFlightPlaying() const override { return IsFlying(); }
    // Stops the flight where it is and hides the bubble.
    void HideBtn();

protected:
    void Start() override;

private:
    void OnTap();
    const std::vector<engine::Vector3>& DrawPath() const;
};

}  // namespace zorbel
