/*
 * Creates root objects for a scene, which owns them through roots_ and hands out raw pointers.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"

namespace zorbel::engine {

Scene::Scene(World* world, std::string name, bool live)
    : world_(world), name_(std::move(name)), live_(live) {}

// Defined here because deleting the roots needs the full GameObject type, which the header only
// declares.
Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = owned.get();
    raw->scene_ = this;
    roots_.push_back(std::move(owned));
    raw->RefreshHierarchy();
    return raw;
}

GameObject* Scene::CreateUIObject(std::string name) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = owned.get();
    raw->scene_ = this;
    roots_.push_back(std::move(owned));
    // Added before RefreshHierarchy(), so the object already has its rectangle when that runs.
    raw->AddComponent<RectTransform>();
    raw->RefreshHierarchy();
    return raw;
}

GameObject* Scene::root(size_t index) const {
    return index < roots_.size() ? roots_[index].get() : nullptr;
}

}  // namespace zorbel::engine
