#pragma once
// GameObject: a named node of the scene tree. It owns its components and its
// children; its scene (or parent) owns it. Sibling order is drawing order.
//
// Transform: local position / rotation (Euler degrees) / scale relative to the parent,
// world values composed up the tree. Placement in the plane uses the z rotation only
// (the UI is flat); x and y rotations are stored and composed but do not turn points.
// An object with a RectTransform keeps its x, y placement as the anchored position
// against the parent's rectangle (see RectTransform.h); its local position reads and
// writes through it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeName.h"

namespace zorbel::engine {

class RectTransform;
class Scene;

class GameObject final : public EngineObject {
public:
    // Objects are created through Scene::CreateObject, GameObject::CreateChild or
    // World::CreateObject; the constructor alone makes a detached object.
    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "Root/Child/Grandchild".
    std::string Path() const;

    // ----- activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Render layer 0..31 (see Layers.h).
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // ----- hierarchy
    GameObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    World* world() const;
    // Moves the object under `parent` (null: a root of its current scene), as the last
    // child. With worldPositionStays the world position, rotation and scale are kept.
    // Refused with a log line when `parent` is the object itself or a descendant.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const GameObject* ancestor) const;
    // Child by name or relative path "A/B", inactive ones included; null when absent.
    GameObject* FindChild(std::string_view path) const;
    // A new object under this one (last child), in the same scene.
    GameObject* CreateChild(std::string name);
    // Same, with a RectTransform.
    GameObject* CreateUIChild(std::string name);

    // ----- transform
    Vector3 localPosition() const;
    // The local depth alone: without a walk up to the parent's rectangle.
    float localZ() const { return localPosition_.z; }
    void SetLocalPosition(Vector3 position);
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 euler) { localEuler_ = euler; }
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 euler);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    Vector3 lossyScale() const;
    // Local point of this object to world, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Null for objects without a layout rectangle.
    RectTransform* rectTransform() const { return rect_; }

    // ----- components
    // Adds a component; it awakes and enables at once when the object is running.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth-first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    size_t componentCount() const { return components_.size(); }
    Component* component(size_t index) const { return components_[index].get(); }

    // Deferred: the object and its subtree go at the end of the current (or next) frame.
    void Destroy();
    bool IsDestroying() const { return destroyPending_; }

private:
    friend class World;
    friend class Scene;
    friend class Component;
    friend class RectTransform;

    struct Pose {
        Vector3 position;
        Vector3 euler;
        Vector3 scale{1, 1, 1};
    };
    Pose WorldPose() const;
    Component* Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<GameObject>>& Siblings();
    std::unique_ptr<GameObject> Detach();
    void AdoptChild(std::unique_ptr<GameObject> child);
    void SetSceneRecursive(Scene* scene);
    void RefreshHierarchy();
    bool IsRunning() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool first) const;
    template <class T>
    T* FindInChildren(bool includeInactive) const;

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool finalizing_ = false;
    int layer_ = 0;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_{1, 1, 1};
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    RectTransform* rect_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// A liveness-checked handle of an object.
using ObjectHandle = Ref<GameObject>;

// ----- templates

namespace detail {
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& original);
void LogNotCopyable(const Component& original);
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    static_cast<Component*>(raw)->cloner_ = &detail::CloneComponent<T>;
    Attach(std::move(owned));
    return raw;
}

template <class T>
std::unique_ptr<Component> detail::CloneComponent(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(original));
    } else {
        LogNotCopyable(original);
        return nullptr;
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::FindInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (T* t = child->FindInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return FindInChildren<T>(includeInactive);
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive, false);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive, true);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace zorbel::engine
