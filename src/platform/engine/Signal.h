#pragma once
// Signal<Args...>: a list of listeners called in the order they were added.
//
// Listeners added with AddListener are run-time ones: they are not copied when the
// signal's component is copied (a copied button starts with no click handlers, so
// handlers bound to the original never fire for the copy). Persistent listeners, as a
// scene builder would bind them, are copied; references they capture as Ref<T> are
// remapped with the copy.
#include <functional>
#include <utility>
#include <vector>

namespace zorbel::engine {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Id = int;

    Signal() = default;
    Signal(const Signal& other) : persistent_(other.persistent_), nextId_(other.nextId_) {}
    Signal& operator=(const Signal& other) {
        persistent_ = other.persistent_;
        runtime_.clear();
        nextId_ = other.nextId_;
        return *this;
    }

    Id AddListener(Listener fn) { return Add(runtime_, std::move(fn)); }
    Id AddPersistentListener(Listener fn) { return Add(persistent_, std::move(fn)); }
    void RemoveListener(Id id) {
        Erase(runtime_, id);
        Erase(persistent_, id);
    }
    // Drops the run-time listeners (persistent ones stay, as bound by the builder).
    void RemoveAllListeners() { runtime_.clear(); }
    size_t ListenerCount() const { return runtime_.size() + persistent_.size(); }

    // Persistent listeners first, then run-time ones. Listeners added or removed while
    // the signal runs take effect from the next Invoke.
    void Invoke(Args... args) const {
        if (persistent_.empty() && runtime_.empty()) return;
        std::vector<Entry> all = persistent_;
        all.insert(all.end(), runtime_.begin(), runtime_.end());
        for (auto& entry : all) entry.fn(args...);
    }

private:
    struct Entry {
        Id id;
        Listener fn;
    };
    Id Add(std::vector<Entry>& list, Listener fn) {
        if (!fn) return -1;
        list.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    static void Erase(std::vector<Entry>& list, Id id) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].id == id) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::vector<Entry> persistent_;
    std::vector<Entry> runtime_;
    Id nextId_ = 0;
};

}  // namespace zorbel::engine
