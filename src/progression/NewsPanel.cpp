#include "progression/NewsPanel.h"

#include "ui/SoundManager.h"

namespace zorbel {

void NewsPanel::Show() {
    // Fixed on purpose, not language texts: there is no news service behind them.
    if (titleText) titleText->SetText("新闻");
    if (title2Text) title2Text->SetText("新闻大标题");
    if (contentText) contentText->SetText("新闻内容");
    if (textGo) textGo->SetText("我知道了");
    BasePanelUI::Show();
}

void NewsPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    for (const engine::Ref<engine::Button>* button : {&btnClose, &btnGo}) {
        if (!*button) continue;
        (*button)->onClick.AddListener([this] {
            SoundManager::Play("Button");
            Hide();
        });
    }
}

}  // namespace zorbel
