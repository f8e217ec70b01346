/*
 * Shows and changes two settings that live outside the panel, in Notation and ReducedMotion. A
 * press stores the new value there first and then redraws its own group of controls from the
 * stored value, so the marks follow the setting and the panel needs no copy of it. The localized
 * texts are written on Show and again when the language changes while the panel is enabled.
 */
#include "progression/OptionsPanel.h"

#include "ui/Localization.h"
#include "ui/ReducedMotion.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {

// Registering and unregistering both build their handler here, from the same method and panel, so
// that the two calls name the same subscription.
EventHandler Handler(OptionsPanel* panel) {
    return EventHandler::Of<&OptionsPanel::OnLanguageChange>(panel);
}

void PlayButton() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio(SoundType::Button);
}

}  // namespace

void OptionsPanel::OnEnable() {
    EventManager::Instance().Register(UConst::Event_LanguageChanage, Handler(this));
}

void OptionsPanel::OnDisable() {
    EventManager::Instance().UnRegister(UConst::Event_LanguageChanage, Handler(this));
}

void OptionsPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    ListenCloseAndOpen(btnClose, openBtns);
    for (int32_t n = 0; n < kAmountNotationCount; ++n) {
        if (notationBtns[n]) {
            // n is captured by value: each button keeps its own notation, and nothing refers to
            // the loop variable after the loop ends.
            notationBtns[n]->onClick.AddListener(
                [this, n] { OnNotation(static_cast<AmountNotation>(n)); });
        }
    }
    if (motionBtn) motionBtn->onClick.AddListener([this] { OnMotion(); });
}

void OptionsPanel::Show() {
    BasePanelUI::Show();
    UpdateText();
    UpdateNotation();
    UpdateMotion();
}

void OptionsPanel::UpdateText() {
    if (titleText) titleText->SetText(Localization::Text("options_title"));
    if (keysText) keysText->SetText(Localization::Text("options_keysList"));
}

void OptionsPanel::UpdateNotation() {
    const AmountNotation current = Notation::Current();
    for (int32_t n = 0; n < kAmountNotationCount; ++n) {
        const auto notation = static_cast<AmountNotation>(n);
        if (notationTexts[n]) {
            notationTexts[n]->SetText(Notation::Format(SampleAmount(), notation));
        }
        if (notationSelects[n]) notationSelects[n]->SetActive(notation == current);
    }
}

void OptionsPanel::UpdateMotion() {
    const bool on = ReducedMotion::On();
    if (motionOpen) motionOpen->gameObject()->SetActive(on);
    // The two images are opposites, so one redraw switches both.
    if (motionClose) motionClose->gameObject()->SetActive(!on);
}

void OptionsPanel::OnNotation(AmountNotation notation) {
    PlayButton();
    Notation::Choose(notation);
    UpdateNotation();
}

void OptionsPanel::OnMotion() {
    PlayButton();
    ReducedMotion::Set(!ReducedMotion::On());
    UpdateMotion();
}

void OptionsPanel::OnLanguageChange(const std::any& /*sender*/, const Event& /*e*/) {
    UpdateText();
}

}  // namespace zorbel
