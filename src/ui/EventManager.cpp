/*
 * Keeps a chain of handlers for each event name and calls them synchronously. Register appends to
 * a chain, UnRegister takes one equal entry out, and PushEvent packs sender and arguments into an
 * Event and walks a copy of the chain. A handler carries a call function in invoke_, which also
 * tells its kind.
 */
#include "ui/EventManager.h"

#include "platform/Log.h"

namespace zorbel {

EventHandler::EventHandler(Function function) : invoke_(&CallFunction), function_(function) {}

EventHandler EventHandler::Bind(const void* owner, uintptr_t tag, Callable callable) {
    EventHandler handler;
    handler.target_ = owner;
    handler.invoke_ = &CallCallable;
    handler.tag_ = tag;
    // An empty callable leaves callable_ null, which IsEmpty reports. Copies of the handler share
    // one callable, so copying a chain does not duplicate it.
    if (callable) handler.callable_ = std::make_shared<const Callable>(std::move(callable));
    return handler;
}

bool EventHandler::IsEmpty() const {
    if (invoke_ == &CallFunction) return function_ == nullptr;
    if (invoke_ == &CallCallable) return callable_ == nullptr;
    return target_ == nullptr;  // a method without an object
}

void EventHandler::CallFunction(const EventHandler& self, const std::any& sender, const Event& e) {
    self.function_(sender, e);
}

void EventHandler::CallCallable(const EventHandler& self, const std::any& sender, const Event& e) {
    (*self.callable_)(sender, e);
}

EventManager& EventManager::Instance() {
    static EventManager instance;
    return instance;
}

void EventManager::Register(std::string_view type, const EventHandler& handler) {
    if (handler.IsEmpty()) {
        LogError("EventManager.Register: empty handler for event '" + std::string(type) +
                 "' ignored");
        return;
    }
    auto it = m_dicHandlerDic.find(type);
    // The lookup takes the view as it is; a string is built only for a new name.
    if (it == m_dicHandlerDic.end()) it = m_dicHandlerDic.emplace(std::string(type), Chain{}).first;
    it->second.push_back(handler);
}

void EventManager::UnRegister(std::string_view type, const EventHandler& handler) {
    const auto it = m_dicHandlerDic.find(type);
    if (it == m_dicHandlerDic.end()) return;
    Chain& chain = it->second;
    for (auto entry = chain.rbegin(); entry != chain.rend(); ++entry) {
        if (*entry == handler) {
            // A reverse iterator's base() lies one past its element, hence the std::next. Removing
            // A from A, B, A erases the third entry.
            chain.erase(std::next(entry).base());
            return;
        }
    }
}

void EventManager::PushEvent(std::string_view type, std::any obj, std::vector<std::any> args) {
    const auto it = m_dicHandlerDic.find(type);
    if (it == m_dicHandlerDic.end() || it->second.empty()) return;
    // A copy: the handlers may change the bus (or release it) while they run.
    const Chain chain = it->second;
    const Event e{std::string(type), std::move(obj), MEventArgs{std::move(args)}};
    for (const EventHandler& handler : chain) handler(e.obj, e);
}

}  // namespace zorbel
