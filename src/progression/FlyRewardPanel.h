#pragma once
// The offer of a tapped reward bubble: a watched video pays its reward, a timed
// auto-collect, a timed speed x3 (lengths from diamond research) or a lump of five
// minutes of output raised by the free-coin research. Closing pays nothing.
#include "economy/BigAmount.h"
#include "economy/FlyRewardType.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class FlyRewardPanel : public BasePanelUI {
public:
    // Seconds of output in the free-coin lump.
    static constexpr double kFreeCoinSeconds = 300;

    // ----- layout data
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> iconAutoCollect;
    engine::Ref<engine::Image> iconSpeedx3;
    engine::Ref<engine::Image> iconFreeCoin;
    engine::Ref<engine::Button> adBtn;
    engine::Ref<engine::Text> adBtnText;
    engine::Ref<engine::Button> btnClose;
    // Beside timeText: a clock for the boosts' lengths, a coin for the lump.
    engine::Ref<engine::Image> timeClockIcon;
    engine::Ref<engine::Image> timeCoinIcon;

    FlyRewardType curFlyRewardType = FlyRewardType::AutoCollect;
    // The coins offered, fixed when the screen opens.
    BigAmount freeCoinCount;

    // The free-coin lump at this moment's output (0 without a game).
    static BigAmount FreeCoins();
    // What a watched video of the offer pays: the boost, or `coins` for the lump.
    static void GiveReward(FlyRewardType type, const BigAmount& coins);

    using BasePanelUI::Show;
    // Fills the screen for the reward, asks for a video and shows.
    void Show(FlyRewardType frt);
    void BtnEvent() override;

private:
    class TakeFlyReward;
    void WatchVideo();
    // Grants `type` (with `coins` for the free-coin lump), hides and asks for a video.
    void Reward(FlyRewardType type, const BigAmount& coins);
};

}  // namespace zorbel
