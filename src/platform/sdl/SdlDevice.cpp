/*
 * Carries out device requests through SDL and falls back to something harmless where the desktop
 * gives no answer. A link is remembered, then checked, and only then logged or handed to the
 * system. One mutex guards the remembered link and the stored clipboard text, the two members that
 * change after construction.
 */
#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include <cctype>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/Log.h"
#include "platform/sdl/Toasts.h"

namespace zorbel {

// Accepts a letter, then letters, digits, '+', '-' or '.' up to the first colon, and at least one
// character after it. "mailto:x" passes, as the colon is at 6 and 7 is below the size 8; "https:"
// fails, as 6 is not below 6.
bool IsOpenableLink(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        // The character functions are undefined for negative values, which a plain char may hold
        // for bytes above 0x7F.
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return false;
        scheme += static_cast<char>(std::tolower(u));
    }
    // The scheme was lowered above, so "FILE:" is refused as well.
    if (scheme == "file") return false;
    for (char c : url) {
        if (static_cast<unsigned char>(c) < 0x20) return false;  // no control characters
    }
    return colon + 1 < url.size();
}

bool SdlDevice::OpenLink(std::string_view url) {
    {
        // Stored before the check, so LastLink() also reports refused links. The lock ends with
        // this block and is not held while the system opens the link.
        std::lock_guard lock(mutex_);
        lastLink_ = std::string(url);
    }
    if (!IsOpenableLink(url)) {
        LogError("link not opened, it is not a web or store address: '" + std::string(url) + "'");
        return false;
    }
    if (headless_) {
        LogInfo("link (headless, not opened): " + std::string(url));
        return true;
    }
    // A string_view need not end in a null character, so a copy supplies the one SDL needs.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        LogError("link '" + std::string(url) + "' cannot be opened: " + SDL_GetError());
        return false;
    }
    return true;
}

void SdlDevice::SetClipboard(std::string_view text) {
    std::lock_guard lock(mutex_);
    // Kept even when the desktop refuses the text, so that Clipboard() has something to fall back
    // on.
    clipboard_ = std::string(text);
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(clipboard_.c_str()) != 0) {
        LogError(std::string("clipboard not reachable: ") + SDL_GetError());
    }
}

std::string SdlDevice::Clipboard() const {
    std::lock_guard lock(mutex_);
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        if (char* text = SDL_GetClipboardText()) {
            std::string copy(text);
            SDL_free(text);
            return copy;
        }
    }
    return clipboard_;
}

// SDL lists locales by preference and only the first is used: language "de" with country "AT"
// becomes "de_AT", and without a country just "de".
SystemLanguage SdlDevice::Language() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return SystemLanguage::Unknown;
    SystemLanguage result = SystemLanguage::Unknown;
    if (locales[0].language) {
        std::string tag = locales[0].language;
        if (locales[0].country) tag += std::string("_") + locales[0].country;
        result = LanguageFromLocale(tag);
    }
    // The list is one allocation, so this single call also frees its strings; the tag was copied
    // before.
    SDL_free(locales);
    return result;
}

bool SdlDevice::IsNetworkReachable() const {
    return HasNetworkInterface();
}

void SdlDevice::Toast(std::string_view text) {
    if (toasts_) toasts_->Show(std::string(text));
}

bool SdlDevice::PrefersReducedMotion() const {
#ifdef __EMSCRIPTEN__
    // Asked of the page's own thread: the game may run on a worker without matchMedia.
    return MAIN_THREAD_EM_ASM_INT({
               return typeof matchMedia === 'function' &&
                              matchMedia('(prefers-reduced-motion: reduce)').matches
                          ? 1
                          : 0;
           }) != 0;
#else
    return false;
#endif
}

bool SdlDevice::CanQuit() const {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

std::string SdlDevice::LastLink() const {
    std::lock_guard lock(mutex_);
    return lastLink_;
}

}  // namespace zorbel
