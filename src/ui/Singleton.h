#pragma once
// Singleton<T>: the accessor through which every manager component is reached.
// A manager derives from it with its own class: class UIManager : public Singleton<UIManager>.
//
// Instance(): when no instance is recorded, the first T on an active object of the loaded
// scenes is recorded; when there is none, a new object named "Singleton of T" (T's class
// name) is made in the loaded scene with a new T, and that one is recorded. The record is
// then kept, even after its object is destroyed: a destroyed instance reads as null
// (never a dangling pointer), and callers must check. SetInstance records the given one.
// The record is forgotten when the engine world ends.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/World.h"

namespace zorbel {

// From platform/Log.h, which the many files that include this one need not see.
void LogError(std::string_view message);

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance();
    static void SetInstance(T* instance);
    // Whether an instance is recorded (alive or not).
    static bool HasInstance() { return recorded_; }
    static void ResetInstance() {
        instance_.Reset();
        recorded_ = false;
        warnedGone_ = false;
    }

private:
    static void Record(T* instance);

    static inline engine::Ref<T> instance_;
    static inline bool recorded_ = false;
    static inline bool warnedGone_ = false;
    static inline bool hookAdded_ = false;
};

template <class T>
void Singleton<T>::Record(T* instance) {
    instance_ = instance;
    recorded_ = true;
    warnedGone_ = false;
    if (!hookAdded_) {
        hookAdded_ = true;
        engine::World::AddTeardownHook([] { ResetInstance(); });
    }
}

template <class T>
void Singleton<T>::SetInstance(T* instance) {
    Record(instance);
}

template <class T>
T* Singleton<T>::Instance() {
    if (!recorded_) {
        engine::World* world = engine::World::Current();
        if (!world) {
            LogError("Singleton of " + engine::TypeName<T>() + ": no engine world to look in");
            return nullptr;
        }
        T* found = world->FindObjectOfType<T>();
        if (!found) {
            // A T created here may record itself from its Awake; the outcome is the same.
            found = world->CreateObject("Singleton of " + engine::TypeName<T>())
                        ->template AddComponent<T>();
        }
        Record(found);
    }
    T* alive = instance_.Get();
    if (!alive && !warnedGone_) {
        LogError("Singleton of " + engine::TypeName<T>() + ": the recorded instance is gone");
        warnedGone_ = true;
    }
    return alive;
}

}  // namespace zorbel
