#pragma once
// The part shared by the farm screen's two build items (FactoryOpenItem and
// FactoryUpgradeItem): the offer (startRoot) or the running build timer (ingRoot) with
// its countdown and the two ways of skipping it, diamonds or a rewarded video.
//
// A skip only sets the farm's timer end to 0; the next countdown step, within a
// second, completes the timer. The countdown is a delayed call of this item: it runs
// while the item is shown for its farm and is cancelled whenever the item is hidden,
// so a timer that ends while another farm is shown completes when its farm is shown.
#include <cstdint>

#include "economy/FactoryType.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

namespace zorbel {

class FactoryData;
class FactoryPanel;
class GameManager;

class FactoryTimerItem : public engine::Component {
public:
    static constexpr int32_t kDiamondSkipUse = 25;

    engine::Ref<engine::GameObject> startRoot;
    engine::Ref<engine::GameObject> ingRoot;
    engine::Ref<engine::Text> nameIngText;
    engine::Ref<engine::Text> cdText;
    engine::Ref<engine::Button> adBtn;
    engine::Ref<engine::Text> adText;
    engine::Ref<engine::Button> diamondBtn;
    engine::Ref<engine::Text> diamondText;
    // The screen that owns the item (set by the builder).
    engine::Ref<FactoryPanel> panel;
    int32_t diamondSkipUse = kDiamondSkipUse;
    // Whether a video skip asks for the next video once rewarded.
    bool reloadVideoAfterSkip = false;
    // The farm shown; not owned (the farms live as long as the game controller).
    FactoryData* factoryData = nullptr;

    // Binds the skip buttons (and, in the derived items, the offer's button).
    virtual void BtnEvent();
    // One countdown step; repeats itself every second while the timer runs.
    virtual void CDText() = 0;
    // Shows the item below the rows.
    void ShowItem();
    // Hides the item and cancels its pending countdown.
    void HideItem();
    bool IsShown() const;

protected:
    // Timer running: ingRoot with `nameKey`, the skip labels, and the countdown started
    // over now. Otherwise startRoot, with the countdown cancelled.
    // Returns whether the timer runs.
    bool ShowTimerState(const char* nameKey);
    // Seconds left on the farm's timer.
    int64_t Remaining() const;
    // Schedules the next countdown step in one second.
    void ScheduleNextStep();
    void CancelCountdown();
    // The price button of the offer, tinted by affordability, with its red point.
    static void TintByAffordability(engine::Button* button, engine::GameObject* redPoint,
                                    bool affordable);

    // Video skip; with reloadVideoAfterSkip a new video is requested after the reward.
    void SkipByVideo();
    void SkipByDiamond();
    class SkipTimerByDiamonds;

    static GameManager* Game();
};

}  // namespace zorbel
