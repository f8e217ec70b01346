/*
 * Collects calls under a mutex and runs them in batches on the thread that calls Drain.
 */
#include "platform/engine/MainThreadQueue.h"

#include "platform/Log.h"

namespace zorbel::engine {

void MainThreadQueue::Post(std::function<void()> fn) {
    if (!fn) {
        LogError("main-thread queue: empty call posted; ignored");
        return;
    }
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fn));
}

size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch and releasing the lock lets a running call Post again without
        // deadlocking on the mutex.
        batch.swap(pending_);
    }
    for (auto& fn : batch) fn();
    return batch.size();
}

size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace zorbel::engine
