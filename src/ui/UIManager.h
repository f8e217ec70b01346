#pragma once
// UIManager: finds panels by name, creates missing ones from "UI/Panel/<name>" and keeps
// them in a registry. It enforces no rule about how many panels are shown; each screen
// shows and hides itself.
//
// The registry owns its panels in one sense: replacing or removing an entry destroys the
// old panel's object. A panel destroyed elsewhere (OnClose) stays listed until the next
// GetPanel of its name replaces it.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeName.h"
#include "ui/AdsPanelData.h"
#include "ui/BasePanelUI.h"
#include "ui/Singleton.h"

namespace zorbel {

// From platform/Log.h, which the many files that include this one need not see.
void LogError(std::string_view message);

class MessageBoxUI;

class UIManager : public Singleton<UIManager> {
public:
    static constexpr std::string_view PanelPath = "UI/Panel/";
    static constexpr std::string_view GameItemPath = "UI/Item/TarnixGameItem";

    // Receives the reference resolution at start.
    engine::Ref<engine::CanvasScaler> rootScaler;
    // Parent of every panel the manager places.
    engine::Ref<engine::GameObject> rootLayer;
    std::map<std::string, engine::Ref<BasePanelUI>, std::less<>> panelDic;
    // The promotion slideshow's records, made with the manager from the build's links:
    // another studio title's store page, then the players' chat group.
    std::array<AdsPanelData, 2> adsDataArray;

    UIManager();

    // The registered panel `name`, or a new one from its resource, attached under the
    // root layer. Null when there is no such resource (logged; nothing registered) or
    // when the panel is not a T (logged; the panel stays registered and attached).
    // The panel's rootRect is not touched: the caller shows it.
    template <class T>
    T* GetPanel(std::string_view name);

    // Registers `panel` under `name`; a different panel already there is destroyed.
    void AddPanel(std::string_view name, BasePanelUI* panel);
    // Drops the entry and destroys its panel's object; an unknown name does nothing.
    void RemovePanel(std::string_view name);

    // A fresh, unregistered message box under the root layer; null when its resource is
    // missing (logged).
    MessageBoxUI* GetMessageBoxUI();

    // A copy of "UI/Item/TarnixGameItem" under `parentTsf` (local position zero, scale
    // one) and its T component. The item type belongs to the cross-promotion feature,
    // which names it here. Null (logged) when the resource is missing or the copy has no
    // T; such a copy is removed again.
    template <class T>
    T* GetGameItem(engine::GameObject* parentTsf);

    // The picture "UI/Art/ICON/<iconName>", or nothing (logged).
    std::optional<engine::Picture> GetGameIcon(std::string_view iconName);

    // Hide on every shown registered panel except the one named.
    void HideAllPanelWithout(std::string_view withoutPanelName);

    // The shared tip panel shows `tip` for `durTime` seconds.
    void ShowMessageTip(std::string_view tip, float durTime);

    // The manager's own rectangle (the root layer's); null (logged) when it has none.
    engine::RectTransform* GetRootRect();

    // Gives rootScaler the reference resolution of the screen's orientation (at start,
    // and again when the window is turned).
    void ApplyReferenceResolution();

protected:
    // Gives rootScaler its reference resolution from the screen's orientation.
    void Start() override;

private:
    // Steps 1-3 of GetPanel: the live registered panel or a new one, attached.
    BasePanelUI* FindOrCreatePanel(std::string_view name);
    // Instantiates `path` under the root layer and places it like every panel.
    engine::GameObject* CreateFromResource(std::string_view path);
    engine::GameObject* CreateGameItemObject(engine::GameObject* parentTsf);
    void AttachToRoot(engine::GameObject& panel);
    engine::World* World() const;
    static bool IsAlive(const BasePanelUI* panel);
};

template <class T>
T* UIManager::GetPanel(std::string_view name) {
    BasePanelUI* panel = FindOrCreatePanel(name);
    if (!panel) return nullptr;
    T* typed = dynamic_cast<T*>(panel);
    if (!typed) {
        LogError("UIManager: panel '" + std::string(name) + "' is a " + panel->TypeName() +
                 ", not a " + engine::TypeName<T>());
    }
    return typed;
}

template <class T>
T* UIManager::GetGameItem(engine::GameObject* parentTsf) {
    engine::GameObject* item = CreateGameItemObject(parentTsf);
    if (!item) return nullptr;
    T* component = item->GetComponent<T>();
    if (!component) {
        LogError("UIManager: '" + std::string(GameItemPath) + "' has no " + engine::TypeName<T>() +
                 "; the copy is removed");
        item->Destroy();
    }
    return component;
}

}  // namespace zorbel
