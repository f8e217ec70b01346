/*
 * Fills a label from its key and fills it again after a language switch, unless other code has
 * changed the text. Refresh records the text and language it gave; FollowLanguage compares the
 * shown text with that record, and OnEnable compares the language to catch switches missed while
 * unregistered.
 */
#include "ui/LocalizedText.h"

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "ui/Singleton.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {
EventHandler Handler(LocalizedText* label) {
    return EventHandler::Of<&LocalizedText::OnLanguageChange>(label);
}

Language CurrentLanguage() {
    const Localization* localization = Singleton<Localization>::Instance();
    return localization ? localization->curLanguage : Language::Unknown;
}
}  // namespace

void LocalizedText::Awake() {
    auto* text = GetComponent<engine::Text>();
    // A label that already has text is left alone, and gave_ stays false, so it ignores language
    // switches until Refresh is called.
    if (text && text->text().empty()) Refresh();
}

void LocalizedText::OnEnable() {
    EventManager::Instance().Register(UConst::Event_LanguageChanage, Handler(this));
    // A switch made while this label was hidden.
    if (gave_ && givenIn_ != CurrentLanguage()) FollowLanguage();
}

void LocalizedText::OnDisable() {
    EventManager::Instance().UnRegister(UConst::Event_LanguageChanage, Handler(this));
}

void LocalizedText::OnLanguageChange(const std::any& /*sender*/, const Event& /*e*/) {
    FollowLanguage();
}

void LocalizedText::FollowLanguage() {
    auto* text = GetComponent<engine::Text>();
    if (!text || !gave_ || text->text() != given_) return;
    Refresh();
}

void LocalizedText::Refresh() {
    auto* text = GetComponent<engine::Text>();
    if (!text) {
        LogError("LocalizedText on '" + gameObject()->name() + "' has no text to fill");
        return;
    }
    const Localization* localization = Singleton<Localization>::Instance();
    std::string value = localization ? localization->GetString(key) : std::string();
    if (value.empty())
        LogError("LocalizedText on '" + gameObject()->name() + "': no text for key '" + key + "'");
    // An empty value is set and recorded too, so the label can still fill when a later language
    // has the key. SetText must precede the move, which empties `value`.
    text->SetText(value);
    given_ = std::move(value);
    givenIn_ = CurrentLanguage();
    gave_ = true;
}

}  // namespace zorbel
