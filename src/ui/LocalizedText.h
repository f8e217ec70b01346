#pragma once
// LocalizedText: gives the Text on its object the current language's text for `key`
// when the object first wakes, unless code has set a text before. Prefab builders use
// it for default labels, so that every copy made from a template shows the language of
// the moment it was made rather than the one the template was built in.
//
// After a language switch ("language_change", or found on enabling again) the label
// follows the new language, as long as it still shows the text this component gave it:
// a text that code has put there since stays.
#include <any>
#include <string>

#include "platform/engine/Component.h"
#include "ui/EventManager.h"
#include "ui/Localization.h"

namespace zorbel {

class LocalizedText : public engine::Component {
public:
    std::string key;

    // Sets the text from `key` now, whatever it was.
    void Refresh();
    void OnLanguageChange(const std::any& sender, const Event& e);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Refresh, unless code has replaced the text this component gave.
    void FollowLanguage();
    std::string given_;
    Language givenIn_ = Language::Unknown;
    bool gave_ = false;
};

}  // namespace zorbel
