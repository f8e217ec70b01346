#pragma once
// Base of everything that lives in the scene tree (objects and components). Each one
// owns a small liveness record that outlives it, so references held elsewhere can
// tell that their target is gone instead of pointing at freed memory.
#include <memory>

namespace zorbel::engine {

class EngineObject;

namespace detail {
// Shared by an object and every reference to it; `object` turns null when the
// object is deleted, `dying` is set as soon as its destruction is requested.
struct Life {
    EngineObject* object = nullptr;
    bool dying = false;
};
}  // namespace detail

class EngineObject {
public:
    EngineObject() : life_(std::make_shared<detail::Life>(detail::Life{this})) {}
    // A copy is a new object with its own liveness record.
    EngineObject(const EngineObject&) : EngineObject() {}
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject() { life_->object = nullptr; }

    const std::shared_ptr<detail::Life>& life() const { return life_; }

private:
    std::shared_ptr<detail::Life> life_;
};

}  // namespace zorbel::engine
