#pragma once
// Reuse of scene objects, grouped by controller: a PoolManager holds the controllers
// ("Model", "Effect", "UI"), a controller holds pools by name, a pool keeps recycled
// objects inactive under a root object of its own and hands them out again oldest first.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace zorbel {

class SceneObjectPoolCtrl;

class SceneObjectPool {
public:
    static constexpr int kDefaultSize = 10;

    // An empty name makes a pool without name, controller or parent.
    SceneObjectPool(std::string name, SceneObjectPoolCtrl* ctrl, engine::GameObject* parent);
    ~SceneObjectPool();
    SceneObjectPool(const SceneObjectPool&) = delete;
    SceneObjectPool& operator=(const SceneObjectPool&) = delete;

    const std::string& Name() const { return m_name; }
    int Size() const { return m_size; }
    void SetSize(int size) { m_size = size; }
    // The object holding the stored ones, made under the parent on first use.
    engine::GameObject* Root();

    // Stores `obj` inactive under Root; destroys it instead when more than Size() are
    // stored already (so at most Size() + 1 are kept).
    void Recycle(engine::GameObject* obj);
    // The oldest stored object, active again; null when none is stored (or it is gone).
    engine::GameObject* Get();
    // Destroys every stored object and the root.
    void Release();

    size_t StoredCount() const { return m_sceneObjectList.size(); }

private:
    std::string m_name;
    int m_size = kDefaultSize;
    SceneObjectPoolCtrl* m_poolCtrl = nullptr;
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_rootParent;
    std::deque<engine::Ref<engine::GameObject>> m_sceneObjectList;
};

class SceneObjectPoolCtrl {
public:
    // Makes a scene object named `name` under `parent` (null: a root of the loaded scene).
    SceneObjectPoolCtrl(std::string name, engine::GameObject* parent);
    ~SceneObjectPoolCtrl();
    SceneObjectPoolCtrl(const SceneObjectPoolCtrl&) = delete;
    SceneObjectPoolCtrl& operator=(const SceneObjectPoolCtrl&) = delete;

    // The pool registered as `name`, made on first use; null for an empty name.
    SceneObjectPool* GetPool(std::string_view name);
    // Empties the pool; it stays registered.
    void ReleasePool(SceneObjectPool* pool);
    // Empties the pool registered as `resource` and forgets it.
    void ReleasePool(std::string_view resource);
    void ReleaseAll();
    // ReleaseAll, then the controller's own object goes.
    void Destroy();

    const std::string& Name() const { return m_name; }
    engine::GameObject* Root() const { return m_root.Get(); }

private:
    std::string m_name;
    engine::Ref<engine::GameObject> m_root;
    std::map<std::string, std::unique_ptr<SceneObjectPool>, std::less<>> m_poolDic;
};

}  // namespace zorbel
