#include "ui/LocalizedText.h"

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "ui/Localization.h"
#include "ui/Singleton.h"

namespace zorbel {

void LocalizedText::Awake() {
    auto* text = GetComponent<engine::Text>();
    if (text && text->text().empty()) Refresh();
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
    text->SetText(std::move(value));
}

}  // namespace zorbel
