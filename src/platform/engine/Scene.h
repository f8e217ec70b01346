#pragma once
// Scene: an ordered list of root objects. The World keeps the loaded scene, the scene
// of objects that survive loads, a scene being loaded in the background and the
// hidden scene of prefab templates. Only "live" scenes run life-cycle calls.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorbel::engine {

class GameObject;
class World;

class Scene {
public:
    Scene(World* world, std::string name, bool live);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    World* world() const { return world_; }
    bool IsLive() const { return live_; }

    // A new root object (last in order); CreateUIObject adds a RectTransform.
    GameObject* CreateObject(std::string name);
    GameObject* CreateUIObject(std::string name);
    size_t rootCount() const { return roots_.size(); }
    GameObject* root(size_t index) const;

private:
    friend class World;
    friend class GameObject;

    World* world_;
    std::string name_;
    bool live_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Builds a scene's objects; registered by name with World::RegisterScene.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace zorbel::engine
