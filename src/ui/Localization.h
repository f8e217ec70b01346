#pragma once
// Localization: every player-visible text is looked up by key in the table loaded from
// the chosen language's file. The language comes from the saved choice ("systemLanguage"),
// else from the device language at the first start.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/WritingSystem.h"
#include "ui/Singleton.h"

namespace zorbel {

// The device-language enumeration as the game uses it; saved as the member name.
enum class Language {
    Unknown,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    Japanese,
    Korean
};

// Member name ("Chinese", "ChineseTraditional", ...) and back; Unknown for other text.
std::string_view LanguageName(Language language);
Language LanguageFromName(std::string_view name);
// The script its texts are drawn in: simplified for Chinese, traditional for traditional
// Chinese, the default face for the others.
WritingSystem WritingSystemOf(Language language);

class Localization : public Singleton<Localization> {
public:
    Localization();

    // The text of `key` from the scene's Localization; empty when there is none.
    static std::string Text(std::string_view key);
    // The formatted text of `key` from the scene's Localization.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        Localization* loc = Instance();
        return loc ? loc->GetFormatString(key, args...) : std::string(key);
    }

    // The formatted text of `key` for `count` things: the language's singular, `key` + "_one",
    // when `count` is 1 and the language has one (English: "Own 1 line"), else `key`.
    template <class... Args>
    static std::string FormatCount(std::string_view key, long long count, const Args&... args) {
        Localization* loc = Instance();
        if (!loc) return std::string(key);
        return loc->GetFormatString(loc->CountKey(key, count), args...);
    }
    std::string CountKey(std::string_view key, long long count) const;

    // The language files, as text resource paths ("Language/Chinese"); a file is found
    // by its resource name, the last part of the path. Set by the scene builder.
    std::vector<std::string> languages;

    Language curLanguage = Language::Unknown;
    std::map<std::string, std::string> curLanguageDic;

    // The value for `key`, or the empty text.
    std::string GetString(std::string_view key) const;
    // The value for `key` (or `key` itself) with "{0}"-style places filled.
    std::string GetFormatString(std::string_view key, const std::vector<std::string>& args) const;
    template <class... Args>
    std::string GetFormatString(std::string_view key, const Args&... args) const {
        return GetFormatString(key, std::vector<std::string>{ToText(args)...});
    }

    void SetLanguage(Language language);
    void UpdateSystemLanguage(Language language);
    static std::string GetLanguageShowName(Language language);

    // The file name of a language's texts; empty when the game has none.
    static std::string GetLanguageFileName(Language language);

    // Texts of the composite-format arguments (numbers as the game shows them).
    static std::string ToText(const std::string& s) { return s; }
    static std::string ToText(std::string_view s) { return std::string(s); }
    static std::string ToText(const char* s) { return s; }
    static std::string ToText(int v) { return std::to_string(v); }
    static std::string ToText(long v) { return std::to_string(v); }
    static std::string ToText(long long v) { return std::to_string(v); }
    static std::string ToText(double v);
    static std::string ToText(float v) { return ToText(static_cast<double>(v)); }

protected:
    // The language is chosen when the component is created.
    void Awake() override;
};

}  // namespace zorbel
