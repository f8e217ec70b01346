/*
 * Turns locale tags into the game's language values, and those values into fixed names. The tag is
 * cut into lower-case parts; the first decides the language, and later parts matter only for
 * Chinese.
 */
#include "platform/Device.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace zorbel {

const char* SystemLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown:
            return "Unknown";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Other:
            return "Other";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

// "zh_TW.UTF-8" is cut to "zh_TW" and becomes "zh" and "tw". With neither '.' nor '@', both finds
// give npos and the whole tag stays.
SystemLanguage LanguageFromLocale(std::string_view tag) {
    // Drop the encoding and modifier ("zh_CN.UTF-8@pinyin"), then split on '-' and '_'.
    tag = tag.substr(0, std::min(tag.find('.'), tag.find('@')));
    std::vector<std::string> parts;
    std::string part;
    for (char c : tag) {
        if (c == '-' || c == '_') {
            parts.push_back(part);
            part.clear();
        } else {
            // std::tolower is undefined for negative values, which a plain char may hold.
            part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // Adds the part after the last separator; even an empty tag gives one part, so parts[0]
    // exists.
    parts.push_back(part);
    const std::string& language = parts[0];
    if (language.empty() || language == "c" || language == "posix") return SystemLanguage::Unknown;
    if (language == "zh") {
        // Checks every later part, since a script may stand before the region, as in "zh-Hant-HK".
        for (size_t i = 1; i < parts.size(); ++i) {
            const std::string& p = parts[i];
            if (p == "hant" || p == "tw" || p == "hk" || p == "mo") {
                return SystemLanguage::ChineseTraditional;
            }
        }
        return SystemLanguage::ChineseSimplified;
    }
    if (language == "en") return SystemLanguage::English;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "ko") return SystemLanguage::Korean;
    return SystemLanguage::Other;
}

}  // namespace zorbel
