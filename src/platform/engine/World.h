#pragma once
// World: the engine host. It owns the scenes and their objects, runs the life cycle,
// and steps one frame by hand:
//
//   Step(dt): Start for new components -> Update(dt) -> delayed calls (Invoke) ->
//             timers -> tweens -> LateUpdate(dt) -> posted main-thread calls ->
//             end-of-frame calls -> deferred destruction -> pending scene loads.
//
// The first World made is the current one (World::Current()), reached by game code
// that has no object at hand. Everything here runs on the main thread, except
// mainThreadQueue().Post, which any thread may call.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/DelayedCalls.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"

namespace zorbel::engine {

class Canvas;
class Resources;
class Tweens;
class PointerDispatcher;

// The keys the game reads (ScreenShot's key among them).
enum class KeyCode {
    None,
    S,
    F12,
    Escape,
    Space,
    Up,
    Down,
    Enter,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
};

// A scene loading in the background. progress runs to 0.9 while loading and stays
// there while activation is held back (allowSceneActivation false); the scene then
// replaces the loaded one at the end of a frame and progress becomes 1.
class AsyncOperation {
public:
    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    // Called once, right after the scene has been switched in.
    std::function<void()> completed;

private:
    friend class World;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The first live World, or null.
    static World* Current();
    // Runs at every World's destruction (lets static records forget the world's objects).
    static void AddTeardownHook(std::function<void()> hook);

    // ----- frames
    void Step(float dt);
    // Seconds of frame time since the world began (the sum of the steps' dt).
    float time() const { return static_cast<float>(time_); }
    float unscaledTime() const { return static_cast<float>(time_); }
    double preciseTime() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    uint64_t frameCount() const { return frameCount_; }
    bool isStepping() const { return stepping_; }
    // Components called each frame as the last frame began (those left out that have
    // nothing to do in Update or LateUpdate).
    size_t frameCallCount() const { return updateList_.size(); }
    // Moves on whenever the tree's shape or order changes, or whether a component runs:
    // what is worked out from those alone may be kept while it stays the same.
    uint64_t treeVersion() const { return treeVersion_; }
    // Runs `fn` once at the end of the current frame (of the next one when called between
    // frames or from an end-of-frame call), after LateUpdate and the posted calls.
    void RunAtEndOfFrame(std::function<void()> fn);

    // ----- screen (pixels), set by the window layer or a test; canvases refit at once
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // ----- keyboard: keys that went down since the last frame, told by the window layer;
    // readable during the next Step, forgotten at its end
    void PressKey(KeyCode key) { keysDown_.insert(key); }
    bool GetKeyDown(KeyCode key) const { return keysDown_.count(key) > 0; }

    // ----- screen capture: the window layer writes the next drawn frame as PNG (a
    // relative file goes into the capture folder the program chose)
    void RequestScreenCapture(std::filesystem::path file) { capture_ = std::move(file); }
    std::optional<std::filesystem::path> TakeScreenCaptureRequest() {
        std::optional<std::filesystem::path> file = std::move(capture_);
        capture_.reset();
        return file;
    }

    // ----- scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Replaces the loaded scene (objects marked DontDestroyOnLoad stay). Immediate
    // between frames; during a frame it happens at the end of the frame. Unknown
    // names are refused with a log line and false.
    bool LoadScene(const std::string& name);
    // Background load; null (with a log line) for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // Moves a root object into the scene that survives loads.
    void DontDestroyOnLoad(GameObject* object);

    // ----- objects
    // A new root object in the loaded scene, or a child of `parent`.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr);
    // Copies `original` and its subtree with every component; references into the
    // subtree are remapped to the copies. The copy keeps the original's local
    // placement and name and goes under `parent` (null: a root of the loaded scene).
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Same, returning the copy of `component`.
    template <class T>
    T* Instantiate(const T& component, GameObject* parent = nullptr);
    // Loads the prefab at `path` (Resources) and instantiates it; null when missing.
    GameObject* InstantiatePrefab(std::string_view path, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(GameObject* object, float delaySeconds);
    void Destroy(Component* component);

    // Active object by name (depth-first over the loaded scenes) or by path "A/B/C"
    // from a root; null when none.
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Calls f(GameObject&) for every root of the live scenes in order (loaded scene
    // first, then the surviving one). Renderers walk the tree from here.
    template <class F>
    void ForEachRoot(F&& f) const;

    // ----- services
    Resources& resources() { return *resources_; }
    DelayedCalls& delayedCalls() { return invokes_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return *tweens_; }
    PointerDispatcher& pointerDispatcher() { return *events_; }
    MainThreadQueue& mainThreadQueue() { return queue_; }

    // ----- application events, sent to enabled components of active objects
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    // OnApplicationQuit everywhere, then quitRequested() turns true.
    void BroadcastQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Canvas;
    friend class Resources;

    void RefreshRunState(GameObject* object);
    void ApplyRunState(Component* component, bool running);
    void QueueStart(Component* component);
    void RunStarts();
    void CollectUpdates(GameObject* object);
    // Something that decides which components are called each frame, or in what order,
    // has changed: the list is collected again before the next frame's calls.
    void UpdatesChanged() {
        updatesChanged_ = true;
        ++treeVersion_;
    }
    void DestroyNow(EngineObject* target);
    void FinalizeObject(GameObject* object);
    void FlushDestroyed();
    void SwitchToScene(std::unique_ptr<Scene> scene);
    std::unique_ptr<Scene> BuildScene(const std::string& name);
    void ProcessSceneLoads();
    void Broadcast(const std::function<void(Component&)>& call);
    std::unique_ptr<GameObject> CloneTree(const GameObject& original, detail::CloneContext& ctx);
    GameObject* InstantiateInto(const GameObject& original, GameObject* parent,
                                detail::CloneContext& ctx);
    template <class F>
    static void Walk(GameObject& object, bool includeInactive, F& f);
    static void LogErrorDetached();

    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    uint64_t frameCount_ = 0;
    bool stepping_ = false;
    bool quitRequested_ = false;
    std::set<KeyCode> keysDown_;
    std::optional<std::filesystem::path> capture_;
    int screenWidth_ = 750;
    int screenHeight_ = 1334;

    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> assets_;
    std::string pendingLoad_;
    struct AsyncLoad {
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<Scene> scene;
    };
    std::vector<AsyncLoad> asyncLoads_;

    std::vector<Ref<Component>> startQueue_;
    // The enabled, started components of the live scenes in tree order, less those with
    // nothing to do each frame; kept from frame to frame while the tree stays as it is
    // (a farm at rest changes texts and pictures only). Nothing is deleted without a
    // change being noted first, so the pointers stay valid.
    std::vector<Component*> updateList_;
    bool updatesChanged_ = true;
    uint64_t treeVersion_ = 0;
    // The root canvases in tree order, as of treeVersion (Canvas::InDrawOrder).
    mutable std::vector<Canvas*> rootCanvases_;
    mutable uint64_t rootCanvasesVersion_ = UINT64_MAX;
    std::vector<Ref<EngineObject>> pendingDestroy_;
    std::vector<std::function<void()>> endOfFrame_;

    DelayedCalls invokes_;
    Timers timers_{&time_};
    MainThreadQueue queue_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<PointerDispatcher> events_;
};

// ----- templates

template <class F>
void World::Walk(GameObject& object, bool includeInactive, F& f) {
    if (!includeInactive && !object.activeInHierarchy()) return;
    f(object);
    for (size_t i = 0; i < object.childCount(); ++i) Walk(*object.child(i), includeInactive, f);
}

template <class F>
void World::ForEachRoot(F&& f) const {
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        for (size_t i = 0; i < scene->rootCount(); ++i) f(*scene->root(i));
    }
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    auto visit = [&](GameObject& o) {
        if (!found) found = o.GetComponent<T>();
    };
    ForEachRoot([&](GameObject& root) {
        if (!found) Walk(root, includeInactive, visit);
    });
    return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    auto visit = [&](GameObject& o) {
        for (T* t : o.GetComponents<T>()) out.push_back(t);
    };
    ForEachRoot([&](GameObject& root) { Walk(root, includeInactive, visit); });
    return out;
}

template <class T>
T* World::Instantiate(const T& component, GameObject* parent) {
    const GameObject* owner = component.gameObject();
    if (!owner) {
        LogErrorDetached();
        return nullptr;
    }
    detail::CloneContext ctx;
    InstantiateInto(*owner, parent, ctx);
    auto it = ctx.copies.find(&component);
    return it == ctx.copies.end() ? nullptr : static_cast<T*>(static_cast<Component*>(it->second));
}

}  // namespace zorbel::engine
