#pragma once
// The scene-object helpers of Util: item creation from templates, grey-out, render
// layers and list membership.
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace zorbel {
// From platform/Log.h, which the many files that include this one need not see.
void LogError(std::string_view message);
}  // namespace zorbel

namespace zorbel::Util {

// A copy of `itemTemplate` under `parent` (a root of the loaded scene when null), at
// local position zero and scale one, made active; returns its T component. Null, with
// a log line, for a missing template or a copy without a T.
template <class T>
T* CreateItem(const engine::GameObject* itemTemplate, engine::GameObject* parent);
template <class T>
T* CreateItem(const engine::Component* itemTemplate, engine::GameObject* parent) {
    return CreateItem<T>(itemTemplate ? itemTemplate->gameObject() : nullptr, parent);
}

// The object's own Image and Text get the grey material (or the default one back).
void SetGrey(engine::GameObject* go, bool changeGrey);
// The same for every Image and Text of the object and all its descendants, active or not.
void SetGreyWithChildren(engine::GameObject* go, bool changeGrey);
// Puts the object, and with incoludChild its descendants that are active in the
// hierarchy, on the named render layer. An unknown name is logged and changes nothing.
void ChangeObjectLayer(engine::GameObject* obj, std::string_view layerName, bool incoludChild);
// Whether bit (layer mod 32) is set in the mask.
bool IsInLayerMask(int layer, int layerMask);

// Whether `val` occurs in `arr`; false when `val` is missing or the list is empty.
template <class T>
bool IsTExistTList(const T* val, const std::vector<T*>& arr) {
    if (!val || arr.empty()) return false;
    for (const T* item : arr) {
        if (item == val) return true;
    }
    return false;
}
template <class T>
bool IsTExistTList(const T* val, const std::vector<engine::Ref<T>>& arr) {
    if (!val || arr.empty()) return false;
    for (const auto& item : arr) {
        if (item.Get() == val) return true;
    }
    return false;
}

// ----- templates

namespace detail {
engine::GameObject* CopyItem(const engine::GameObject* itemTemplate, engine::GameObject* parent);
}

template <class T>
T* CreateItem(const engine::GameObject* itemTemplate, engine::GameObject* parent) {
    engine::GameObject* copy = detail::CopyItem(itemTemplate, parent);
    if (!copy) return nullptr;
    T* component = copy->GetComponent<T>();
    if (!component) {
        LogError("CreateItem: the copy of '" + copy->name() + "' has no " + engine::TypeName<T>());
    }
    return component;
}

}  // namespace zorbel::Util
