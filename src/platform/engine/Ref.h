#pragma once
// Ref<T>: a liveness-checked reference to an object or component of the tree.
//
// - Get() (and operator bool) reads null once the target has been deleted, so a Ref
//   may be kept anywhere (registries, templates, running tweens) without dangling.
// - A Ref that is a member of a component (directly, in a container, or captured by a
//   persistent listener) is remapped automatically when the component is copied as
//   part of a subtree copy (World::Instantiate): if the target lies inside the copied
//   subtree, the copy's Ref points at the copy of the target. Declare every field that
//   names another object or component as a Ref<T>; raw pointers are never remapped.
// - operator-> does not check: test the Ref (or use Get()) when the target may be gone.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/EngineObject.h"

namespace zorbel::engine {

class RefBase;

namespace detail {
// Active while a subtree is being copied: collects every Ref constructed meanwhile
// and maps original objects to their copies.
struct CloneContext {
    std::unordered_set<RefBase*> refs;
    std::unordered_map<const EngineObject*, EngineObject*> copies;
    void Remap();
};
inline thread_local CloneContext* g_cloneContext = nullptr;
}  // namespace detail

class RefBase {
public:
    EngineObject* GetObject() const { return life_ ? life_->object : nullptr; }
    explicit operator bool() const { return GetObject() != nullptr; }
    // True when the Ref was set to a target at some point (even if it is gone now).
    bool WasSet() const { return life_ != nullptr; }
    void Reset() { life_.reset(); }

protected:
    RefBase() { Track(); }
    explicit RefBase(const EngineObject* object) : life_(object ? object->life() : nullptr) {
        Track();
    }
    RefBase(const RefBase& other) : life_(other.life_) { Track(); }
    RefBase(RefBase&& other) noexcept : life_(std::move(other.life_)) { Track(); }
    RefBase& operator=(const RefBase&) = default;
    RefBase& operator=(RefBase&&) noexcept = default;
    ~RefBase() {
        if (detail::g_cloneContext) detail::g_cloneContext->refs.erase(this);
    }

private:
    friend struct detail::CloneContext;
    void Track() {
        if (detail::g_cloneContext) detail::g_cloneContext->refs.insert(this);
    }
    std::shared_ptr<detail::Life> life_;
};

template <class T>
class Ref : public RefBase {
    static_assert(!std::is_pointer_v<T>);

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : RefBase(other) {}

    Ref& operator=(T* target) {
        *this = Ref(target);
        return *this;
    }
    Ref(const Ref&) = default;
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    bool operator==(const Ref& o) const { return GetObject() == o.GetObject(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return GetObject() == nullptr; }
};

inline void detail::CloneContext::Remap() {
    for (RefBase* ref : refs) {
        EngineObject* target = ref->GetObject();
        if (!target) continue;
        auto it = copies.find(target);
        if (it != copies.end()) ref->life_ = it->second->life();
    }
}

}  // namespace zorbel::engine
