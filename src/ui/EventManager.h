#pragma once
// The synchronous named event bus.
//
// Senders and arguments are std::any: a push may carry any object or none (an
// empty std::any). Handlers run inside PushEvent, on the caller's thread, in the
// order they were registered.
//
// A handler has an identity so that the component which registered it can later
// remove exactly that handler: a member function bound to an object is identified by
// (object, method), a plain function by the function, and a callable by an owner
// pointer plus a tag chosen by the owner.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorbel {

struct MEventArgs {
    std::vector<std::any> args;
};

struct Event {
    std::string type;
    std::any obj;  // the sender; empty when there is none
    MEventArgs eventArgs;
};

class EventHandler {
public:
    using Function = void (*)(const std::any& sender, const Event& e);
    using Callable = std::function<void(const std::any& sender, const Event& e)>;

    // A plain function; its identity is the function.
    EventHandler(Function function);  // NOLINT: implicit, like passing a method group

    // `target->*Method`; its identity is (object, Method), taken at the class that
    // declares Method, so a derived-class pointer and a base pointer to the same
    // object name the same handler. Usage:
    //   EventHandler::Of<&LanguageButton::OnLanguageChange>(this)
    template <auto Method, typename T>
    static EventHandler Of(T* target) {
        using Class = typename MemberOf<decltype(Method)>::Class;
        EventHandler handler;
        handler.target_ = static_cast<Class*>(target);
        handler.invoke_ = &CallMember<Class, Method>;
        return handler;
    }

    // Any callable; its identity is (owner, tag), so equal owner and tag make equal
    // handlers whatever the callable is.
    static EventHandler Bind(const void* owner, uintptr_t tag, Callable callable);

    void operator()(const std::any& sender, const Event& e) const { invoke_(*this, sender, e); }

    // True for a null function, an empty callable or a method without an object:
    // Register refuses such a handler.
    bool IsEmpty() const;

    // Same target and same method.
    friend bool operator==(const EventHandler& a, const EventHandler& b) {
        return a.target_ == b.target_ && a.invoke_ == b.invoke_ && a.function_ == b.function_ &&
               a.tag_ == b.tag_;
    }

private:
    using Invoke = void (*)(const EventHandler& self, const std::any& sender, const Event& e);

    template <typename M>
    struct MemberOf;
    template <typename C>
    struct MemberOf<void (C::*)(const std::any&, const Event&)> {
        using Class = C;
    };
    template <typename C>
    struct MemberOf<void (C::*)(const std::any&, const Event&) const> {
        using Class = const C;
    };

    EventHandler() = default;

    template <typename Class, auto Method>
    static void CallMember(const EventHandler& self, const std::any& sender, const Event& e) {
        (const_cast<Class*>(static_cast<const Class*>(self.target_))->*Method)(sender, e);
    }
    static void CallFunction(const EventHandler& self, const std::any& sender, const Event& e);
    static void CallCallable(const EventHandler& self, const std::any& sender, const Event& e);

    const void* target_ = nullptr;
    Invoke invoke_ = nullptr;
    Function function_ = nullptr;
    uintptr_t tag_ = 0;
    std::shared_ptr<const Callable> callable_;
};

class EventManager {
public:
    using EventHandler = zorbel::EventHandler;

    // The one shared bus.
    static EventManager& Instance();

    bool Init() { return true; }

    // Appends `handler` to the chain of `type`, creating the entry when needed.
    void Register(std::string_view type, const EventHandler& handler);

    // Removes the last handler of `type`'s chain equal to `handler`. The entry stays,
    // possibly with an empty chain; an unknown name does nothing.
    void UnRegister(std::string_view type, const EventHandler& handler);

    // Calls the chain of `type` at once with (obj, Event{type, obj, {args}}). The chain
    // is taken as it is when the push starts: handlers that register or unregister
    // during the push change only later pushes.
    void PushEvent(std::string_view type, std::any obj = {}, std::vector<std::any> args = {});

    // Removes every entry.
    void Release() { m_dicHandlerDic.clear(); }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    using Chain = std::vector<EventHandler>;

    std::unordered_map<std::string, Chain, NameHash, std::equal_to<>> m_dicHandlerDic;
};

}  // namespace zorbel
