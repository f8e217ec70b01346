#pragma once
// One record of the studio's titles, for cross-promotion and store links.
#include <cstdint>
#include <string>

namespace zorbel {

enum class EGameType : int32_t;

struct TarnixGameData {
    EGameType gameType{};
    std::string name;       // Chinese
    std::string introduce;  // Chinese one-line pitch
    std::string nameEn;
    std::string introduceEn;
    std::string appleId;
    std::string androidUrl;          // Google Play page
    std::string android_TAP_URL;     // TapTap page
    std::string android_Sorvik_URL;  // the store app's web page
    std::string android_COOL_URL;    // CoolApk page
    std::string iconName;            // under "UI/Art/ICON/"
    std::string imagePath;           // always empty

    // The Chinese texts when the current language is a Chinese one, else the English.
    std::string GameName() const;
    std::string GameIntroduce() const;
    std::string GameName(bool chinese) const { return chinese ? name : nameEn; }
    std::string GameIntroduce(bool chinese) const { return chinese ? introduce : introduceEn; }
};

// Whether the game currently speaks Chinese (simplified or traditional).
bool IsChineseLanguage();

}  // namespace zorbel
