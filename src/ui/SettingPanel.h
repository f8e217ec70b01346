#pragma once
// SettingPanel: the settings screen. Two toggles (sound effects, music) whose state the
// sound manager keeps ("SoundTarnix", "MusicKey"), the language buttons, the privacy
// policy and user agreement opened by the app shell, and a foot left to other features
// (layout data names it `foot`).
//
// Its texts are refreshed at every Show() and on "language_change", so a language
// switched from this screen shows here in the same frame.
#include <any>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/BasePanelUI.h"
#include "ui/EventManager.h"

namespace zorbel {

class SettingPanel : public BasePanelUI {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> ysText;
    engine::Ref<engine::Text> yhText;
    // "Version 1.0.0" at the panel's bottom edge.
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::Button> soundBtn;
    engine::Ref<engine::Image> soundOpen;
    engine::Ref<engine::Image> soundClose;
    engine::Ref<engine::Button> musicBtn;
    engine::Ref<engine::Image> musicOpen;
    engine::Ref<engine::Image> musicClose;
    // Present in the layout; nothing is bound to it.
    engine::Ref<engine::Button> rateBtn;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> ysBtn;
    engine::Ref<engine::Button> yhBtn;
    // Where other features add their items (more games, the players' group).
    engine::Ref<engine::GameObject> foot;

    void BtnEvent() override;
    using BasePanelUI::Show;
    // The base Show, then the texts, then both toggles' pictures.
    void Show() override;

    void UpdateText();
    void UpdateSoundImage();
    void UpdateMusicImage();
    void OnLanguageChange(const std::any& sender, const Event& e);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zorbel
