/*
 * Stands in for the platform device in tests: the overrides answer from public fields that a test
 * sets beforehand, and write what the game sends into public fields the test reads afterwards.
 */
#pragma once
// A device that records links, clipboard and toasts, with a settable language.
#include <string>
#include <vector>

#include "platform/Device.h"

namespace zorbel::testing {

class FakeDevice final : public Device {
public:
    bool OpenLink(std::string_view url) override {
        // Recorded before the result is returned, so a refused open still shows up in links.
        links.emplace_back(url);
        return openLinkResult;
    }
    // Each call replaces the last text, unlike links and toasts, which accumulate in call order.
    void SetClipboard(std::string_view text) override { clipboard = std::string(text); }
    std::string Clipboard() const override { return clipboard; }
    SystemLanguage Language() const override { return language; }
    bool IsNetworkReachable() const override { return reachable; }
    void Toast(std::string_view text) override { toasts.emplace_back(text); }
    bool PrefersReducedMotion() const override { return reducedMotion; }

    SystemLanguage language = SystemLanguage::English;
    bool reachable = true;
    bool openLinkResult = true;
    bool reducedMotion = false;
    std::string clipboard;
    std::vector<std::string> links;
    std::vector<std::string> toasts;
};

}  // namespace zorbel::testing
