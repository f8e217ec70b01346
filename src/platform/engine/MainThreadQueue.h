#pragma once
// A thread-safe queue of calls onto the main loop. Post from any thread; the World
// drains it once per frame, on the main thread, in posting order. Calls posted while
// draining run in the next frame.
#include <functional>
#include <mutex>
#include <vector>

namespace zorbel::engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> fn);
    // Runs what was posted so far; returns how many calls ran.
    size_t Drain();
    size_t PendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace zorbel::engine
