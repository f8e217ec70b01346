#pragma once
// Tweens: move one property of one target from its value at creation to an end value
// over a duration, on frame time (World::Step's tween pass).
//
//   auto t = world.tweens().LocalMoveY(item, y + 300, 1.0f);
//   t->SetEase(Ease::Linear).OnComplete([=] { item->Destroy(); });
//   if (t->IsPlaying()) ...;  t->Kill();  t->Kill(true);   // jump to the end + complete
//
// The first change shows at the next frame's tween pass; a tween completes in the pass
// where its elapsed frame time reaches the duration, with the exact end value, and then
// calls its completion callback. A tween whose target is destroyed (or being destroyed)
// stops silently, without its callback. Factories never return null: a bad request is
// logged and returns a tween that is already over.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace zorbel::engine {

class GameObject;
class Image;

// Fast: each angle turns the short way (at most 180 degrees). FastBeyond360: the whole
// difference is turned (720 + 45 makes two full turns and 45 degrees).
enum class RotateMode { Fast, FastBeyond360 };
enum class PathSpace { World, Local };

class Tween {
public:
    Tween& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    Tween& OnComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    // Stops the tween; with `complete` it first jumps to the end value and calls the
    // completion callback. Nothing happens for a tween that is already over.
    void Kill(bool complete = false);
    // Running: neither completed nor killed.
    bool IsPlaying() const { return !over_; }
    bool IsActive() const { return !over_; }
    bool IsComplete() const { return completed_; }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    Ease ease() const { return ease_; }
    EngineObject* target() const { return target_.GetObject(); }

private:
    friend class Tweens;
    enum class Kind { Move, LocalMove, LocalMoveY, Scale, Rotate, LocalRotate, Path, Fill, Value };

    void Apply(float progress);
    void Finish();
    bool TargetAlive() const;

    Kind kind_ = Kind::Value;
    Ref<EngineObject> target_;
    Vector3 from_, to_;
    std::vector<Vector3> points_;
    std::vector<float> lengths_;  // cumulative, one per point
    PathSpace space_ = PathSpace::World;
    std::function<void(float)> setter_;
    float duration_ = 0;
    float elapsed_ = 0;
    Ease ease_ = kDefaultEase;
    std::function<void()> onComplete_;
    bool over_ = false;
    bool completed_ = false;
};

using TweenHandle = std::shared_ptr<Tween>;

class Tweens {
public:
    TweenHandle Move(GameObject* target, Vector3 to, float duration);
    TweenHandle LocalMove(GameObject* target, Vector3 to, float duration);
    TweenHandle LocalMoveY(GameObject* target, float y, float duration);
    TweenHandle Scale(GameObject* target, Vector3 to, float duration);
    TweenHandle Scale(GameObject* target, float to, float duration);
    // World (Rotate) or local (LocalRotate) Euler angles in degrees.
    TweenHandle Rotate(GameObject* target, Vector3 to, float duration,
                       RotateMode mode = RotateMode::Fast);
    TweenHandle LocalRotate(GameObject* target, Vector3 to, float duration,
                            RotateMode mode = RotateMode::Fast);
    // From the current position through `points` in straight segments, at an even speed.
    TweenHandle Path(GameObject* target, std::vector<Vector3> points, float duration,
                     PathSpace space = PathSpace::World);
    TweenHandle Fill(Image* target, float to, float duration);
    // Any float: `setter` receives from..to; the tween lives as long as `owner` does.
    TweenHandle Value(EngineObject* owner, float from, float to, float duration,
                      std::function<void(float)> setter);

    // Kills every tween of `target`; returns how many.
    int Kill(const EngineObject* target, bool complete = false);
    void Step(float dt);
    size_t ActiveCount() const;
    void Clear() { tweens_.clear(); }

private:
    TweenHandle Make(Tween::Kind kind, EngineObject* target, float duration, const char* what);
    std::vector<TweenHandle> tweens_;
};

}  // namespace zorbel::engine
