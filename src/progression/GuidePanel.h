#pragma once
// The tutorial's overlay: shows one step at a time over every screen.
//
// A dialog step dims the screen and shows its text; a tap anywhere ends it. A hand step
// dims the screen too and puts a copy of the real button above the dim, exactly where
// the real one is (which hides meanwhile), with a pointing hand on it. Pressing the copy
// does what pressing the real button does; presses anywhere else land on the dim.
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "progression/GuideData.h"

namespace zorbel {

class GuidePanel : public engine::Component {
public:
    // Name of the button copy under handGuideBtnRoot (scripts press it by path).
    static constexpr const char* kGuideBtnName = "GuideBtn";
    static constexpr float kHandMoveSeconds = 0.3f;

    bool inGuide = false;
    engine::Ref<engine::GameObject> handRoot;
    engine::Ref<engine::GameObject> dialogRoot;
    // The pointing hand: its position is the fingertip.
    engine::Ref<engine::GameObject> handGuideRoot;
    // The hand's picture, under handGuideRoot; it taps towards the fingertip.
    engine::Ref<engine::GameObject> handPicture;
    engine::Ref<engine::GameObject> handGuideBtnRoot;
    engine::Ref<engine::Button> guideBtn;
    engine::Ref<engine::Text> dialogText;
    engine::Ref<engine::Button> dialogBtn;
    GuideData curGuideData;

    // Puts step `gd` on screen; `btn` is the real button of a hand step.
    void Show(const GuideData& gd, engine::Button* btn);
    // Ends the step on screen, moves the tutorial on and lets the next step follow.
    void Hide();

protected:
    void Start() override;
    void Update(float dt) override;
    // The copy and the hand follow the real button: its list may settle after the step has
    // shown (a restart lays the farm out at the end of a frame), scroll, or the window may
    // change size meanwhile.
    void LateUpdate(float dt) override;

private:
    class EndGuideDialog;
    class PressGuideButton;
    void ShowHand(engine::Button& target);

    engine::Ref<engine::Button> target_;
    engine::Vector3 placedAt_;  // where the copy was put: the target's place then
    engine::Vector3 pictureRest_;
    bool pictureRestKnown_ = false;
    float tapTime_ = 0;
};

}  // namespace zorbel
