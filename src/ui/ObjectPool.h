#pragma once
// Core::ObjectPool: a program-wide store of plain objects per type. Take hands out the
// object returned last (or a new one); Return keeps an object for the next Take, as it
// is (nothing is reset, and there is no limit). Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

namespace zorbel::Core {

class ObjectPool {
public:
    template <class T>
    static std::unique_ptr<T> Take() {
        auto& store = Store<T>();
        if (store.empty()) return std::make_unique<T>();
        std::unique_ptr<T> obj = std::move(store.back());
        store.pop_back();
        return obj;
    }
    template <class T>
    static void Return(std::unique_ptr<T> obj) {
        if (obj) Store<T>().push_back(std::move(obj));
    }
    template <class T>
    static void ReleaseAll() {
        Store<T>().clear();
    }
    template <class T>
    static size_t StoredCount() {
        return Store<T>().size();
    }

    // Lists of integers, emptied before they are handed out.
    static std::unique_ptr<std::vector<int64_t>> TakeListLong() { return TakeEmpty<int64_t>(); }
    static std::unique_ptr<std::vector<int32_t>> TakeListInt() { return TakeEmpty<int32_t>(); }

private:
    // One store per type, made when the type is first used.
    template <class T>
    static std::vector<std::unique_ptr<T>>& Store() {
        static std::vector<std::unique_ptr<T>> store;
        return store;
    }
    template <class V>
    static std::unique_ptr<std::vector<V>> TakeEmpty() {
        auto list = Take<std::vector<V>>();
        list->clear();
        return list;
    }
};

}  // namespace zorbel::Core
