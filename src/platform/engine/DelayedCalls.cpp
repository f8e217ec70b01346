/*
 * Keeps scheduled calls in a binary heap with the earliest due time at the front and runs the due
 * ones once per pass. Run moves due entries into running_ and walks them with runIndex_, so the
 * query and cancel functions must look at both the heap and the part of running_ not yet reached.
 * Cancelling only marks an entry; it is dropped when its due time comes round. Timers adds
 * ownerless entries whose shared flag is also held by the TimerHandle.
 */
#include "platform/engine/DelayedCalls.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace zorbel::engine {

void DelayedCalls::Add(const std::shared_ptr<detail::Life>& owner, std::string name, double due,
                       float repeatRate, Callback fn, std::shared_ptr<bool> pendingFlag) {
    if (!fn) {
        LogError("delayed call '" + name + "' has no function; ignored");
        return;
    }
    heap_.push_back(Entry{due, nextSequence_++, repeatRate, owner, owner != nullptr, false,
                          std::move(name), std::move(fn), std::move(pendingFlag)});
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

// An expired owner and no owner both lock to null, so hasOwner tells a dropped call from one that
// never had an owner.
bool DelayedCalls::Live(const Entry& e) const {
    if (e.cancelled) return false;
    if (e.pendingFlag && !*e.pendingFlag) return false;
    if (e.hasOwner) {
        auto owner = e.owner.lock();
        // A component whose destruction is requested runs no more calls.
        if (!owner || !owner->object || owner->dying) return false;
    }
    return true;
}

void DelayedCalls::Run(double now) {
    // Collect first, so calls added by the callbacks wait for the next pass.
    running_.clear();
    while (!heap_.empty() && heap_.front().due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        running_.push_back(std::move(heap_.back()));
        heap_.pop_back();
    }
    for (runIndex_ = 0; runIndex_ < running_.size(); ++runIndex_) {
        // A call earlier in this pass may have cancelled this one or destroyed its owner.
        if (!Live(running_[runIndex_])) continue;
        // The function is copied because a repeating entry needs its own copy for the next round.
        Callback fn = running_[runIndex_].fn;
        // The next round is queued before the callback runs, so the callback can cancel its own
        // repetition. It counts from the due time, not from now: due 1.0 at rate 0.5, run at 1.7,
        // gives 1.5, which is already past but waits for the next pass.
        if (running_[runIndex_].repeatRate > 0) {
            Entry again = running_[runIndex_];
            again.due += again.repeatRate;
            again.sequence = nextSequence_++;
            heap_.push_back(std::move(again));
            std::push_heap(heap_.begin(), heap_.end(), Later);
        } else if (running_[runIndex_].pendingFlag) {
            *running_[runIndex_].pendingFlag = false;
        }
        running_[runIndex_].cancelled = true;
        fn();
    }
    running_.clear();
    runIndex_ = 0;
}

// Entries up to runIndex_ have had their turn and are skipped. Outside a pass running_ is empty,
// so only the heap is visited. The callback must not change due or sequence, which order the heap.
template <class F>
void DelayedCalls::ForEachWaiting(F&& f) {
    for (Entry& e : heap_) f(e);
    for (size_t i = runIndex_ + 1; i < running_.size(); ++i) f(running_[i]);
}

template <class F>
bool DelayedCalls::AnyWaiting(F&& f) const {
    for (const Entry& e : heap_) {
        if (f(e)) return true;
    }
    for (size_t i = runIndex_ + 1; i < running_.size(); ++i) {
        if (f(running_[i])) return true;
    }
    return false;
}

void DelayedCalls::Cancel(const detail::Life* owner, std::string_view name) {
    ForEachWaiting([&](Entry& e) {
        if (e.name == name && e.owner.lock().get() == owner) e.cancelled = true;
    });
}

// A null owner matches ownerless entries and also those whose owner has been deleted.
void DelayedCalls::CancelAll(const detail::Life* owner) {
    ForEachWaiting([&](Entry& e) {
        if (e.owner.lock().get() == owner) e.cancelled = true;
    });
}

bool DelayedCalls::IsPending(const detail::Life* owner, std::string_view name) const {
    return AnyWaiting(
        [&](const Entry& e) { return e.name == name && e.owner.lock().get() == owner && Live(e); });
}

bool DelayedCalls::IsPendingAny(const detail::Life* owner) const {
    return AnyWaiting([&](const Entry& e) { return e.owner.lock().get() == owner && Live(e); });
}

size_t DelayedCalls::PendingCount() const {
    size_t n = 0;
    // Returning false each time makes AnyWaiting visit every entry, so it serves as a counter.
    AnyWaiting([&](const Entry& e) {
        n += Live(e) ? 1 : 0;
        return false;
    });
    return n;
}

void DelayedCalls::Clear() {
    // Flags are lowered so that handles stop reporting pending. Entries in running_ are only
    // marked, because Run may be iterating over it.
    ForEachWaiting([](Entry& e) {
        if (e.pendingFlag) *e.pendingFlag = false;
        e.cancelled = true;
    });
    heap_.clear();
}

TimerHandle Timers::After(float seconds, std::function<void()> fn) {
    if (!std::isfinite(seconds) || seconds < 0) {
        LogError("timer delay " + std::to_string(seconds) +
                 " is not a valid number of seconds; using 0");
        seconds = 0;
    }
    // Add rejects an empty function, so the flag starts false then and the handle never looks
    // pending.
    auto pending = std::make_shared<bool>(fn != nullptr);
    calls_.Add(nullptr, "timer", *clock_ + seconds, 0, std::move(fn), pending);
    return TimerHandle(pending);
}

}  // namespace zorbel::engine
