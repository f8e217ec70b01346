#pragma once
// PrivacyUI: the consent dialog. It shows the privacy terms with the title's name filled
// in, makes the phrases "《隐私政策》" and "《用户协议》" (in the player's language) open the
// privacy policy and the user agreement, and reports accept or refuse to whoever showed it
// (the ad facade's consent gate, which stores the answer). Accept hides the dialog after its
// callback; refuse leaves it on screen. Its texts follow "language_change".
#include <any>
#include <string>
#include <string_view>

#include "app/ConsentDialog.h"
#include "app/PrivacyHyperText.h"
#include "platform/engine/Button.h"
#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/BasePanelUI.h"
#include "ui/EventManager.h"

namespace zorbel {

class Main;

class PrivacyUI : public BasePanelUI, public ConsentDialog {
public:
    // Language keys of the clickable phrases ("《隐私政策》", "《用户协议》" in Chinese), of the
    // title and of the terms.
    static constexpr std::string_view privacyStr = "privacy_policyLink";
    static constexpr std::string_view userAgreementStr = "privacy_agreementLink";
    static constexpr std::string_view kTitleKey = "privacy_title";
    static constexpr std::string_view kTermsKey = "privacy_terms";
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
    engine::Ref<engine::Text> titleText;
    // The scrolled content holding the terms: it grows to the terms' height (never below
    // `termsMinHeight`), with `termsInset` above and below.
    engine::Ref<engine::RectTransform> termsContent;
    float termsMinHeight = 0;
    float termsInset = 0;

    BtnEventCallBack OKCallBack;
    BtnEventCallBack CancelCallBack;

    // Fills in the title's name, keeps the callbacks, sets the non-empty labels and shows.
    void ShowPrivacyUI(std::string ok, std::string cancel, BtnEventCallBack _okCallBack,
                       BtnEventCallBack _cancelCallBack) override;
    void BtnEvent() override;
    using BasePanelUI::Show;

    // Title, terms (with the name filled in and their phrases marked) and labels in the
    // current language.
    void UpdateText();
    void OnLanguageChange(const std::any& sender, const Event& e);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Main* FindMain() const;
    void FillGameName();
    void MarkPhrases();
    void FitTerms();
    void OpenPrivacyPolicy();
    void OpenUserAgreement();
};

}  // namespace zorbel
