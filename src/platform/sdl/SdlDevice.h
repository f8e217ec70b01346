#pragma once
// The device facilities on the desktop, through SDL: links open in the browser, the
// clipboard is the desktop's, the language comes from the user's locale.
#include <mutex>
#include <string>

#include "platform/Device.h"

namespace zorbel {

class Toasts;

// Whether a link may be handed to the desktop: it needs a scheme ("https:", "mailto:",
// "market:") and must not name a local file.
bool IsOpenableLink(std::string_view url);

class SdlDevice final : public Device {
public:
    // Headless devices log links instead of opening them, so runs without a person never
    // start a browser.
    SdlDevice(Toasts* toasts, bool headless) : toasts_(toasts), headless_(headless) {}

    bool OpenLink(std::string_view url) override;
    void SetClipboard(std::string_view text) override;
    std::string Clipboard() const override;
    SystemLanguage Language() const override;
    bool IsNetworkReachable() const override;
    void Toast(std::string_view text) override;
    // The page's prefers-reduced-motion; the desktop has no such setting to read.
    bool PrefersReducedMotion() const override;
    bool CanQuit() const override;

    // The last link asked for (scripts check it).
    std::string LastLink() const;

private:
    Toasts* toasts_;
    bool headless_;
    mutable std::mutex mutex_;
    std::string lastLink_;
    std::string clipboard_;  // used when the desktop's clipboard is not reachable
};

}  // namespace zorbel
