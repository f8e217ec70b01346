/*
 * Chooses the game's language and keeps its texts in curLanguageDic, the map that all lookups
 * read. Awake passes the saved or device language to SetLanguage, which switches the writing
 * system and then loads the matching file. SetLanguage does not save and UpdateSystemLanguage does
 * not load, so a lasting change needs both calls.
 */
#include "ui/Localization.h"

#include <charconv>

#include "platform/FloatChars.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "ui/LanguageFile.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {

struct LanguageNameEntry {
    Language language;
    std::string_view name;
};

// Both name lookups search this table, and the names are what the store holds. Renaming an entry
// would turn a choice saved under the old name into Unknown.
constexpr LanguageNameEntry kNames[] = {
    {Language::Unknown, "Unknown"},
    {Language::Chinese, "Chinese"},
    {Language::ChineseSimplified, "ChineseSimplified"},
    {Language::ChineseTraditional, "ChineseTraditional"},
    {Language::English, "English"},
    {Language::Japanese, "Japanese"},
    {Language::Korean, "Korean"},
};

// "Language/ChineseT" gives "ChineseT"; a path without a slash is returned whole. The result
// points into `path`, so it must not outlive that text.
std::string_view ResourceName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The device language as the game's enumeration.
Language DeviceLanguage() {
    if (!Platform::HasDevice()) return Language::Unknown;
    switch (Platform::Device().Language()) {
        case SystemLanguage::ChineseSimplified:
            return Language::ChineseSimplified;
        case SystemLanguage::ChineseTraditional:
            return Language::ChineseTraditional;
        case SystemLanguage::English:
            return Language::English;
        case SystemLanguage::Japanese:
            return Language::Japanese;
        case SystemLanguage::Korean:
            return Language::Korean;
        // Unlisted device languages become Unknown, for which Awake settles on English.
        default:
            return Language::Unknown;
    }
}

}  // namespace

std::string_view LanguageName(Language language) {
    for (const auto& entry : kNames) {
        if (entry.language == language) return entry.name;
    }
    return "Unknown";
}

// The match is exact, including case: "english" gives Unknown.
Language LanguageFromName(std::string_view name) {
    for (const auto& entry : kNames) {
        if (entry.name == name) return entry.language;
    }
    return Language::Unknown;
}

WritingSystem WritingSystemOf(Language language) {
    switch (language) {
        case Language::Chinese:
        case Language::ChineseSimplified:
            return WritingSystem::SimplifiedChinese;
        case Language::ChineseTraditional:
            return WritingSystem::TraditionalChinese;
        default:
            return WritingSystem::Default;
    }
}

// The last part of each path has to equal a name from GetLanguageFileName, or SetLanguage finds no
// file for that language.
Localization::Localization()
    : languages{"Language/Chinese", "Language/English", "Language/ChineseT"} {}

void Localization::Awake() {
    // A name that is no language was reported and cleared: the device's language holds.
    const std::string saved = StoredValues::ReadText(UConst::Key_SystemLanguage);
    if (saved.empty()) {
        // English also serves Japanese and Korean devices, since neither language has a file name
        // here.
        Language chosen = Language::English;
        const Language device = DeviceLanguage();
        // Simplified is folded into Chinese because GetLanguageFileName knows only Chinese;
        // ChineseSimplified would load no texts.
        if (device == Language::Chinese || device == Language::ChineseSimplified) {
            chosen = Language::Chinese;
        } else if (device == Language::ChineseTraditional) {
            chosen = Language::ChineseTraditional;
        }
        // Once this is stored, later starts take the saved branch and no longer ask the device.
        UpdateSystemLanguage(chosen);
        SetLanguage(chosen);
        return;
    }
    SetLanguage(LanguageFromName(saved));
}

std::string Localization::Text(std::string_view key) {
    Localization* loc = Instance();
    return loc ? loc->GetString(key) : std::string();
}

std::string Localization::GetString(std::string_view key) const {
    auto it = curLanguageDic.find(std::string(key));
    return it == curLanguageDic.end() ? std::string() : it->second;
}

std::string Localization::GetFormatString(std::string_view key,
                                          const std::vector<std::string>& args) const {
    auto it = curLanguageDic.find(std::string(key));
    // A missing key is itself used as the format, unlike in GetString, which returns empty text.
    // The view points into the map entry, so the map must stay unchanged until the formatting is
    // done.
    const std::string_view format = it == curLanguageDic.end() ? key : std::string_view(it->second);
    return FormatComposite(format, args);
}

std::string Localization::CountKey(std::string_view key, long long count) const {
    // With key "line", a count of 1 gives "line_one" if the table has it; 0, 2 or a missing
    // singular gives "line".
    std::string one = std::string(key) + "_one";
    if (count == 1 && curLanguageDic.count(one)) return one;
    return std::string(key);
}

void Localization::SetLanguage(Language language) {
    if (language == curLanguage) return;
    // Set before the file is looked for: the early returns below keep the new language here while
    // curLanguageDic still holds the earlier texts.
    curLanguage = language;
    // The font's face follows at once, whether or not the language has texts of its own.
    Platform::SetWritingSystem(WritingSystemOf(language));
    const std::string fileName = GetLanguageFileName(language);
    if (fileName.empty()) return;
    const std::string* path = nullptr;
    for (const std::string& candidate : languages) {
        // Whole names are compared, so "Chinese" does not pick "Language/ChineseT".
        if (ResourceName(candidate) == fileName) {
            path = &candidate;
            break;
        }
    }
    if (!path) return;
    engine::World* w = world() ? world() : engine::World::Current();
    if (!w) return;
    auto text = w->resources().LoadText(*path);
    if (!text) {
        LogError("language file '" + *path + "' is missing");
        return;
    }
    // Cleared only once the new text is in hand, so a missing file leaves the old table usable.
    // Without the clearing, keys absent from the new file would keep the previous language's text.
    curLanguageDic.clear();
    ParseLanguageFile(*text, curLanguageDic);
}

void Localization::UpdateSystemLanguage(Language language) {
    Platform::Store().SetString(UConst::Key_SystemLanguage, LanguageName(language));
}

// Each name is written in its own language, whatever the current one is; Unknown and
// ChineseSimplified get the dots.
std::string Localization::GetLanguageShowName(Language language) {
    switch (language) {
        case Language::Chinese:
            return "简体中文";
        case Language::English:
            return "English";
        case Language::ChineseTraditional:
            return "繁體中文";
        case Language::Japanese:
            return "日本語";
        case Language::Korean:
            return "한국어";
        default:
            return "......";
    }
}

std::string Localization::GetLanguageFileName(Language language) {
    switch (language) {
        case Language::Chinese:
            return "Chinese";
        case Language::English:
            return "English";
        case Language::ChineseTraditional:
            return "ChineseT";
        default:
            // Empty makes SetLanguage stop after switching the writing system, with the table left
            // alone.
            return "";
    }
}

std::string Localization::ToText(double v) {
    // Shortest form that reads back the same: 0.5 stays "0.5", 3.0 becomes "3".
    char buffer[32];
    auto [end, ec] = ToCharsShortest(buffer, buffer + sizeof buffer, v);
    if (ec != std::errc()) return "0";
    // The length comes from `end`, so the buffer needs no terminating zero.
    return std::string(buffer, end);
}

}  // namespace zorbel
