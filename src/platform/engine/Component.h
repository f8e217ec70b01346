#pragma once
// Component: behaviour attached to a scene object. A game component derives from it,
// overrides the life-cycle hooks it needs and declares its references as Ref<T>:
//
//   class Spinner : public engine::Component {
//   public:
//       engine::Ref<engine::GameObject> wheel;   // set by the scene builder
//       float speed = 90.0f;
//   protected:
//       void Start() override { ... }
//       void Update(float dt) override { ... }
//   };
//   auto* s = object->AddComponent<Spinner>();
//
// Life cycle, driven by the World:
// - Awake once, when the component first sits on an object that is active in a loaded
//   scene (at once for objects created at run time; after the builder has finished for
//   scenes and subtree copies, so fields set by the builder are visible).
// - OnEnable / OnDisable whenever "enabled and object active in hierarchy" turns on or
//   off (deactivating any ancestor disables; destruction disables first).
// - Start once, at the beginning of the next frame step, before the first Update.
// - Update(dt) every frame, LateUpdate(dt) after the frame's delayed calls and tweens.
// - OnApplicationPause / OnApplicationFocus / OnApplicationQuit when broadcast.
// - OnDestroy when the component (or its object) is destroyed, if it had awoken.
// Destruction is deferred to the end of the frame.
//
// Copies (World::Instantiate) use the component's copy constructor: every member is
// copied, Ref members are remapped, run-time state (started, pending calls) is not.
// A component that is not copy-constructible is left out of copies with a log line.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/EngineObject.h"

namespace zorbel::engine {

class GameObject;
class World;

class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override = default;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    // The world of the object's scene; null for a component not in any tree.
    World* world() const;

    bool enabled() const { return enabledSelf_; }
    void SetEnabled(bool enabled);
    // Enabled, object active in hierarchy and in a loaded scene: receives Update.
    bool isActiveAndEnabled() const { return enabledNow_; }

    // The component type's readable name (e.g. "Button").
    std::string TypeName() const;

    template <class T>
    T* GetComponent() const;

    // Delayed calls owned by this component: run `fn` once after `seconds` of frame
    // time (at the frame's delayed-call pass), or repeatedly every `repeatRate`
    // seconds. `name` identifies the call for CancelInvoke / IsInvoking. Pending calls
    // keep running while the component is disabled and are dropped as soon as its
    // destruction is requested.
    void Invoke(std::string name, float seconds, std::function<void()> fn);
    void InvokeRepeating(std::string name, float seconds, float repeatRate,
                         std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Deferred: the component goes at the end of the current (or next) frame.
    void Destroy();
    bool IsDestroying() const { return destroyPending_; }

    // Kept by the window layer with the component between frames (what kind of thing it
    // draws, and where it keeps what it drew last), so that it need not look them up every
    // frame. Not copied; 0 until the window layer sets it.
    mutable uint32_t drawSlot = 0;
    mutable uint8_t drawKind = 0;

protected:
    // Copies the enabled flag; the copy belongs to no object until attached.
    Component(const Component& other)
        : EngineObject(other), enabledSelf_(other.enabledSelf_), cloner_(other.cloner_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions note that the component has nothing to do there: one that has
    // nothing to do in either leaves the world's list of components called every frame.
    virtual void Update(float /*dt*/) { NothingToDo(noUpdate_); }
    virtual void LateUpdate(float /*dt*/) { NothingToDo(noLateUpdate_); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    bool enabledSelf_ = true;
    bool awoken_ = false;
    bool enabledNow_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool queuedForStart_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    Cloner cloner_ = nullptr;
    void NothingToDo(bool& flag);
};

}  // namespace zorbel::engine
