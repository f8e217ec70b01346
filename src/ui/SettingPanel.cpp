/*
 * Binds the buttons of the settings screen to the sound manager and the app shell, and redraws
 * texts and toggle pictures from their state. BtnEvent attaches click listeners to the widgets
 * that are set by then. A toggle click changes the manager first and then reads its state back for
 * the picture, so the panel keeps no copy of the two settings. The language listener lives from
 * OnEnable to OnDisable.
 */
#include "ui/SettingPanel.h"

#include "platform/Log.h"
#include "platform/Version.h"
#include "platform/engine/World.h"
#include "ui/AppShellInterface.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {

// Register and UnRegister both get a handler built here from the same method and panel, so that
// the second names the one the first added.
EventHandler Handler(SettingPanel* panel) {
    return EventHandler::Of<&SettingPanel::OnLanguageChange>(panel);
}

void SetText(const engine::Ref<engine::Text>& text, std::string_view key) {
    if (text) text->SetText(Localization::Text(key));
}

// With both pictures set, one is active and the other hidden, so the pair shows a single state.
void ShowPair(const engine::Ref<engine::Image>& open, const engine::Ref<engine::Image>& close,
              bool on) {
    if (open) open->gameObject()->SetActive(on);
    if (close) close->gameObject()->SetActive(!on);
}

// Falls back to the current world when the component has none. The result is null after the log
// line, and a click on a document button then only makes its sound.
IAppShell* Shell(const engine::Component& from) {
    engine::World* world = from.world() ? from.world() : engine::World::Current();
    IAppShell* shell = world ? world->FindObjectOfType<IAppShell>() : nullptr;
    if (!shell) LogError("SettingPanel: there is no app shell to open the document");
    return shell;
}

void PlayButton() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio(SoundType::Button);
}

}  // namespace

void SettingPanel::OnEnable() {
    EventManager::Instance().Register(UConst::Event_LanguageChanage, Handler(this));
}

void SettingPanel::OnDisable() {
    EventManager::Instance().UnRegister(UConst::Event_LanguageChanage, Handler(this));
}

void SettingPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            Hide();
            PlayButton();
        });
    }
    if (ysBtn) {
        ysBtn->onClick.AddListener([this] {
            PlayButton();
            if (IAppShell* shell = Shell(*this)) shell->OpenPrivacy();
        });
    }
    if (yhBtn) {
        yhBtn->onClick.AddListener([this] {
            PlayButton();
            if (IAppShell* shell = Shell(*this)) shell->OpenUserAgreement();
        });
    }
    if (soundBtn) {
        soundBtn->onClick.AddListener([this] {
            // The switch comes before the click sound: turning effects off mutes the channels
            // first, so that click is silent, while turning them on unmutes them in time for it.
            if (SoundManager* sound = SoundManager::Instance()) {
                if (sound->SoundOpen()) {
                    sound->StopSound();
                } else {
                    sound->ResumeSound();
                }
            }
            UpdateSoundImage();
            PlayButton();
        });
    }
    if (musicBtn) {
        musicBtn->onClick.AddListener([this] {
            if (SoundManager* sound = SoundManager::Instance()) {
                if (sound->MusicOpen()) {
                    sound->StopMusic();
                } else {
                    sound->ResumeMusic();
                }
            }
            UpdateMusicImage();
            PlayButton();
        });
    }
    // The shell is looked up without Shell(), so its absence logs nothing here and leaves the
    // button visible.
    engine::World* w = world() ? world() : engine::World::Current();
    const IAppShell* shell = w ? w->FindObjectOfType<IAppShell>() : nullptr;
    if (yhBtn && shell && shell->IsGooglePlay()) yhBtn->gameObject()->SetActive(false);
}

void SettingPanel::Show() {
    BasePanelUI::Show();
    UpdateText();
    UpdateSoundImage();
    UpdateMusicImage();
}

void SettingPanel::UpdateText() {
    SetText(titleText, "title_setting");
    SetText(ysText, "privacy");
    SetText(yhText, "userAgreement");
    if (versionText) versionText->SetText(Localization::Format("setting_version", GameVersion()));
}

void SettingPanel::UpdateSoundImage() {
    // Without a sound manager the toggle shows its closed picture.
    const SoundManager* sound = SoundManager::Instance();
    ShowPair(soundOpen, soundClose, sound && sound->SoundOpen());
}

void SettingPanel::UpdateMusicImage() {
    const SoundManager* sound = SoundManager::Instance();
    ShowPair(musicOpen, musicClose, sound && sound->MusicOpen());
}

void SettingPanel::OnLanguageChange(const std::any& /*sender*/, const Event& /*e*/) {
    UpdateText();
}

}  // namespace zorbel
