#pragma once
// One record of the studio's titles, for cross-promotion and store links.
#include <cstdint>
#include <string>

namespace zorbel {

enum class EGameType : int32_t;

struct TarnixGameData {
    EGameType gameType{};
    // Language keys of the title's name and one-line pitch ("game_PawPals", …).
    std::string name;
    std::string introduce;
    std::string appleId;
    std::string androidUrl;          // Google Play page
    std::string android_TAP_URL;     // TapTap page
    std::string android_Sorvik_URL;  // the store app's web page
    std::string android_COOL_URL;    // CoolApk page
    std::string iconName;            // under "UI/Art/ICON/"
    std::string imagePath;           // always empty

    // The name and pitch in the player's language.
    std::string GameName() const;
    std::string GameIntroduce() const;
};

// Whether the game currently speaks Chinese (simplified or traditional).
bool IsChineseLanguage();

}  // namespace zorbel
