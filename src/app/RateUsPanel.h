#pragma once
// RateUsPanel: invites the player to rate the game and sends them to its page: in the
// store app on the Chinese channels, otherwise through the bootstrap's store link.
#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class RateUsPanel : public BasePanelUI {
public:
    // Language key of the invitation ("留下你的宝贵意见" in Chinese).
    static constexpr std::string_view kContent = "rate_content";

    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Text> contentText;

    void Show() override;
    using BasePanelUI::Show;
    void BtnEvent() override;

    // What the rate button does.
    void OnRate();
};

}  // namespace zorbel
