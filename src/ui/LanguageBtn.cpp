/*
 * Switches the game's language on a press and keeps the button's mark in step with the current
 * one. A press pushes an event, and OnLanguageChange, registered from OnEnable until OnDisable,
 * answers it through RefreshSelect.
 */
#include "ui/LanguageBtn.h"

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/Singleton.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {
// Register and UnRegister both take their handler from here, so both name the same method and
// object.
EventHandler Handler(LanguageBtn* button) {
    return EventHandler::Of<&LanguageBtn::OnLanguageChange>(button);
}
}  // namespace

void LanguageBtn::Start() {
    if (languageText) languageText->SetText(Localization::GetLanguageShowName(curSystemLanguage));
    if (languageBtn) languageBtn->onClick.AddListener([this] { OnLanguageBtnClick(); });
    RefreshSelect();
}

void LanguageBtn::OnEnable() {
    EventManager::Instance().Register(UConst::Event_LanguageChanage, Handler(this));
}

void LanguageBtn::OnDisable() {
    EventManager::Instance().UnRegister(UConst::Event_LanguageChanage, Handler(this));
}

void LanguageBtn::OnLanguageBtnClick() {
    Localization* localization = Singleton<Localization>::Instance();
    if (!localization) return;
    localization->UpdateSystemLanguage(curSystemLanguage);
    localization->SetLanguage(curSystemLanguage);
    // Pushed last, because the handlers read curLanguage and the loaded texts.
    EventManager::Instance().PushEvent(UConst::Event_LanguageChanage);
}

void LanguageBtn::OnLanguageChange(const std::any& /*sender*/, const Event& /*e*/) {
    RefreshSelect();
}

void LanguageBtn::RefreshSelect() {
    if (!selectImage) return;
    const Localization* localization = Singleton<Localization>::Instance();
    const bool selected = localization && localization->curLanguage == curSystemLanguage;
    // Without a Localization nothing counts as selected, so the image shows exactly when
    // selectHide is true.
    selectImage->gameObject()->SetActive(selected != selectHide);
}

}  // namespace zorbel
