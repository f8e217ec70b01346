#pragma once
// LanguageBtn: one button per language. A press saves and sets its language and
// announces "language_change"; every enabled LanguageBtn then refreshes its mark.
//
// Selection mark: for the current language selectImage is shown when selectHide is
// false and hidden when it is true; for the other languages the opposite. With the
// default (selectHide true) the image is an overlay on the languages not selected.
#include <any>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/EventManager.h"
#include "ui/Localization.h"

namespace zorbel {

class LanguageBtn : public engine::Component {
public:
    engine::Ref<engine::Button> languageBtn;
    engine::Ref<engine::Text> languageText;
    engine::Ref<engine::Image> selectImage;
    bool selectHide = true;
    Language curSystemLanguage = Language::Unknown;

    // The press: save, set and announce this button's language.
    void OnLanguageBtnClick();
    void RefreshSelect();
    void OnLanguageChange(const std::any& sender, const Event& e);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zorbel
