/*
 * Drives components that animate their own object. Update moves factor_ along direction_, applies
 * the loop style and passes the result to Sample, which eases it and hands it to the subclass's
 * OnUpdate. Enabling and disabling the component is what starts and stops play.
 */
#include "platform/engine/Tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphic.h"

namespace zorbel::engine {

// Keeps factor_, so reversing midway goes back from the value reached. To replay a finished run in
// the same direction, call ResetToBeginning as well.
void Tweener::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    factor_ = direction_ < 0 ? 1.0f : 0.0f;
    Sample(factor_);
}

void Tweener::Sample(float factor) {
    if (!gameObject()) return;
    OnUpdate(Evaluate(ease, std::clamp(factor, 0.0f, 1.0f)));
}

void Tweener::Update(float dt) {
    float length = duration;
    if (!std::isfinite(length) || length < 0) {
        LogError("tweener on '" + gameObject()->name() + "': duration is not valid; using 0");
        duration = length = 0;
    }
    // With no length, a step of 2 passes the end from anywhere in 0..1, so Once finishes in a
    // single update.
    factor_ += length > 0 ? direction_ * dt / length : direction_ * 2.0f;
    switch (loopStyle) {
        case LoopStyle::Loop:
            if (factor_ > 1.0f) factor_ -= std::floor(factor_);
            // Subtracting the floor wraps both ways: 1.25 becomes 0.25 and -0.25 becomes 0.75.
            if (factor_ < 0.0f) factor_ -= std::floor(factor_);
            Sample(factor_);
            return;
        case LoopStyle::PingPong:
            if (factor_ > 1.0f) {
                // Reflects the overshoot: 1.25 becomes 0.75, now heading back.
                factor_ = 1.0f - (factor_ - std::floor(factor_));
                direction_ = -direction_;
            } else if (factor_ < 0.0f) {
                factor_ = -factor_;
                factor_ -= std::floor(factor_);
                direction_ = -direction_;
            }
            Sample(factor_);
            return;
        case LoopStyle::Once:
            break;
    }
    if (factor_ >= 1.0f || factor_ <= 0.0f) {
        factor_ = std::clamp(factor_, 0.0f, 1.0f);
        Sample(factor_);
        // Disabled before the event, so a listener that calls Play leaves the tweener enabled.
        SetEnabled(false);
        onFinished.Invoke();
        return;
    }
    Sample(factor_);
}

namespace {
Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}
float Lerp(float a, float b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}
}  // namespace

void TweenPosition::OnUpdate(float t) {
    const Vector3 p = Lerp(from, to, t);
    if (worldSpace) {
        gameObject()->SetPosition(p);
    } else {
        gameObject()->SetLocalPosition(p);
    }
}

void TweenScale::OnUpdate(float t) {
    gameObject()->SetLocalScale(Lerp(from, to, t));
}

void TweenColor::OnUpdate(float t) {
    auto* graphic = gameObject()->GetComponent<Graphic>();
    if (!graphic) {
        // Logs once, as this runs on each update.
        if (!warned_) {
            LogError("colour tweener on '" + gameObject()->name() +
                     "' has no image or text to tint");
            warned_ = true;
        }
        return;
    }
    graphic->color = {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
                      Lerp(from.a, to.a, t)};
}

}  // namespace zorbel::engine
