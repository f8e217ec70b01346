#pragma once
// Calls scheduled on frame time: the delayed calls owned by components (Invoke) and
// the one-shot timer service (Timers). Both run on the main thread during World::Step;
// a call scheduled while the pass runs waits for the next frame, even with delay 0.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineObject.h"

namespace zorbel::engine {

class DelayedCalls {
public:
    using Callback = std::function<void()>;

    // `owner` (may be null) ties the call to an object: the call is dropped once the
    // owner is gone. repeatRate > 0 makes it repeat.
    void Add(const std::shared_ptr<detail::Life>& owner, std::string name, double due,
             float repeatRate, Callback fn, std::shared_ptr<bool> pendingFlag = nullptr);
    // Runs every call due at `now`, in due order (ties: scheduling order).
    void Run(double now);
    void Cancel(const detail::Life* owner, std::string_view name);
    void CancelAll(const detail::Life* owner);
    bool IsPending(const detail::Life* owner, std::string_view name) const;
    bool IsPendingAny(const detail::Life* owner) const;
    size_t PendingCount() const;
    void Clear();

private:
    struct Entry {
        double due;
        uint64_t sequence;
        float repeatRate;
        std::weak_ptr<detail::Life> owner;
        bool hasOwner;
        bool cancelled;
        std::string name;
        Callback fn;
        std::shared_ptr<bool> pendingFlag;
    };
    static bool Later(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
    }
    bool Live(const Entry& e) const;
    template <class F>
    void ForEachWaiting(F&& f);
    template <class F>
    bool AnyWaiting(F&& f) const;

    std::vector<Entry> heap_;
    std::vector<Entry> running_;
    size_t runIndex_ = 0;
    uint64_t nextSequence_ = 0;
};

// Handle of a one-shot timer: pending until it runs or is cancelled. Default-made
// handles are not pending. Copies share the same timer.
class TimerHandle {
public:
    TimerHandle() = default;
    bool IsPending() const { return pending_ && *pending_; }
    void Cancel() {
        if (pending_) *pending_ = false;
    }

private:
    friend class Timers;
    explicit TimerHandle(std::shared_ptr<bool> pending) : pending_(std::move(pending)) {}
    std::shared_ptr<bool> pending_;
};

// The one-shot timer service.
class Timers {
public:
    explicit Timers(const double* clock) : clock_(clock) {}
    // Runs `fn` once, `seconds` from now (0: at the next frame's timer pass).
    TimerHandle After(float seconds, std::function<void()> fn);
    void Run(double now) { calls_.Run(now); }
    size_t PendingCount() const { return calls_.PendingCount(); }
    void Clear() { calls_.Clear(); }

private:
    const double* clock_;
    DelayedCalls calls_;
};

}  // namespace zorbel::engine
