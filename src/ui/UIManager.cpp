/*
 * Keeps named UI panels in a registry and builds absent ones from prefabs. GetPanel goes through
 * FindOrCreatePanel, which returns a live entry or instantiates the resource, places it under
 * rootLayer and registers it with AddPanel. Entries are refs, so a panel destroyed elsewhere is
 * noticed by IsAlive at the next lookup and then replaced. Message boxes and game items also come
 * from prefabs but stay out of the registry, so hiding or removing panels by name does not reach
 * them.
 */
#include "ui/UIManager.h"

#include <vector>

#include "platform/engine/World.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"
#include "ui/PromotionLinks.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {
constexpr engine::Vector2 kPortraitReference{750, 1334};
constexpr engine::Vector2 kLandscapeReference{1334, 750};
}  // namespace

UIManager::UIManager() {
    const PromotionLinks& links = GetPromotionLinks();
    adsDataArray = {
        AdsPanelData(ETipType::OPEN_URL, links.slideTitle, "", links.slideTitleUrl,
                     links.slideTitleImage),
        AdsPanelData(ETipType::QUN, "QQ", "null", links.joinGroup, "QQ"),
    };
}

void UIManager::Start() {
    ApplyReferenceResolution();
}

void UIManager::ApplyReferenceResolution() {
    engine::World* w = World();
    if (!w) return;
    if (!rootScaler) {
        LogError("UIManager: no root scaler to give the reference resolution");
        return;
    }
    // A 1080x1920 screen is portrait and takes 750x1334; a square one fails the strict comparison
    // and takes the landscape reference.
    const bool portrait = w->screenWidth() < w->screenHeight();
    rootScaler->SetReferenceResolution(portrait ? kPortraitReference : kLandscapeReference);
}

// Prefers the world the manager belongs to and falls back to the current one, so panels can still
// be made while the manager has no world of its own.
engine::World* UIManager::World() const {
    return world() ? world() : engine::World::Current();
}

bool UIManager::IsAlive(const BasePanelUI* panel) {
    // A panel whose destruction is requested goes at the end of the frame: handing it
    // out would give the caller a panel that vanishes under it.
    return panel && !panel->IsDestroying() && panel->gameObject() &&
           !panel->gameObject()->IsDestroying();
}

BasePanelUI* UIManager::FindOrCreatePanel(std::string_view name) {
    auto it = panelDic.find(name);
    if (it != panelDic.end() && IsAlive(it->second.Get())) {
        BasePanelUI* panel = it->second.Get();
        // A reused panel is placed again too: whoever moved, scaled or reparented it since the
        // last call loses that change here.
        AttachToRoot(*panel->gameObject());
        return panel;
    }
    const std::string path = std::string(PanelPath) + std::string(name);
    engine::GameObject* object = CreateFromResource(path);
    if (!object) return nullptr;
    auto* panel = object->GetComponent<BasePanelUI>();
    if (!panel) {
        LogError("UIManager: panel resource '" + path + "' has no BasePanelUI; not registered");
        // The object is in no registry entry yet, so nothing else here would remove it from the
        // scene.
        object->Destroy();
        return nullptr;
    }
    object->SetActive(true);
    // An entry whose panel is dead may still sit under this name; AddPanel replaces it.
    AddPanel(name, panel);
    return panel;
}

engine::GameObject* UIManager::CreateFromResource(std::string_view path) {
    engine::World* w = World();
    if (!w) return nullptr;
    // Only logged: the prefab is then instantiated with a null parent, and the panel is still
    // returned.
    if (!rootLayer)
        LogError("UIManager: no root layer; '" + std::string(path) +
                 "' is placed at the scene root");
    engine::GameObject* object = w->InstantiatePrefab(path, rootLayer.Get());
    if (!object) {
        LogError("UIManager: no panel resource '" + std::string(path) + "'");
        return nullptr;
    }
    AttachToRoot(*object);
    return object;
}

void UIManager::AttachToRoot(engine::GameObject& panel) {
    if (rootLayer && panel.parent() != rootLayer.Get()) panel.SetParent(rootLayer.Get(), false);
    panel.SetLocalPosition(engine::Vector3::Zero());
    panel.SetLocalScale(engine::Vector3::One());
    // For a rectangle with stretched anchors, a zero sizeDelta makes it exactly as large as its
    // parent; with fixed anchors it would have no size.
    if (engine::RectTransform* rect = panel.rectTransform()) rect->sizeDelta = {0, 0};
}

void UIManager::AddPanel(std::string_view name, BasePanelUI* panel) {
    if (!panel) {
        LogError("UIManager: no panel to register under '" + std::string(name) + "'");
        return;
    }
    auto it = panelDic.find(name);
    if (it != panelDic.end()) {
        // Registering the same panel again must not destroy it.
        if (it->second.Get() == panel) return;
        // Erases the old entry as well, which invalidates `it`; the assignment below therefore
        // looks the name up afresh.
        RemovePanel(name);
    }
    panelDic[std::string(name)] = panel;
}

void UIManager::RemovePanel(std::string_view name) {
    auto it = panelDic.find(name);
    if (it == panelDic.end()) return;
    // Read before the erase, which destroys the ref. The entry is gone before Destroy is
    // requested, so a later lookup of the name builds a new panel.
    BasePanelUI* panel = it->second.Get();
    panelDic.erase(it);
    if (panel && panel->gameObject()) panel->gameObject()->Destroy();
}

// Each call builds another box. The caller has to keep the pointer, since no name leads back to
// it.
MessageBoxUI* UIManager::GetMessageBoxUI() {
    const std::string path =
        std::string(PanelPath) + std::string(UConst::MessageBoxUI_TemplateName);
    engine::GameObject* object = CreateFromResource(path);
    if (!object) return nullptr;
    auto* box = object->GetComponent<MessageBoxUI>();
    if (!box) {
        LogError("UIManager: '" + path + "' has no MessageBoxUI");
        object->Destroy();
    }
    // Null after the failure above, where the object has already been told to go.
    return box;
}

engine::GameObject* UIManager::CreateGameItemObject(engine::GameObject* parentTsf) {
    engine::World* w = World();
    if (!w) return nullptr;
    engine::GameObject* item = w->InstantiatePrefab(GameItemPath, parentTsf);
    if (!item) {
        LogError("UIManager: no item resource '" + std::string(GameItemPath) + "'");
        return nullptr;
    }
    item->SetLocalScale(engine::Vector3::One());
    item->SetLocalPosition(engine::Vector3::Zero());
    return item;
}

std::optional<engine::Picture> UIManager::GetGameIcon(std::string_view iconName) {
    engine::World* w = World();
    std::optional<engine::Picture> icon;
    // An empty name would leave just the folder path, so it skips the load and ends in the same
    // log line as a failed one.
    if (w && !iconName.empty()) {
        icon = w->resources().LoadPicture(std::string(UConst::TarnixGameIconPath) +
                                          std::string(iconName));
    }
    if (!icon) LogError("获取ICON 失败，icon名字 ： " + std::string(iconName));
    return icon;
}

void UIManager::HideAllPanelWithout(std::string_view withoutPanelName) {
    // A hide callback may open or register panels; walk a snapshot.
    std::vector<std::pair<std::string, engine::Ref<BasePanelUI>>> panels(panelDic.begin(),
                                                                         panelDic.end());
    for (auto& [name, ref] : panels) {
        if (name == withoutPanelName) continue;
        // Resolved at this panel's turn, not when the snapshot was taken, because an earlier Hide
        // may have destroyed it.
        BasePanelUI* panel = ref.Get();
        if (panel && panel->IsShow()) panel->Hide();
    }
}

void UIManager::ShowMessageTip(std::string_view tip, float durTime) {
    // A missing or wrongly typed tip panel has already been logged by GetPanel; the tip is then
    // dropped.
    if (auto* tipUI = GetPanel<MessageTipUI>(UConst::MessageTipUI_TemplateName)) {
        tipUI->ShowTip(tip, durTime);
    }
}

engine::RectTransform* UIManager::GetRootRect() {
    engine::RectTransform* rect = gameObject() ? gameObject()->rectTransform() : nullptr;
    if (!rect) LogError("UIManager: its own rectangle (the root UI layer's) is missing");
    return rect;
}

}  // namespace zorbel
