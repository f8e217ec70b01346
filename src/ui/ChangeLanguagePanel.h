#pragma once
// ChangeLanguagePanel: one button that steps through a list of languages. With
// changeNow on, each press saves and sets the next language and raises
// languageChangeEvent; with it off a press only moves the index. It does not announce
// "language_change" on the event bus.
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/Localization.h"
#include "ui/VoidEvent.h"

namespace zorbel {

class ChangeLanguagePanel : public engine::Component {
public:
    engine::Ref<engine::Button> languageBtn;
    engine::Ref<engine::Text> languageNameText;
    std::vector<Language> languageList;
    int curLanguageIndex = 0;
    bool changeNow = false;
    VoidEvent languageChangeEvent;

    // The press: the next language of the list (wrapping), applied with changeNow.
    void OnLanguageBtnClick();
    void RefreshName();
    void TriggerLanguageChangeEvent() { languageChangeEvent.Invoke(); }

protected:
    void Start() override;

private:
    bool CheckList();
    bool warnedEmpty_ = false;
};

}  // namespace zorbel
