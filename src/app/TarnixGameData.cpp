/*
 * Decides whether the game speaks Chinese and looks up a title's texts. The name and pitch are
 * fetched from their keys at each call, so a caller must ask again after a language change.
 */
#include "app/TarnixGameData.h"

#include "platform/Platform.h"
#include "platform/engine/World.h"
#include "ui/Localization.h"

namespace zorbel {

bool IsChineseLanguage() {
    // The scene's language switcher decides; without one, the device's language.
    if (const engine::World* w = engine::World::Current()) {
        // A switcher that is found settles the answer alone: set to English on a Chinese device,
        // it gives false.
        if (const Localization* loc = w->FindObjectOfType<Localization>(true)) {
            return loc->curLanguage == Language::Chinese ||
                   loc->curLanguage == Language::ChineseSimplified ||
                   loc->curLanguage == Language::ChineseTraditional;
        }
    }
    if (!Platform::HasDevice()) return true;
    const SystemLanguage l = Platform::Device().Language();
    return l == SystemLanguage::ChineseSimplified || l == SystemLanguage::ChineseTraditional;
}

std::string TarnixGameData::GameName() const {
    return Localization::Text(name);
}

std::string TarnixGameData::GameIntroduce() const {
    return Localization::Text(introduce);
}

}  // namespace zorbel
