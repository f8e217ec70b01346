#pragma once
// The device facilities the game reaches outside itself: links, clipboard, the system
// language, network reachability and short on-screen notices (toasts).
#include <string>
#include <string_view>

namespace zorbel {

enum class SystemLanguage {
    Unknown,
    ChineseSimplified,
    ChineseTraditional,
    English,
    Japanese,
    Korean,
    Other
};

const char* SystemLanguageName(SystemLanguage language);

// Maps a locale tag ("zh-CN", "zh_TW.UTF-8", "zh-Hant-HK", "en_GB") to the language.
// Chinese is traditional for the Hant script or the regions TW, HK and MO, else simplified.
SystemLanguage LanguageFromLocale(std::string_view tag);

// True when any network interface other than loopback is up and has an address (in a page:
// when the browser is online). Bound per build: NetworkInterfaces.cpp, web/BrowserOnline.cpp.
bool HasNetworkInterface();

class Device {
public:
    virtual ~Device() = default;
    // Opens the link in the browser (or the store app); false when that failed (logged).
    virtual bool OpenLink(std::string_view url) = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    virtual std::string Clipboard() const = 0;
    virtual SystemLanguage Language() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    // A short notice over everything; may be called from any thread.
    virtual void Toast(std::string_view text) = 0;
    // The player asked the system (or the browser) for less motion on screen.
    virtual bool PrefersReducedMotion() const { return false; }
    // Whether the program may end itself (a page in a browser cannot).
    virtual bool CanQuit() const { return true; }
};

}  // namespace zorbel
