/*
 * Carries out sharing and store page requests through the platform's current Device, using the
 * channel and link template that FromConfig takes from the configuration. When something an action
 * needs is absent, it logs an error and returns without touching the device.
 */
#include "platform/DesktopCompanion.h"

#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace zorbel {

DesktopCompanion DesktopCompanion::FromConfig(const Config& config) {
    return DesktopCompanion(config.GetString("channel"), config.GetString("links.sorvikGamePage"));
}

void DesktopCompanion::Share(std::string_view text) {
    if (!Platform::HasDevice()) {
        LogError("share: no device to put the text on the clipboard");
        return;
    }
    Platform::Device().SetClipboard(text);
    Platform::Device().Toast(kSharedNotice);
}

void DesktopCompanion::OpenOnSorvik(std::string_view gameId) {
    if (storePageLink_.empty()) {
        LogError("store app page not opened: links.sorvikGamePage is not configured");
        return;
    }
    if (!Platform::HasDevice()) {
        LogError("store app page not opened: no device");
        return;
    }
    std::string link = storePageLink_;
    // Only the first "{0}" is replaced: "g/{0}/info" with id 42 becomes "g/42/info". A template
    // without it gets the id appended, so "g/" becomes "g/42".
    if (const size_t at = link.find("{0}"); at != std::string::npos) {
        link.replace(at, 3, gameId);
    } else {
        link += gameId;
    }
    Platform::Device().OpenLink(link);
}

}  // namespace zorbel
