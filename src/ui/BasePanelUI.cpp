/*
 * Switches a panel on and off through the active flag of its rootRect and calls a stored callback
 * on Hide. Init binds the close button through BtnEvent; button presses and other code then drive
 * Show and Hide. Each switch passes CheckRoot first, so a panel without a rootRect is logged and
 * left as it is.
 */
#include "ui/BasePanelUI.h"

#include "platform/Log.h"
#include "ui/SoundManager.h"

namespace zorbel {

void BasePanelUI::Init() {
    BtnEvent();
}

// An override that does not call this base version leaves closeBtn unbound. Each call adds a
// listener, so binding twice would make one press run Hide twice.
void BasePanelUI::BtnEvent() {
    if (closeBtn) closeBtn->onClick.AddListener([this] { Hide(); });
}

void BasePanelUI::ListenCloseAndOpen(const engine::Ref<engine::Button>& close,
                                     const std::vector<engine::Ref<engine::Button>>& opens) {
    auto playButton = [] {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio(SoundType::Button);
    };
    if (close) {
        close->onClick.AddListener([this, playButton] {
            Hide();
            playButton();
        });
    }
    for (const auto& open : opens) {
        if (open) {
            open->onClick.AddListener([this, playButton] {
                playButton();
                Show();
            });
        }
    }
}

// Show() runs before the new callback is stored, so a Hide inside it still calls the old one. An
// empty callback clears the stored one.
void BasePanelUI::Show(BtnEventCallBack onHideCallBack) {
    Show();
    panelHideEvent = std::move(onHideCallBack);
}

void BasePanelUI::Show() {
    if (CheckRoot()) rootRect->SetActive(true);
}

// The callback runs even when the panel was already hidden or has no rootRect.
void BasePanelUI::Hide() {
    if (CheckRoot()) rootRect->SetActive(false);
    // A copy: the callback may show this panel again with a new callback.
    if (BtnEventCallBack callback = panelHideEvent) callback();
}

void BasePanelUI::OnClose() {
    if (CheckRoot()) rootRect->SetActive(false);
    OnRealse();
}

void BasePanelUI::OnRealse() {
    if (gameObject()) gameObject()->Destroy();
}

void BasePanelUI::SetAsFirst() {
    if (engine::RectTransform* rect = CurRect()) rect->gameObject()->SetAsFirstSibling();
}

void BasePanelUI::SetAsLast() {
    if (engine::RectTransform* rect = CurRect()) rect->gameObject()->SetAsLastSibling();
}

bool BasePanelUI::IsShow() const {
    engine::GameObject* root = rootRect.Get();
    return root && root->activeSelf();
}

engine::RectTransform* BasePanelUI::CurRect() {
    // The flag is set only once there is an object, so an earlier call is tried again later.
    if (!curRectLooked_ && gameObject()) {
        curRect = gameObject()->rectTransform();
        curRectLooked_ = true;
    }
    return curRect.Get();
}

bool BasePanelUI::CheckRoot() {
    if (rootRect) return true;
    if (!warnedNoRoot_) {
        const std::string name = gameObject() ? gameObject()->name() : std::string("(detached)");
        LogError("panel '" + name + "' has no rootRect; it cannot show or hide");
        warnedNoRoot_ = true;
    }
    return false;
}

}  // namespace zorbel
