/*
 * Maintains the scene tree and the placement of its nodes. Each attached node is owned by exactly
 * one list, its parent's children or the scene's roots, and moving it means detaching from one
 * list and joining another. Active flags and scene pointers are cached in every node and pushed
 * down the subtree when they change, while world poses are computed on demand by walking up to the
 * root. The world is told when the order of nodes changes and when a change may start or stop
 * components.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

namespace zorbel::engine {

namespace {
float SafeDiv(float a, float b) {
    // A zero scale has no inverse; 0 keeps infinities and NaN out of the stored transform.
    return b == 0.0f ? 0.0f : a / b;
}
}  // namespace

void detail::LogNotCopyable(const Component& original) {
    LogError("component " + original.TypeName() + " cannot be copied; the copy goes without it");
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components, so nothing sees a half-deleted parent.
    children_.clear();
    // rect_ points at a component owned by components_, so it is dropped before that list is
    // cleared.
    rect_ = nullptr;
    components_.clear();
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

World* GameObject::world() const {
    return scene_ ? scene_->world() : nullptr;
}

bool GameObject::IsRunning() const {
    // activeInHierarchy_ is a cached value, so this answer is only as fresh as the last
    // RefreshHierarchy.
    return scene_ && scene_->IsLive() && activeInHierarchy_ && !finalizing_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshHierarchy();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        LogError("object '" + name_ + "': render layer " + std::to_string(layer) +
                 " is outside 0..31; unchanged");
        return;
    }
    layer_ = layer;
}

// Must follow any change of activeSelf_ or of the parent. A root counts as having an active
// parent. With the parent off, a child whose own flag is on still ends up inactive, and gets its
// state back when the parent is turned on.
void GameObject::RefreshHierarchy() {
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    // Children depend on this flag; update the whole subtree before any call-back.
    struct Local {
        static void Update(GameObject& o, bool parentActive) {
            o.activeInHierarchy_ = o.activeSelf_ && parentActive;
            for (auto& c : o.children_) Update(*c, o.activeInHierarchy_);
        }
    };
    Local::Update(*this, parentActive);
    if (World* w = world()) w->RefreshRunState(this);
}

// ----- hierarchy

GameObject* GameObject::child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Needs a parent or a scene; callers check for one first, because a detached object is in no list.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    if (parent_) return parent_->children_;
    return scene_->roots_;
}

int GameObject::GetSiblingIndex() const {
    if (!parent_ && !scene_) return 0;
    // The cast only gives access to the non-const Siblings; the list is read, not changed.
    auto& list = const_cast<GameObject*>(this)->Siblings();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_ && !scene_) return;
    auto& list = Siblings();
    const int from = GetSiblingIndex();
    const int last = static_cast<int>(list.size()) - 1;
    // Out-of-range requests land at the nearest end: among four siblings, -5 becomes 0 and 9
    // becomes 3.
    const int to = std::clamp(index, 0, std::max(last, 0));
    if (from == to) return;
    if (World* w = world()) w->UpdatesChanged();  // the calls' order is the tree's
    // The target index is the final position, counted after the removal. Moving A to 2 in A B C D
    // leaves B C D, then gives B C A D.
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void GameObject::SetAsLastSibling() {
    if (!parent_ && !scene_) return;
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

// An object counts as a child of itself, which SetParent relies on to refuse placing an object
// under itself.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

// Takes the first child with a matching name at each step and does not go back: with two children
// named A, "A/B" is looked up only in the first. An empty path gives null, not this object.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

GameObject* GameObject::CreateChild(std::string name) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = owned.get();
    // Setting the scene first spares AdoptChild the recursive scene update.
    owned->scene_ = scene_;
    AdoptChild(std::move(owned));
    raw->RefreshHierarchy();
    return raw;
}

GameObject* GameObject::CreateUIChild(std::string name) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = owned.get();
    owned->scene_ = scene_;
    AdoptChild(std::move(owned));
    raw->AddComponent<RectTransform>();
    raw->RefreshHierarchy();
    return raw;
}

// Appends as the last child and brings the subtree's scene pointers in line. Active flags are left
// alone, so callers run RefreshHierarchy afterwards.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    if (child->scene_ != scene_) child->SetSceneRecursive(scene_);
    children_.push_back(std::move(child));
    if (World* w = world()) w->UpdatesChanged();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

// Hands ownership to the caller; dropping the result deletes the whole subtree. scene_ keeps its
// old value, and null means the object was in no list.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (!parent_ && !scene_) return nullptr;
    auto& list = Siblings();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            if (World* w = world()) w->UpdatesChanged();
            auto owned = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            parent_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        LogError("object '" + name_ + "' cannot be placed under '" + newParent->name_ +
                 "', which is itself or one of its descendants");
        return;
    }
    if (!scene_ && !newParent) return;
    // Taken before detaching, since the world pose depends on the old chain of parents.
    const Pose before = WorldPose();
    Scene* oldScene = scene_;
    std::unique_ptr<GameObject> owned = Detach();
    if (!owned) {
        LogError("object '" + name_ + "' is not in a tree; SetParent ignored");
        return;
    }
    if (newParent) {
        newParent->AdoptChild(std::move(owned));
    } else {
        scene_ = oldScene;
        oldScene->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        // These setters work against parent_, so they must run after the object has joined its new
        // parent.
        SetPosition(before.position);
        SetEulerAngles(before.euler);
        const Pose parentPose = parent_ ? parent_->WorldPose() : Pose{};
        // The local scale is what the new parent's scale must be multiplied by: a world scale of 2
        // under a parent of scale 4 gives 0.5.
        localScale_ = {SafeDiv(before.scale.x, parentPose.scale.x),
                       SafeDiv(before.scale.y, parentPose.scale.y),
                       SafeDiv(before.scale.z, parentPose.scale.z)};
    }
    RefreshHierarchy();
}

// ----- transform

Vector3 GameObject::localPosition() const {
    if (rect_) {
        const Vector2 ref = rect_->AnchorReference();
        return {ref.x + rect_->anchoredPosition.x, ref.y + rect_->anchoredPosition.y,
                localPosition_.z};
    }
    return localPosition_;
}

void GameObject::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    if (rect_) {
        const Vector2 ref = rect_->AnchorReference();
        // The inverse of the sum in localPosition: with the reference at (100, 50), a target of
        // (120, 40) is stored as (20, -10).
        rect_->anchoredPosition = {p.x - ref.x, p.y - ref.y};
    }
}

// Scales the local offset by the parent, turns it, then adds the parent's position. With a parent
// at (10, 0), scale 2, turned 180 degrees, a local (3, 0) becomes (6, 0), then (-6, 0), and ends
// at (4, 0). Angles add and scales multiply per axis. Each call climbs to the root, so its cost
// grows with depth.
GameObject::Pose GameObject::WorldPose() const {
    const Vector3 local = localPosition();
    if (!parent_) return {local, localEuler_, localScale_};
    const Pose p = parent_->WorldPose();
    const Vector2 turned = Rotate({local.x * p.scale.x, local.y * p.scale.y}, p.euler.z);
    return {{p.position.x + turned.x, p.position.y + turned.y, p.position.z + local.z * p.scale.z},
            p.euler + localEuler_,
            {p.scale.x * localScale_.x, p.scale.y * localScale_.y, p.scale.z * localScale_.z}};
}

Vector3 GameObject::position() const {
    return WorldPose().position;
}

void GameObject::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vector3 GameObject::eulerAngles() const {
    return WorldPose().euler;
}

void GameObject::SetEulerAngles(Vector3 euler) {
    // Undoes the addition of angles in WorldPose.
    localEuler_ = parent_ ? euler - parent_->WorldPose().euler : euler;
}

Vector3 GameObject::lossyScale() const {
    return WorldPose().scale;
}

Vector3 GameObject::TransformPoint(Vector3 local) const {
    const Pose p = WorldPose();
    const Vector2 turned = Rotate({local.x * p.scale.x, local.y * p.scale.y}, p.euler.z);
    return {p.position.x + turned.x, p.position.y + turned.y, p.position.z + local.z * p.scale.z};
}

// Reverses TransformPoint step by step: subtract the position, turn back, divide by the scale. For
// an object at (10, 0), scale 2, turned 180 degrees, world (4, 0) gives (-6, 0), (6, 0) and then
// (3, 0). An axis with zero scale yields 0, so the round trip loses that coordinate.
Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    const Pose p = WorldPose();
    const Vector2 back = Rotate({world.x - p.position.x, world.y - p.position.y}, -p.euler.z);
    return {SafeDiv(back.x, p.scale.x), SafeDiv(back.y, p.scale.y),
            SafeDiv(world.z - p.position.z, p.scale.z)};
}

// ----- components

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before the run state is applied, because the component reaches its world through this
    // pointer.
    raw->gameObject_ = this;
    if (auto* rect = dynamic_cast<RectTransform*>(raw)) {
        if (rect_) {
            LogError("object '" + name_ + "' already has a RectTransform; the second is ignored");
            // Keep it owned so the caller's pointer stays valid; it never takes part in layout.
        } else {
            rect_ = rect;
        }
    }
    components_.push_back(std::move(component));
    // Comes after the component is stored, so GetComponent already finds it if its hooks run at
    // once.
    if (World* w = world()) w->ApplyRunState(raw, IsRunning());
    return raw;
}

void GameObject::Destroy() {
    if (World* w = world()) {
        w->Destroy(this);
    } else {
        // Destruction is deferred to a world's frame end, so without a world nothing could carry
        // it out.
        LogError("object '" + name_ + "' is not in a world; Destroy ignored");
    }
}

}  // namespace zorbel::engine
