/*
 * Steps through languageList at each press of a button and keeps a name label. Start finds the
 * current language's place in the list, hooks up the button and fills the label. A press advances
 * curLanguageIndex and, with changeNow on, applies that entry through the Localization singleton
 * and then tells the listeners.
 */
#include "ui/ChangeLanguagePanel.h"

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/Singleton.h"

namespace zorbel {

void ChangeLanguagePanel::Start() {
    const Localization* localization = Singleton<Localization>::Instance();
    const Language current = localization ? localization->curLanguage : Language::Unknown;
    // A current language that is not in the list leaves index 0, so the first press moves on to
    // entry 1 of a longer list; with duplicates the last match wins.
    curLanguageIndex = 0;
    for (size_t i = 0; i < languageList.size(); ++i) {
        if (languageList[i] == current) curLanguageIndex = static_cast<int>(i);
    }
    if (languageBtn) languageBtn->onClick.AddListener([this] { OnLanguageBtnClick(); });
    RefreshName();
}

void ChangeLanguagePanel::OnLanguageBtnClick() {
    if (!CheckList()) return;
    curLanguageIndex = curLanguageIndex + 1;
    // With three languages, 2 becomes 3 and wraps to 0. The negative test covers an index set from
    // outside, as the field is public.
    if (curLanguageIndex < 0 || curLanguageIndex >= static_cast<int>(languageList.size())) {
        curLanguageIndex = 0;
    }
    if (!changeNow) return;
    Localization* localization = Singleton<Localization>::Instance();
    if (!localization) return;
    const Language next = languageList[static_cast<size_t>(curLanguageIndex)];
    localization->UpdateSystemLanguage(next);
    localization->SetLanguage(next);
    // Comes after SetLanguage because with changeNow on the name is read from curLanguage, not
    // from the list.
    RefreshName();
    TriggerLanguageChangeEvent();
}

void ChangeLanguagePanel::RefreshName() {
    if (!languageNameText) return;
    if (changeNow) {
        const Localization* localization = Singleton<Localization>::Instance();
        const Language current = localization ? localization->curLanguage : Language::Unknown;
        languageNameText->SetText(Localization::GetLanguageShowName(current));
        return;
    }
    if (!CheckList()) return;
    if (curLanguageIndex < 0 || curLanguageIndex >= static_cast<int>(languageList.size())) {
        curLanguageIndex = 0;
    }
    languageNameText->SetText(
        Localization::GetLanguageShowName(languageList[static_cast<size_t>(curLanguageIndex)]));
}

bool ChangeLanguagePanel::CheckList() {
    if (!languageList.empty()) return true;
    if (!warnedEmpty_) {
        const std::string name = gameObject() ? gameObject()->name() : std::string("(detached)");
        LogError("ChangeLanguagePanel '" + name + "': the language list is empty");
        warnedEmpty_ = true;
    }
    return false;
}

}  // namespace zorbel
