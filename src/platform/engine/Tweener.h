#pragma once
// Tweener components: move one property of their own object between `from` and `to`
// while they are enabled, advancing with their Update.
//
// - loopStyle Once stops at the end, disables the tweener and raises onFinished;
//   Loop starts over; PingPong goes back and forth (no finished event for either).
// - PlayForward / PlayReverse set the direction and enable; ResetToBeginning puts the
//   progress back at the start of the current direction and shows that value.
// A tweener added to an object starts playing forward from its next frame (disable it
// right away to keep it still).
#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/engine/Signal.h"

namespace zorbel::engine {

enum class LoopStyle { Once, Loop, PingPong };

class Tweener : public Component {
public:
    float duration = 1.0f;
    Ease ease = Ease::None;
    LoopStyle loopStyle = LoopStyle::Once;
    Signal<> onFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void ResetToBeginning();
    // Shows the value at progress `factor` (0..1) without changing the play state.
    void Sample(float factor);
    float factor() const { return factor_; }
    bool forward() const { return direction_ > 0; }

protected:
    void Update(float dt) override;
    // Apply the value at eased progress `t`.
    virtual void OnUpdate(float t) = 0;

private:
    float factor_ = 0.0f;
    float direction_ = 1.0f;
};

class TweenPosition : public Tweener {
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;

protected:
    void OnUpdate(float t) override;
};

class TweenScale : public Tweener {
public:
    Vector3 from{1, 1, 1};
    Vector3 to{1, 1, 1};

protected:
    void OnUpdate(float t) override;
};

// Tints the Image or Text on the same object.
class TweenColor : public Tweener {
public:
    Color from = Color::White();
    Color to = Color::White();

protected:
    void OnUpdate(float t) override;

private:
    bool warned_ = false;
};

}  // namespace zorbel::engine
