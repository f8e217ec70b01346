/*
 * Looks the news texts up again at every opening, before the base class shows the screen, and
 * gives both buttons one shared listener body.
 */
#include "progression/NewsPanel.h"

#include "ui/Localization.h"
#include "ui/SoundManager.h"

namespace zorbel {

void NewsPanel::Show() {
    // Placeholders: there is no news service behind them.
    if (titleText) titleText->SetText(Localization::Text("news_title"));
    if (title2Text) title2Text->SetText(Localization::Text("news_heading"));
    if (contentText) contentText->SetText(Localization::Text("news_content"));
    if (textGo) textGo->SetText(Localization::Text("news_go"));
    BasePanelUI::Show();
}

void NewsPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    for (const engine::Ref<engine::Button>* button : {&btnClose, &btnGo}) {
        // The list holds pointers to the Refs, so one dereference gives the Ref itself; a button
        // the layout lacks is skipped.
        if (!*button) continue;
        (*button)->onClick.AddListener([this] {
            SoundManager::Play("Button");
            Hide();
        });
    }
}

}  // namespace zorbel
