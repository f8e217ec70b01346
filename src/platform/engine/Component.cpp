/*
 * Connects a component to the world its object sits in. Enabling, delayed calls and destruction
 * are passed on to that world, so without one a request is logged or skipped. Delayed calls are
 * keyed by the component's liveness record, so scheduling, cancelling and querying all refer to
 * the same owner.
 */
#include "platform/engine/Component.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace zorbel::engine {

World* Component::world() const {
    return gameObject_ ? gameObject_->world() : nullptr;
}

std::string Component::TypeName() const {
    return ReadableTypeName(typeid(*this));
}

// Reached from the base Update and LateUpdate, each passing its own flag. The world is told only
// once both flags are set, and the early return keeps later calls from telling it again.
void Component::NothingToDo(bool& flag) {
    if (flag) return;
    flag = true;
    if (noUpdate_ && noLateUpdate_) {
        if (World* w = world()) w->UpdatesChanged();
    }
}

void Component::SetEnabled(bool enabled) {
    if (enabledSelf_ == enabled) return;
    enabledSelf_ = enabled;
    // A world can only be reached through gameObject_, so the pointer is not null here.
    if (World* w = world()) w->ApplyRunState(this, gameObject_->IsRunning());
}

namespace {
float CheckedDelay(float seconds, const std::string& name) {
    // The finite test also catches NaN, which would pass the comparison with 0.
    if (!std::isfinite(seconds) || seconds < 0) {
        LogError("delayed call '" + name + "': delay " + std::to_string(seconds) +
                 " is not a valid number of seconds; using 0");
        return 0;
    }
    return seconds;
}
}  // namespace

void Component::Invoke(std::string name, float seconds, std::function<void()> fn) {
    // A repeat rate of 0 marks a call that runs once.
    InvokeRepeating(std::move(name), seconds, 0, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float seconds, float repeatRate,
                                std::function<void()> fn) {
    World* w = world();
    if (!w) {
        LogError("delayed call '" + name + "' on a component outside any world; ignored");
        return;
    }
    seconds = CheckedDelay(seconds, name);
    if (!std::isfinite(repeatRate) || repeatRate < 0) {
        LogError("delayed call '" + name + "': repeat rate is not valid; runs once");
        repeatRate = 0;
    }
    // The queue takes an absolute due time: at time 12.5, a delay of 2 gives 14.5.
    w->delayedCalls().Add(life(), std::move(name), w->preciseTime() + seconds, repeatRate,
                          std::move(fn));
}

void Component::CancelInvoke(std::string_view name) {
    if (World* w = world()) w->delayedCalls().Cancel(life().get(), name);
}

void Component::CancelInvoke() {
    if (World* w = world()) w->delayedCalls().CancelAll(life().get());
}

bool Component::IsInvoking(std::string_view name) const {
    World* w = world();
    return w && w->delayedCalls().IsPending(life().get(), name);
}

bool Component::IsInvoking() const {
    World* w = world();
    return w && w->delayedCalls().IsPendingAny(life().get());
}

void Component::Destroy() {
    if (World* w = world()) {
        w->Destroy(this);
    } else {
        LogError("component " + TypeName() + " is not in a world; Destroy ignored");
    }
}

}  // namespace zorbel::engine
