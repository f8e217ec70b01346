#include "app/TarnixGameData.h"

#include "platform/Platform.h"

namespace zorbel {

bool IsChineseLanguage() {
    // Until the language switcher is in, the device's language is the current one.
    if (!Platform::HasDevice()) return true;
    const SystemLanguage l = Platform::Device().Language();
    return l == SystemLanguage::ChineseSimplified || l == SystemLanguage::ChineseTraditional;
}

std::string TarnixGameData::GameName() const {
    return GameName(IsChineseLanguage());
}

std::string TarnixGameData::GameIntroduce() const {
    return GameIntroduce(IsChineseLanguage());
}

}  // namespace zorbel
