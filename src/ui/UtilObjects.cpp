/*
 * Copies template objects into a scene and changes the material or render layer of objects already
 * there. CopyItem is the part of CreateItem that does not depend on the component type: the
 * template in the header calls it and then looks up the component on the copy. The grey and layer
 * functions check their object first, so a missing one costs a log line and changes nothing.
 */
#include "ui/UtilObjects.h"

#include "platform/engine/Image.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Text.h"

namespace zorbel::Util {

namespace detail {
engine::GameObject* CopyItem(const engine::GameObject* itemTemplate, engine::GameObject* parent) {
    if (!itemTemplate) {
        LogError("CreateItem: the template is missing");
        return nullptr;
    }
    engine::World* world = itemTemplate->world();
    // A template outside any world takes the parent's world, and the current one only when there
    // is no parent. A parent that has no world itself ends in the error below; the current world
    // is not tried then.
    if (!world) world = parent ? parent->world() : engine::World::Current();
    if (!world) {
        LogError("CreateItem: no engine world for '" + itemTemplate->name() + "'");
        return nullptr;
    }
    engine::GameObject* copy = world->Instantiate(*itemTemplate, parent);
    if (!copy) return nullptr;
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalScale({1, 1, 1});
    copy->SetActive(true);
    return copy;
}
}  // namespace detail

namespace {
engine::MaterialKind Material(bool grey) {
    return grey ? engine::MaterialKind::Grey : engine::MaterialKind::Default;
}
}  // namespace

void SetGrey(engine::GameObject* go, bool changeGrey) {
    if (!go) {
        LogError("SetGrey: the object is missing");
        return;
    }
    if (auto* image = go->GetComponent<engine::Image>()) image->material = Material(changeGrey);
    if (auto* text = go->GetComponent<engine::Text>()) text->material = Material(changeGrey);
}

void SetGreyWithChildren(engine::GameObject* go, bool changeGrey) {
    if (!go) {
        LogError("SetGreyWithChildren: the object is missing");
        return;
    }
    for (auto* image : go->GetComponentsInChildren<engine::Image>(true)) {
        image->material = Material(changeGrey);
    }
    for (auto* text : go->GetComponentsInChildren<engine::Text>(true)) {
        text->material = Material(changeGrey);
    }
}

namespace {
void SetLayerOfActive(engine::GameObject* o, int layer) {
    for (size_t i = 0; i < o->childCount(); ++i) {
        engine::GameObject* child = o->child(i);
        // Skipping an inactive child skips its whole subtree, since nothing below it can be active
        // in the hierarchy. Those objects keep their old layers.
        if (!child->activeInHierarchy()) continue;
        child->SetLayer(layer);
        SetLayerOfActive(child, layer);
    }
}
}  // namespace

void ChangeObjectLayer(engine::GameObject* obj, std::string_view layerName, bool incoludChild) {
    if (!obj) {
        LogError("ChangeObjectLayer: the object is missing");
        return;
    }
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer < 0) {
        LogError("ChangeObjectLayer: no render layer named '" + std::string(layerName) + "'");
        return;
    }
    obj->SetLayer(layer);
    if (incoludChild) SetLayerOfActive(obj, layer);
}

bool IsInLayerMask(int layer, int layerMask) {
    // The mask keeps the shift below 32, beyond which it would be undefined: layer 33 tests bit 1,
    // and -1 tests bit 31.
    const unsigned bit = static_cast<unsigned>(layer) & 31u;
    return (static_cast<unsigned>(layerMask) >> bit & 1u) != 0;
}

}  // namespace zorbel::Util
