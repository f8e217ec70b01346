#pragma once
// PrivacyUI: the consent dialog. It shows the privacy terms with the title's name filled
// in, makes the phrases "《隐私政策》" and "《用户协议》" open the privacy policy and the user
// agreement, and reports accept or refuse to whoever showed it (the ad facade's consent
// gate, which stores the answer). Accept hides the dialog after its callback; refuse
// leaves it on screen.
#include <string>
#include <string_view>

#include "app/ConsentDialog.h"
#include "app/PrivacyHyperText.h"
#include "platform/engine/Button.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class Main;

class PrivacyUI : public BasePanelUI, public ConsentDialog {
public:
    static constexpr std::string_view privacyStr = "《隐私政策》";
    static constexpr std::string_view userAgreementStr = "《用户协议》";
    // Where the terms name the game.
    static constexpr std::string_view kGameNamePlaceholder = "GameName";

    // ----- layout data
    engine::Ref<PrivacyHyperText> hyperText;
    engine::Color hyperColor = engine::Color::FromHex(0x2F7FD0);
    // The terms shown (the same element as hyperText in this game's layout).
    engine::Ref<engine::Text> privacyText;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Text> okText;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Text> cancelText;

    BtnEventCallBack OKCallBack;
    BtnEventCallBack CancelCallBack;

    // Fills in the title's name, keeps the callbacks, sets the non-empty labels and shows.
    void ShowPrivacyUI(std::string ok, std::string cancel, BtnEventCallBack _okCallBack,
                       BtnEventCallBack _cancelCallBack) override;
    void BtnEvent() override;
    using BasePanelUI::Show;

private:
    Main* FindMain() const;
    void FillGameName();
    void OpenPrivacyPolicy();
    void OpenUserAgreement();
};

}  // namespace zorbel
