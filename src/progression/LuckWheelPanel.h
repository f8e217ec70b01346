#pragma once
// The lucky wheel: eight segments, coins on the even ones and diamonds on the odd ones,
// prizes computed when the screen opens. A spin turns the wheel for three seconds and
// pays the segment that stops under the pointer. During the tutorial (before its step
// 12) the spin is free and always pays segment 4; afterwards every spin costs a watched
// video.
//
// The segments sit on the wheel counter-clockwise from the pointer, 45 degrees apart, so
// that turning the wheel by k x 45 degrees brings segment (8 - k) mod 8 under it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/UpwardInterfaces.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"
#include "platform/engine/Tween.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

// Named only: the amount's header is left to the callers that do sums.
class BigAmount;

class LuckWheelItem;

class LuckWheelPanel : public BasePanelUI {
public:
    static constexpr int kSegmentCount = 8;
    static constexpr float kSegmentDegrees = 45.0f;
    // Two whole turns before the wheel settles on its segment.
    static constexpr float kExtraDegrees = 720.0f;
    static constexpr float kSpinSeconds = 3.0f;
    // The segment the free tutorial spin stops at, and the step that ends free spins.
    static constexpr int kFreeTurn = 4;
    static constexpr int kFreeBeforeGuideStep = 12;

    engine::Ref<engine::Button> btnSpin;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> wheelTsf;
    std::vector<engine::Ref<LuckWheelItem>> itemList;
    std::optional<engine::Picture> coin;
    std::optional<engine::Picture> diamond;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> btnText;
    engine::Ref<engine::GameObject> adImage;
    engine::Ref<engine::Text> freeText;
    bool isSpining = false;
    bool isFree = false;

    using BasePanelUI::Show;
    // The base Show, fresh prizes, the texts and the free or video mode.
    void Show() override;
    void BtnEvent() override;

    // Wheel back to zero; every segment's picture and prize label.
    void InitWheel();
    // Output of every open farm over 30, 60, 90 or 120 minutes (segments 0, 2, 4, 6).
    static BigAmount GetItemRewardCoin(int i);
    // 5, 6, 7 or 8 (segments 1, 3, 5, 7).
    static int32_t GetItemRewardDiamond(int i);
    // Free while the tutorial is before step 12: the free label instead of the video
    // mark and the spin label.
    void UpdateGuideMode();
    // One spin: a random turn (the fixed one when free), paid when it ends.
    void RotateWheel();

    // What segment i pays, as the prize card names it: "40.32K coins (120 minutes of
    // output)" or "8 diamonds".
    static std::string PrizeText(int i, const BigAmount& coins);

    // The segment paid after turning by `turn` x 45 degrees.
    static int PaidSegment(int turn) { return turn == 0 ? 0 : kSegmentCount - turn; }
    const engine::TweenHandle& SpinTween() const { return running_.spin; }

protected:
    // Keeps the segment labels upright while the wheel turns under them.
    void LateUpdate(float dt) override;

private:
    class PayWheelPrize;
    void OnSpinEnd(int turn);
    void KeepLabelsUpright();
    // The card that names what the spin won (the screen's feedback, after the payment).
    void ShowPrize(int segment, const BigAmount& coins);
    static int CurGuideIndex();

    // Run-time state, left behind by copies.
    struct Running {
        engine::TweenHandle spin;
        Running() = default;
        Running(const Running&) {}
        Running& operator=(const Running&) { return *this; }
    };
    Running running_;
    // The wheel's turn the labels were last set for.
    float labelsSetFor_ = -1;
};

}  // namespace zorbel
