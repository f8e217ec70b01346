/*
 * Runs timed changes of object properties from one shared list. A factory records the start and
 * end values and adds the tween through Make; each Step then advances the elapsed time, eases it
 * and writes the value through Apply. Ending a tween only sets over_, and the entry stays listed
 * until the end of a Step pass, which keeps indices steady while callbacks start or kill other
 * tweens. Callers hold shared handles, so a tween can outlive its place in the list.
 */
#include "platform/engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"

namespace zorbel::engine {

namespace {
Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    // Returns b itself, since a + (b - a) can miss it by a rounding error.
    if (t == 1.0f) return b;
    return a + (b - a) * t;
}
float Lerp(float a, float b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}

// Brings a difference of angles into -180..180: 350 becomes -10 and -270 becomes 90.
float ShortTurn(float delta) {
    delta = std::fmod(delta, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return delta;
}
}  // namespace

bool Tween::TargetAlive() const {
    const auto& life = target_;
    EngineObject* o = life.GetObject();
    if (!o) return false;
    // An object being destroyed can still be reached through the reference, so the flag is checked
    // too.
    return !o->life()->dying;
}

// Writes the value at eased progress p. The target must be alive: callers check TargetAlive first,
// and nothing here tests for null. The casts rely on each factory passing the object type that
// goes with its kind.
void Tween::Apply(float p) {
    EngineObject* o = target_.GetObject();
    // Every kind but Fill and Value targets an object.
    auto* go = kind_ == Kind::Fill || kind_ == Kind::Value ? nullptr : static_cast<GameObject*>(o);
    switch (kind_) {
        case Kind::Move:
            go->SetPosition(Lerp(from_, to_, p));
            break;
        case Kind::LocalMove:
            go->SetLocalPosition(Lerp(from_, to_, p));
            break;
        case Kind::LocalMoveY: {
            // Starts from the current position, so x and z changes made elsewhere during the tween
            // are kept.
            Vector3 pos = go->localPosition();
            pos.y = Lerp(from_.y, to_.y, p);
            go->SetLocalPosition(pos);
            break;
        }
        case Kind::Scale:
            go->SetLocalScale(Lerp(from_, to_, p));
            break;
        case Kind::Rotate:
            go->SetEulerAngles(Lerp(from_, to_, p));
            break;
        case Kind::LocalRotate:
            go->SetLocalEulerAngles(Lerp(from_, to_, p));
            break;
        // Finds the segment holding the distance travelled, which gives even speed however the
        // points are spaced. With cumulative lengths 0, 3, 4 and p 0.875, the distance is 3.5,
        // halfway along the second segment.
        case Kind::Path: {
            const float total = lengths_.back();
            const float along = std::clamp(p, 0.0f, 1.0f) * total;
            Vector3 at = points_.back();
            if (p < 1.0f && total > 0) {
                for (size_t i = 1; i < points_.size(); ++i) {
                    if (along <= lengths_[i]) {
                        const float seg = lengths_[i] - lengths_[i - 1];
                        // A first point equal to the start makes a segment of length 0, which must
                        // not be divided by.
                        const float t = seg > 0 ? (along - lengths_[i - 1]) / seg : 1.0f;
                        at = Lerp(points_[i - 1], points_[i], t);
                        break;
                    }
                }
            }
            if (space_ == PathSpace::World) {
                go->SetPosition(at);
            } else {
                go->SetLocalPosition(at);
            }
            break;
        }
        case Kind::Fill:
            static_cast<Image*>(static_cast<Component*>(o))->SetFillAmount(Lerp(from_.x, to_.x, p));
            break;
        case Kind::Value:
            setter_(Lerp(from_.x, to_.x, p));
            break;
    }
}

void Tween::Finish() {
    over_ = true;
    completed_ = true;
    if (onComplete_) {
        // over_ is already set, so a Kill from inside the callback does nothing. Moving the
        // function out first lets the callback replace onComplete_ without destroying the function
        // that is running.
        auto fn = std::move(onComplete_);
        onComplete_ = nullptr;
        fn();
    }
}

void Tween::Kill(bool complete) {
    if (over_) return;
    // With the target gone there is nothing to write to, so even a completing kill just stops,
    // without the callback.
    if (complete && TargetAlive()) {
        Apply(1.0f);
        Finish();
        return;
    }
    over_ = true;
}

TweenHandle Tweens::Make(Tween::Kind kind, EngineObject* target, float duration, const char* what) {
    auto tween = std::make_shared<Tween>();
    tween->kind_ = kind;
    tween->target_ = Ref<EngineObject>(target);
    // Also catches NaN and infinity, which would otherwise give a tween that does not reach its
    // end. A duration of 0 completes in the next Step.
    if (!std::isfinite(duration) || duration < 0) {
        LogError(std::string(what) + " tween: duration is not a valid number of seconds; using 0");
        duration = 0;
    }
    tween->duration_ = duration;
    if (!target) {
        LogError(std::string(what) + " tween without a target; ignored");
        // Not added to the list, but still returned, so callers can chain SetEase and OnComplete
        // without a null check.
        tween->over_ = true;
        return tween;
    }
    tweens_.push_back(tween);
    return tween;
}

TweenHandle Tweens::Move(GameObject* target, Vector3 to, float duration) {
    auto t = Make(Tween::Kind::Move, target, duration, "move");
    if (target) t->from_ = target->position();
    t->to_ = to;
    return t;
}

TweenHandle Tweens::LocalMove(GameObject* target, Vector3 to, float duration) {
    auto t = Make(Tween::Kind::LocalMove, target, duration, "local move");
    if (target) t->from_ = target->localPosition();
    t->to_ = to;
    return t;
}

TweenHandle Tweens::LocalMoveY(GameObject* target, float y, float duration) {
    auto t = Make(Tween::Kind::LocalMoveY, target, duration, "local move y");
    if (target) t->from_ = target->localPosition();
    t->to_ = {0, y, 0};
    return t;
}

TweenHandle Tweens::Scale(GameObject* target, Vector3 to, float duration) {
    auto t = Make(Tween::Kind::Scale, target, duration, "scale");
    if (target) t->from_ = target->localScale();
    t->to_ = to;
    return t;
}

TweenHandle Tweens::Scale(GameObject* target, float to, float duration) {
    return Scale(target, Vector3{to, to, to}, duration);
}

namespace {
// The result may lie outside 0..360 so that plain interpolation turns the short way: from 350 to
// 10 gives 370, a turn of 20 degrees instead of -340.
Vector3 TurnTarget(Vector3 from, Vector3 to, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360) return to;
    return {from.x + ShortTurn(to.x - from.x), from.y + ShortTurn(to.y - from.y),
            from.z + ShortTurn(to.z - from.z)};
}
}  // namespace

TweenHandle Tweens::Rotate(GameObject* target, Vector3 to, float duration, RotateMode mode) {
    auto t = Make(Tween::Kind::Rotate, target, duration, "rotate");
    if (target) t->from_ = target->eulerAngles();
    t->to_ = TurnTarget(t->from_, to, mode);
    return t;
}

TweenHandle Tweens::LocalRotate(GameObject* target, Vector3 to, float duration, RotateMode mode) {
    auto t = Make(Tween::Kind::LocalRotate, target, duration, "local rotate");
    if (target) t->from_ = target->localEulerAngles();
    t->to_ = TurnTarget(t->from_, to, mode);
    return t;
}

TweenHandle Tweens::Path(GameObject* target, std::vector<Vector3> points, float duration,
                         PathSpace space) {
    auto t = Make(Tween::Kind::Path, target, duration, "path");
    if (points.empty() && target) {
        LogError("path tween of '" + target->name() + "' without points; ignored");
        t->over_ = true;
    }
    // Covers a null target as well, which the lines below would dereference.
    if (t->over_) return t;
    t->space_ = space;
    // The start position becomes the first point, so there are at least two points and lengths_
    // has one entry for each.
    t->points_.push_back(space == PathSpace::World ? target->position() : target->localPosition());
    t->points_.insert(t->points_.end(), points.begin(), points.end());
    float total = 0;
    t->lengths_.push_back(0);
    for (size_t i = 1; i < t->points_.size(); ++i) {
        total += (t->points_[i] - t->points_[i - 1]).Length();
        t->lengths_.push_back(total);
    }
    return t;
}

TweenHandle Tweens::Fill(Image* target, float to, float duration) {
    auto t = Make(Tween::Kind::Fill, target, duration, "fill");
    if (target) t->from_.x = target->fillAmount();
    t->to_.x = to;
    return t;
}

TweenHandle Tweens::Value(EngineObject* owner, float from, float to, float duration,
                          std::function<void(float)> setter) {
    auto t = Make(Tween::Kind::Value, owner, duration, "value");
    // Ending it here keeps Apply from calling an empty function. The entry is already listed, and
    // the next Step removes it.
    if (!setter && !t->over_) {
        LogError("value tween without a setter; ignored");
        t->over_ = true;
    }
    t->from_.x = from;
    t->to_.x = to;
    t->setter_ = std::move(setter);
    return t;
}

int Tweens::Kill(const EngineObject* target, bool complete) {
    int killed = 0;
    // Completion callbacks may start new tweens; only the ones present now are killed.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        // A copy of the handle keeps the tween alive if its completion callback clears the list.
        TweenHandle t = tweens_[i];
        if (!t->over_ && t->target_.GetObject() == target) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void Tweens::Step(float dt) {
    // Tweens started by completion callbacks wait for the next pass.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (t->over_) continue;
        if (!t->TargetAlive()) {
            t->over_ = true;
            continue;
        }
        t->elapsed_ += dt;
        // With duration 0.5, elapsed 0.4 and dt 0.2 the sum is 0.6, so progress is set to exactly
        // 1. A zero duration is done at once, before the division.
        const bool done = t->elapsed_ >= t->duration_;
        const float linear = done ? 1.0f : t->elapsed_ / t->duration_;
        t->Apply(Evaluate(t->ease_, linear));
        if (done) {
            TweenHandle keep = tweens_[i];  // the callback may clear the list
            keep->Finish();
        }
    }
    // Removal waits until the loop is over, and also drops tweens killed since the last pass.
    std::erase_if(tweens_, [](const TweenHandle& t) { return t->over_; });
}

size_t Tweens::ActiveCount() const {
    // Killed tweens stay listed until the next Step, so the list's size would count too many.
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                             [](const TweenHandle& t) { return !t->over_; }));
}

}  // namespace zorbel::engine
