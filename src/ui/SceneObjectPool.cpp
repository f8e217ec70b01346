/*
 * Parks scene objects for reuse instead of destroying them. A controller creates its pools by name
 * on demand and hands them its own object as parent; a pool makes its root only when one is
 * needed. Neither class destroys scene objects in its destructor, so Release or Destroy has to run
 * before the C++ objects go.
 */
#include "ui/SceneObjectPool.h"

#include "platform/Log.h"
#include "platform/engine/World.h"

namespace zorbel {

namespace {
// With neither a parent nor a current world the result is null, which callers have to check.
engine::GameObject* MakeObject(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = nullptr;
    if (parent) {
        object = parent->CreateChild(name);
    } else if (engine::World* world = engine::World::Current()) {
        object = world->CreateObject(name);
    }
    if (object) object->SetLocalPosition({0, 0, 0});
    return object;
}
}  // namespace

// ----- SceneObjectPool ------------------------------------------------------------------

SceneObjectPool::SceneObjectPool(std::string name, SceneObjectPoolCtrl* ctrl,
                                 engine::GameObject* parent) {
    if (name.empty()) return;
    m_name = std::move(name);
    m_poolCtrl = ctrl;
    m_rootParent = parent;
}

SceneObjectPool::~SceneObjectPool() = default;

engine::GameObject* SceneObjectPool::Root() {
    // Release clears m_root, so the next call makes a fresh root and a released pool can be used
    // again.
    if (!m_root) m_root = MakeObject(m_name, m_rootParent.Get());
    return m_root.Get();
}

void SceneObjectPool::Recycle(engine::GameObject* obj) {
    if (!obj) return;
    // The count includes entries whose object has since been destroyed, as entries leave the queue
    // only through Get or Release.
    if (static_cast<int>(m_sceneObjectList.size()) > m_size) {
        obj->Destroy();
        return;
    }
    obj->SetActive(false);
    if (engine::GameObject* root = Root()) obj->SetParent(root, false);
    m_sceneObjectList.emplace_back(obj);
}

engine::GameObject* SceneObjectPool::Get() {
    while (!m_sceneObjectList.empty()) {
        engine::GameObject* obj = m_sceneObjectList.front().Get();
        m_sceneObjectList.pop_front();
        // An object destroyed while stored (its scene went) is skipped.
        if (!obj || obj->IsDestroying()) continue;
        obj->SetActive(true);
        return obj;
    }
    return nullptr;
}

void SceneObjectPool::Release() {
    for (const auto& ref : m_sceneObjectList) {
        if (engine::GameObject* obj = ref.Get()) obj->Destroy();
    }
    m_sceneObjectList.clear();
    // Reads m_root directly, since Root() could create an object here just to have it destroyed.
    if (engine::GameObject* root = m_root.Get()) root->Destroy();
    m_root = nullptr;
}

// ----- SceneObjectPoolCtrl --------------------------------------------------------------

SceneObjectPoolCtrl::SceneObjectPoolCtrl(std::string name, engine::GameObject* parent)
    : m_name(std::move(name)) {
    m_root = MakeObject(m_name, parent);
    if (!m_root) LogError("SceneObjectPoolCtrl '" + m_name + "': no scene to make its object in");
}

SceneObjectPoolCtrl::~SceneObjectPoolCtrl() = default;

SceneObjectPool* SceneObjectPoolCtrl::GetPool(std::string_view name) {
    if (name.empty()) return nullptr;
    // The map's std::less<> lets find take the string_view as it is; a string is built only for a
    // new pool.
    if (auto it = m_poolDic.find(name); it != m_poolDic.end()) return it->second.get();
    auto pool = std::make_unique<SceneObjectPool>(std::string(name), this, m_root.Get());
    // Taken before the move below, which leaves `pool` null.
    SceneObjectPool* made = pool.get();
    m_poolDic.emplace(std::string(name), std::move(pool));
    return made;
}

void SceneObjectPoolCtrl::ReleasePool(SceneObjectPool* pool) {
    if (pool) pool->Release();
}

void SceneObjectPoolCtrl::ReleasePool(std::string_view resource) {
    const auto it = m_poolDic.find(resource);
    if (it == m_poolDic.end()) return;
    it->second->Release();
    // Erasing deletes the pool, so pointers that GetPool gave out for it become invalid, unlike
    // with the overload above.
    m_poolDic.erase(it);
}

void SceneObjectPoolCtrl::ReleaseAll() {
    for (auto& [name, pool] : m_poolDic) pool->Release();
    m_poolDic.clear();
}

void SceneObjectPoolCtrl::Destroy() {
    ReleaseAll();
    if (engine::GameObject* root = m_root.Get()) root->Destroy();
    m_root = nullptr;
}

}  // namespace zorbel
