/*
 * Sends the player to the game's page when the rate button is clicked, choosing the way there by
 * the bootstrap's channel at that moment.
 */
#include "app/RateUsPanel.h"

#include "app/Main.h"
#include "app/SorvikStoreApp.h"
#include "platform/Log.h"
#include "platform/engine/World.h"
#include "ui/Localization.h"

namespace zorbel {

void RateUsPanel::Show() {
    // The text is read at every show, so it is in the current language even if that changed while
    // the panel was hidden.
    if (contentText) contentText->SetText(Localization::Text(kContent));
    BasePanelUI::Show();
}

void RateUsPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (!rateButton) return;
    engine::Ref<RateUsPanel> self(this);
    rateButton->onClick.AddListener([self] {
        if (RateUsPanel* p = self.Get()) p->OnRate();
    });
}

void RateUsPanel::OnRate() {
    Main* main = world() ? world()->FindObjectOfType<Main>(true) : nullptr;
    if (!main) {
        LogError("RateUsPanel: no bootstrap in the scene; the game's page is not opened");
        return;
    }
    const EChannelType channel = main->channelType;
    // Any channel but these two, None included, takes the store app's way.
    if (channel != EChannelType::AppleStore && channel != EChannelType::GooglePlay) {
        SorvikStoreApp::OpenOnSorvikApp(SorvikStoreApp::GetSorvikGameId(main->gameType),
                                        main->links.sorvikGamePage);
    } else {
        main->OpenGameOnMarket(main->GetCurTarnixGameData(), false);
    }
}

}  // namespace zorbel
