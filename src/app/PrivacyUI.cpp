/*
 * Fills, marks and wires the consent dialog. ShowPrivacyUI and a language change both go through
 * UpdateText, which sets the terms, puts in the game's name, fits the scrolled content and marks
 * the clickable phrases last, so each step works on the finished result of the one before. Button
 * and phrase callbacks hold a Ref to the panel and ask it again at the click, because the panel
 * may be gone by then. The bootstrap is likewise looked up at each use and not kept.
 */
#include "app/PrivacyUI.h"

#include <algorithm>

#include "app/EGameType.h"
#include "app/Main.h"
#include "platform/Log.h"
#include "platform/engine/World.h"
#include "ui/Localization.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again: in "Hi GameName" with "GameName 2" the match is at 3 and the next search starts
// at 13, the end. `from` must not be empty, or the loop would keep finding a match.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

Main* PrivacyUI::FindMain() const {
    const engine::World* w = world();
    return w ? w->FindObjectOfType<Main>(true) : nullptr;
}

void PrivacyUI::BtnEvent() {
    BasePanelUI::BtnEvent();
    engine::Ref<PrivacyUI> self(this);
    if (!hyperText) {
        LogError("PrivacyUI: no hyperText; the privacy policy and user agreement cannot be opened");
    }
    if (okButton) {
        okButton->onClick.AddListener([self] {
            PrivacyUI* p = self.Get();
            if (!p) return;
            // A copy: the callback may show the dialog again with new callbacks.
            if (BtnEventCallBack callback = p->OKCallBack) callback();
            // The Ref is asked a second time because the callback may have destroyed the panel.
            // Without a callback the dialog still hides.
            if (PrivacyUI* still = self.Get()) still->Hide();
        });
    }
    if (cancelButton) {
        cancelButton->onClick.AddListener([self] {
            PrivacyUI* p = self.Get();
            if (!p) return;
            if (BtnEventCallBack callback = p->CancelCallBack) callback();
        });
    }
}

// A disabled panel hears no language change; ShowPrivacyUI makes up for that by refreshing the
// texts before it shows the dialog.
void PrivacyUI::OnEnable() {
    EventManager::Instance().Register(UConst::Event_LanguageChanage,
                                      EventHandler::Of<&PrivacyUI::OnLanguageChange>(this));
}

void PrivacyUI::OnDisable() {
    // Event, method and object must stay the same as in OnEnable, since they are all that ties the
    // two calls together.
    EventManager::Instance().UnRegister(UConst::Event_LanguageChanage,
                                        EventHandler::Of<&PrivacyUI::OnLanguageChange>(this));
}

// Labels passed to ShowPrivacyUI are not kept, so after a language change both buttons carry the
// standard agree and refuse texts.
void PrivacyUI::OnLanguageChange(const std::any& /*sender*/, const Event& /*e*/) {
    UpdateText();
    if (okText) okText->SetText(Localization::Text(kAgreeKey));
    if (cancelText) cancelText->SetText(Localization::Text(kRefuseKey));
}

void PrivacyUI::UpdateText() {
    if (titleText) titleText->SetText(Localization::Text(kTitleKey));
    if (privacyText) {
        // Setting the raw terms brings the placeholder back, which lets FillGameName put in the
        // name for the new language. The height is measured after that, as a longer name can wrap
        // onto another line.
        privacyText->SetText(Localization::Text(kTermsKey));
        FillGameName();
        FitTerms();
    }
    MarkPhrases();
}

void PrivacyUI::MarkPhrases() {
    if (!hyperText) return;
    // The old phrases go first; otherwise every text update would register both again, next to
    // those of the previous language.
    hyperText->RemoveListeners();
    engine::Ref<PrivacyUI> self(this);
    hyperText->OnClick(Localization::Text(privacyStr), hyperColor, [self](const std::string&) {
        if (PrivacyUI* p = self.Get()) p->OpenPrivacyPolicy();
    });
    hyperText->OnClick(Localization::Text(userAgreementStr), hyperColor,
                       [self](const std::string&) {
                           if (PrivacyUI* p = self.Get()) p->OpenUserAgreement();
                       });
}

void PrivacyUI::FitTerms() {
    engine::RectTransform* content = termsContent.Get();
    if (!content || !privacyText || !privacyText->rectTransform()) return;
    const float width = privacyText->rectTransform()->rect().width;
    // The text is measured at its present width. With a preferred height of 500 and an inset of 20
    // the content becomes 540 high, or 600 if that is the minimum.
    const float height = privacyText->PreferredSize(width).y + 2 * termsInset;
    content->sizeDelta.y = std::max(height, termsMinHeight);
}

void PrivacyUI::ShowPrivacyUI(std::string ok, std::string cancel, BtnEventCallBack _okCallBack,
                              BtnEventCallBack _cancelCallBack) {
    UpdateText();
    OKCallBack = std::move(_okCallBack);
    CancelCallBack = std::move(_cancelCallBack);
    // An empty label leaves the button's present text in place.
    if (!ok.empty() && okText) okText->SetText(std::move(ok));
    if (!cancel.empty() && cancelText) cancelText->SetText(std::move(cancel));
    Show();
}

void PrivacyUI::FillGameName() {
    if (!privacyText) return;
    Main* main = FindMain();
    if (!main) {
        LogError("PrivacyUI: no bootstrap in the scene; the terms keep their placeholder");
        return;
    }
    std::string name;
    if (const auto record = main->GetCurTarnixGameData()) {
        name = record->GameName();
    } else {
        // This game has no record of its own in the studio table: its own name stands in,
        // so that the player never reads the bare placeholder.
        name = Localization::Text(TitleNameKey(main->gameType));
    }
    if (name.empty()) return;
    const std::string& current = privacyText->text();
    // Terms without the placeholder are not set again, which spares a needless rebuild of the
    // text.
    if (current.find(kGameNamePlaceholder) == std::string::npos) return;
    privacyText->SetText(ReplaceAll(current, kGameNamePlaceholder, name));
}

void PrivacyUI::OpenPrivacyPolicy() {
    // The Chinese policy on every channel: the dialog is the Chinese stores' consent.
    if (Main* main = FindMain()) {
        Main::Open(main->links.privacyUrl);
    } else {
        LogError("PrivacyUI: no bootstrap in the scene; the privacy policy is not opened");
    }
}

void PrivacyUI::OpenUserAgreement() {
    if (Main* main = FindMain()) {
        main->OpenUserAgreement();
    } else {
        LogError("PrivacyUI: no bootstrap in the scene; the user agreement is not opened");
    }
}

}  // namespace zorbel
