#pragma once
// The companion on the desktop: the channel is the configured one, sharing puts the text
// on the clipboard with a short notice, and the store app's pages open in the browser.
#include <string>

#include "platform/AndroidCompanion.h"

namespace zorbel {

class Config;

class DesktopCompanion final : public AndroidCompanion {
public:
    static constexpr std::string_view kSharedNotice = "已复制到剪贴板";

    // `storePageLink` is the web link of a game's page in the store app, with "{0}" where
    // the game id goes.
    DesktopCompanion(std::string channel, std::string storePageLink)
        : channel_(std::move(channel)), storePageLink_(std::move(storePageLink)) {}
    // "channel" and "links.sorvikGamePage" of the build configuration.
    static DesktopCompanion FromConfig(const Config& config);

    std::string GetChannel() override { return channel_; }
    bool IsAndroidSide() const override { return false; }
    void Share(std::string_view text) override;
    void OpenOnSorvik(std::string_view gameId) override;

private:
    std::string channel_;
    std::string storePageLink_;
};

}  // namespace zorbel
