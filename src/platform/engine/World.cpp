/*
 * Owns the scenes and drives their objects through each frame, from first wake-up to deletion.
 * Step runs starts, updates, scheduled calls, tweens, late updates and end-of-frame calls in that
 * order, and only then deletes objects and switches scenes. Destroy merely marks and queues its
 * target, and a LoadScene made during a frame is held until the frame's end. Callbacks may change
 * the tree at nearly every point, which is why many loops go by index and state is read again
 * after a call.
 */
#include "platform/engine/World.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Tween.h"

namespace zorbel::engine {

namespace {
World* g_current = nullptr;

// Shared by all worlds and not emptied after running, so each world destroyed later runs the same
// hooks again.
std::vector<std::function<void()>>& TeardownHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

World::World()
    : active_(std::make_unique<Scene>(this, "Untitled", true)),
      persistent_(std::make_unique<Scene>(this, "DontDestroyOnLoad", true)),
      assets_(std::make_unique<Scene>(this, "Assets", false)),
      resources_(std::make_unique<Resources>(*this)),
      tweens_(std::make_unique<Tweens>()),
      events_(std::make_unique<PointerDispatcher>(*this)) {
    // The first world holds this place until it is destroyed. A second one that outlives it does
    // not move up, but a world made afterwards does.
    if (!g_current) {
        g_current = this;
    } else {
        LogError("a second engine world was made; World::Current() stays the first");
    }
}

World::~World() {
    // No more scheduled calls once the tree starts going away.
    invokes_.Clear();
    timers_.Clear();
    tweens_->Clear();
    stepping_ = true;  // loads and Step requested from OnDestroy are refused
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        // Both scenes get their OnDisable and OnDestroy calls before either is freed, so a
        // callback can still reach objects in the other one.
        for (size_t i = 0; i < scene->roots_.size(); ++i) FinalizeObject(scene->roots_[i].get());
    }
    active_.reset();
    persistent_.reset();
    assets_.reset();
    asyncLoads_.clear();
    // Cleared only after the scenes are gone, so OnDestroy can still use Current(); the teardown
    // hooks below no longer find this world there.
    if (g_current == this) g_current = nullptr;
    for (auto& hook : TeardownHooks()) hook();
}

World* World::Current() {
    return g_current;
}

void World::AddTeardownHook(std::function<void()> hook) {
    if (hook) TeardownHooks().push_back(std::move(hook));
}

void World::LogErrorDetached() {
    LogError("cannot copy a component that is not on an object");
}

// ----- life cycle

void World::ApplyRunState(Component* c, bool running) {
    // Awake comes once, when the object first runs, even if the component itself is switched off.
    // The flag is set before the call so that a nested refresh does not wake it twice.
    if (running && !c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have deactivated the object, so its state is read again; enabledSelf_ is read
        // after this for the same reason.
        running = c->gameObject_ && c->gameObject_->IsRunning();
    }
    const bool want = running && c->enabledSelf_;
    if (want != c->enabledNow_) UpdatesChanged();
    // enabledNow_ changes before the callback, so a nested call compares against the new state and
    // does not repeat OnEnable or OnDisable.
    if (want && !c->enabledNow_) {
        c->enabledNow_ = true;
        c->OnEnable();
        // OnEnable may have switched the component off again, in which case no Start is queued.
        if (c->enabledNow_ && !c->started_) QueueStart(c);
    } else if (!want && c->enabledNow_) {
        c->enabledNow_ = false;
        c->OnDisable();
    }
}

void World::RefreshRunState(GameObject* object) {
    // Index loops: call-backs may add components or children meanwhile.
    for (size_t i = 0; i < object->components_.size(); ++i) {
        // IsRunning is asked anew for each component, because the callback of the one before may
        // have changed it.
        ApplyRunState(object->components_[i].get(), object->IsRunning());
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        RefreshRunState(object->children_[i].get());
    }
}

void World::QueueStart(Component* c) {
    // Keeps a component that is switched off and on again before its Start from entering the queue
    // twice.
    if (c->queuedForStart_) return;
    c->queuedForStart_ = true;
    startQueue_.emplace_back(c);
}

void World::RunStarts() {
    // A Start may queue further components; the index loop reaches them in the same pass and
    // survives the vector growing.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (!c) continue;
        // Cleared before the checks below, so a component skipped because it is disabled can queue
        // again when next enabled.
        c->queuedForStart_ = false;
        if (c->started_ || !c->enabledNow_ || c->destroyPending_) continue;
        c->started_ = true;
        UpdatesChanged();
        c->Start();
    }
    startQueue_.clear();
}

void World::CollectUpdates(GameObject* object) {
    if (!object->activeInHierarchy_ || object->destroyPending_) return;
    for (const auto& c : object->components_) {
        // Requiring started_ guarantees that no Update comes before Start. A component is left out
        // only when it needs neither Update nor LateUpdate.
        if (c->enabledNow_ && c->started_ && !(c->noUpdate_ && c->noLateUpdate_)) {
            updateList_.push_back(c.get());
        }
    }
    // A parent's components precede those of its children, which fixes the update order.
    for (const auto& child : object->children_) CollectUpdates(child.get());
}

void World::Step(float dt) {
    if (stepping_) {
        LogError("World::Step called from inside a frame; ignored");
        return;
    }
    // time_ is a running sum, so a single NaN or infinite dt would spoil it for good. The frame
    // still runs, with dt 0.
    if (!std::isfinite(dt) || dt < 0) {
        LogError("frame time " + std::to_string(dt) + " is not a valid duration; using 0");
        dt = 0;
    }
    stepping_ = true;
    deltaTime_ = dt;
    time_ += dt;
    ++frameCount_;

    // Runs before the list is collected, so a component gets its first Update in the same frame as
    // its Start.
    RunStarts();
    if (updatesChanged_) {
        updatesChanged_ = false;
        updateList_.clear();
        for (Scene* scene : {active_.get(), persistent_.get()}) {
            for (size_t i = 0; i < scene->roots_.size(); ++i) {
                CollectUpdates(scene->roots_[i].get());
            }
        }
    }
    // Nothing is deleted before the end of the frame, so the list stays valid.
    for (Component* c : updateList_) {
        // Both flags are tested again because an earlier Update in this loop may have disabled or
        // destroyed this component.
        if (c->enabledNow_ && !c->destroyPending_) c->Update(dt);
    }
    // Timed calls and tweens sit between the two update passes, so LateUpdate sees the values they
    // set this frame.
    invokes_.Run(time_);
    timers_.Run(time_);
    tweens_->Step(dt);
    for (Component* c : updateList_) {
        if (c->enabledNow_ && !c->destroyPending_) c->LateUpdate(dt);
    }
    queue_.Drain();
    std::vector<std::function<void()>> endOfFrame;
    // Swapped out first, so a call queued by one of these functions waits for the next frame and
    // does not alter the vector being walked.
    endOfFrame.swap(endOfFrame_);
    for (auto& fn : endOfFrame) fn();
    keysDown_.clear();
    // Deletes what this frame queued before any scene switch. The second flush takes what
    // callbacks during the switch destroyed; stepping_ stays true throughout, so a LoadScene from
    // any of them waits for the next frame.
    FlushDestroyed();
    ProcessSceneLoads();
    FlushDestroyed();
    stepping_ = false;
}

void World::RunAtEndOfFrame(std::function<void()> fn) {
    if (!fn) {
        LogError("end-of-frame call without a function; ignored");
        return;
    }
    endOfFrame_.push_back(std::move(fn));
}

// ----- screen

void World::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        LogError("screen size " + std::to_string(width) + "x" + std::to_string(height) +
                 " is not valid; unchanged");
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
    for (Canvas* canvas : FindObjectsOfType<Canvas>(true)) canvas->Refresh();
}

// ----- destruction

void World::Destroy(GameObject* object) {
    if (!object) {
        LogError("Destroy of a missing object ignored");
        return;
    }
    // Also true for an object marked through its parent, which goes away with that parent and
    // needs no entry of its own.
    if (object->destroyPending_) return;
    struct Mark {
        static void Apply(GameObject& o) {
            o.destroyPending_ = true;
            o.life()->dying = true;
            for (auto& c : o.components_) {
                c->destroyPending_ = true;
                c->life()->dying = true;
            }
            for (auto& child : o.children_) Apply(*child);
        }
    };
    // The whole subtree is marked at once, though deletion waits for FlushDestroyed; until then
    // Step skips its components.
    Mark::Apply(*object);
    UpdatesChanged();
    pendingDestroy_.emplace_back(object);
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object) {
        LogError("Destroy of a missing object ignored");
        return;
    }
    // Held as a Ref because the object may be gone before the delay ends, and the timer then does
    // nothing.
    Ref<GameObject> target(object);
    timers_.After(delaySeconds, [this, target] {
        if (target) Destroy(target.Get());
    });
}

void World::Destroy(Component* component) {
    if (!component) {
        LogError("Destroy of a missing component ignored");
        return;
    }
    if (dynamic_cast<RectTransform*>(component)) {
        LogError("the RectTransform of '" + component->gameObject()->name() +
                 "' cannot be destroyed on its own; destroy the object");
        return;
    }
    if (component->destroyPending_) return;
    component->destroyPending_ = true;
    component->life()->dying = true;
    UpdatesChanged();
    pendingDestroy_.emplace_back(component);
}

// Goes over the subtree three times: mark everything, send OnDisable, then send OnDestroy. Nothing
// is freed here, so each callback still finds the whole subtree in place; the caller deletes it
// afterwards.
void World::FinalizeObject(GameObject* object) {
    struct Mark {
        static void Apply(GameObject& o) {
            o.finalizing_ = true;
            o.destroyPending_ = true;
            o.life()->dying = true;
            for (auto& c : o.components_) c->life()->dying = true;
            for (auto& child : o.children_) Apply(*child);
        }
    };
    Mark::Apply(*object);
    RefreshRunState(object);  // OnDisable for everything enabled
    struct Notify {
        static void Apply(GameObject& o) {
            for (size_t i = 0; i < o.components_.size(); ++i) {
                Component* c = o.components_[i].get();
                // A component that never woke gets no OnDestroy. Clearing the flag first keeps a
                // later finalization from sending it twice.
                if (c->awoken_) {
                    c->awoken_ = false;
                    c->OnDestroy();
                }
            }
            for (size_t i = 0; i < o.children_.size(); ++i) Apply(*o.children_[i]);
        }
    };
    Notify::Apply(*object);
}

void World::DestroyNow(EngineObject* target) {
    UpdatesChanged();
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        FinalizeObject(object);
        std::unique_ptr<GameObject> owned = object->Detach();
        // `owned` deletes the subtree here; a detached object without owner is left alone.
        return;
    }
    if (auto* c = dynamic_cast<Component*>(target)) {
        if (c->enabledNow_) {
            c->enabledNow_ = false;
            c->OnDisable();
        }
        if (c->awoken_) {
            c->awoken_ = false;
            c->OnDestroy();
        }
        GameObject* owner = c->gameObject_;
        if (!owner) return;
        auto& list = owner->components_;
        // The search comes after the callbacks, since they may have shifted the list. The
        // component is moved out before the erase, so it has already left the list when its
        // destructor runs.
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].get() == c) {
                std::unique_ptr<Component> owned = std::move(list[i]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!pendingDestroy_.empty()) {
        std::vector<Ref<EngineObject>> batch;
        // Anything destroyed by the callbacks below lands in the emptied queue and is handled in
        // the next round.
        batch.swap(pendingDestroy_);
        for (auto& ref : batch) {
            // Null means the target has already gone, for example together with the old scene in a
            // switch.
            if (EngineObject* target = ref.GetObject()) DestroyNow(target);
        }
    }
}

// ----- scenes

void World::RegisterScene(std::string name, SceneBuilder builder) {
    if (!builder) {
        LogError("scene '" + name + "' registered without a builder; ignored");
        return;
    }
    // Registering a name again replaces its earlier builder.
    builders_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

std::unique_ptr<Scene> World::BuildScene(const std::string& name) {
    auto scene = std::make_unique<Scene>(this, name, false);
    // The lookup result is used untested, so callers must have checked HasScene; both load
    // functions do so when the request is made.
    builders_.find(name)->second(*scene);
    return scene;
}

void World::SwitchToScene(std::unique_ptr<Scene> next) {
    UpdatesChanged();
    // The old scene's OnDisable and OnDestroy calls all come before the new scene goes live.
    for (size_t i = 0; i < active_->roots_.size(); ++i) FinalizeObject(active_->roots_[i].get());
    {
        // `old` is freed at the end of this block, when active_ already holds the new scene, so
        // destructors do not find it null.
        std::unique_ptr<Scene> old = std::move(active_);
        active_ = std::move(next);
    }
    active_->live_ = true;
    // By index, because callbacks on the first roots may add more roots to the scene.
    for (size_t i = 0; i < active_->roots_.size(); ++i) active_->roots_[i]->RefreshHierarchy();
}

bool World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        LogError("scene '" + name + "' is not registered; nothing loaded");
        return false;
    }
    if (stepping_) {
        // Only one name is kept: a second LoadScene in the same frame replaces the first, though
        // both return true.
        pendingLoad_ = name;
        return true;
    }
    SwitchToScene(BuildScene(name));
    return true;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        LogError("scene '" + name + "' is not registered; nothing loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    // Nothing is built yet; ProcessSceneLoads does that at the end of a frame.
    asyncLoads_.push_back(AsyncLoad{op, nullptr});
    return op;
}

void World::ProcessSceneLoads() {
    for (size_t i = 0; i < asyncLoads_.size();) {
        AsyncLoad& load = asyncLoads_[i];
        // The scene is built once and its progress then rests at 0.9 until activation is allowed.
        // Loads further down the list are not held up by one that waits.
        if (!load.scene) {
            load.scene = BuildScene(load.operation->sceneName_);
            load.operation->progress_ = 0.9f;
        }
        if (!load.operation->allowSceneActivation) {
            ++i;
            continue;
        }
        // Operation and scene are taken out and the entry erased before the switch, because
        // callbacks during it may call LoadSceneAsync and move the vector's elements.
        auto op = load.operation;
        auto scene = std::move(load.scene);
        asyncLoads_.erase(asyncLoads_.begin() + static_cast<std::ptrdiff_t>(i));
        SwitchToScene(std::move(scene));
        op->progress_ = 1.0f;
        op->done_ = true;
        if (op->completed) op->completed();
        // One switch per frame; later loads wait.
        break;
    }
    // Comes after the asynchronous loads, so when both are due in one frame the scene from
    // LoadScene is the one that remains.
    if (!pendingLoad_.empty()) {
        const std::string name = std::move(pendingLoad_);
        // Emptied before building, so a load requested by the builder or by a callback is kept for
        // the next frame.
        pendingLoad_.clear();
        SwitchToScene(BuildScene(name));
    }
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) {
        LogError("DontDestroyOnLoad of a missing object ignored");
        return;
    }
    if (object->parent_) {
        LogError("DontDestroyOnLoad works on root objects only; '" + object->name_ +
                 "' has a parent");
        return;
    }
    if (object->scene_ == persistent_.get()) return;
    std::unique_ptr<GameObject> owned = object->Detach();
    if (!owned) {
        LogError("DontDestroyOnLoad: '" + object->name_ + "' is not in a scene");
        return;
    }
    owned->SetSceneRecursive(persistent_.get());
    // Only ownership moves here; `object` still points to the same object and can be refreshed
    // below.
    persistent_->roots_.push_back(std::move(owned));
    object->RefreshHierarchy();
}

// ----- objects

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    return parent ? parent->CreateChild(std::move(name)) : active_->CreateObject(std::move(name));
}

GameObject* World::CreateUIObject(std::string name, GameObject* parent) {
    return parent ? parent->CreateUIChild(std::move(name))
                  : active_->CreateUIObject(std::move(name));
}

// Copies the object's own fields, then its components, then its children, and records each
// original with its copy in ctx. The result belongs to no scene yet; InstantiateInto sees to that.
std::unique_ptr<GameObject> World::CloneTree(const GameObject& original,
                                             detail::CloneContext& ctx) {
    auto copy = std::make_unique<GameObject>(original.name_);
    copy->activeSelf_ = original.activeSelf_;
    copy->layer_ = original.layer_;
    copy->localPosition_ = original.localPosition_;
    copy->localEuler_ = original.localEuler_;
    copy->localScale_ = original.localScale_;
    ctx.copies[&original] = copy.get();
    for (const auto& c : original.components_) {
        if (!c->cloner_) {
            detail::LogNotCopyable(*c);
            continue;
        }
        std::unique_ptr<Component> cc = c->cloner_(*c);
        if (!cc) continue;
        cc->gameObject_ = copy.get();
        // rect_ is a shortcut into the component list, so it must point to the copy's own
        // RectTransform and not the original's.
        if (c.get() == original.rect_) copy->rect_ = static_cast<RectTransform*>(cc.get());
        ctx.copies[c.get()] = cc.get();
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& child : original.children_) {
        auto cc = CloneTree(*child, ctx);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

GameObject* World::InstantiateInto(const GameObject& original, GameObject* parent,
                                   detail::CloneContext& ctx) {
    if (parent && !parent->scene_) {
        LogError("Instantiate under '" + parent->name_ + "', which is not in a scene; refused");
        return nullptr;
    }
    std::unique_ptr<GameObject> copy;
    {
        // The previous context is put back afterwards, so a clone made while another is under way
        // does not lose the outer one.
        detail::CloneContext* previous = detail::g_cloneContext;
        detail::g_cloneContext = &ctx;
        copy = CloneTree(original, ctx);
        detail::g_cloneContext = previous;
    }
    // Must wait until the whole tree is copied, since a component may refer to an object that is
    // cloned after it.
    ctx.Remap();
    GameObject* raw = copy.get();
    if (parent) {
        parent->AdoptChild(std::move(copy));
    } else {
        raw->SetSceneRecursive(active_.get());
        active_->roots_.push_back(std::move(copy));
    }
    raw->RefreshHierarchy();
    return raw;
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
    detail::CloneContext ctx;
    return InstantiateInto(original, parent, ctx);
}

GameObject* World::InstantiatePrefab(std::string_view path, GameObject* parent) {
    GameObject* prefab = resources_->LoadPrefab(path);
    return prefab ? Instantiate(*prefab, parent) : nullptr;
}

GameObject* World::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    // The leading slash is simply dropped, so "/Panel" finds the same as "Panel": an object of
    // that name at any depth, not just a root.
    if (path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view rootName = path.substr(0, slash);
        const std::string_view rest = path.substr(slash + 1);
        GameObject* found = nullptr;
        ForEachRoot([&](GameObject& root) {
            // "Canvas/Panel" looks for "Panel" under each root named "Canvas" and takes the first
            // active match, so a root without one does not end the search.
            if (found || root.name() != rootName) return;
            GameObject* o = root.FindChild(rest);
            if (o && o->activeInHierarchy()) found = o;
        });
        return found;
    }
    GameObject* found = nullptr;
    auto visit = [&](GameObject& o) {
        if (!found && o.name() == path) found = &o;
    };
    ForEachRoot([&](GameObject& root) {
        if (!found) Walk(root, false, visit);
    });
    return found;
}

// ----- application events

void World::Broadcast(const std::function<void(Component&)>& call) {
    // Targets are gathered before any call, so callbacks are free to change the tree. Each is
    // checked again before its turn, and one that an earlier call disabled is skipped.
    std::vector<Ref<Component>> targets;
    auto visit = [&](GameObject& o) {
        for (size_t i = 0; i < o.componentCount(); ++i) {
            if (o.component(i)->isActiveAndEnabled()) targets.emplace_back(o.component(i));
        }
    };
    ForEachRoot([&](GameObject& root) { Walk(root, false, visit); });
    for (auto& ref : targets) {
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) call(*c);
    }
}

void World::BroadcastPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastFocus(bool focused) {
    Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::BroadcastQuit() {
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
    // Set only after every OnApplicationQuit call has returned.
    quitRequested_ = true;
}

}  // namespace zorbel::engine
