#pragma once
// The news screen. There is no news source: it holds fixed placeholder texts.
#include "platform/engine/Button.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class NewsPanel : public BasePanelUI {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> title2Text;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnGo;
    engine::Ref<engine::Text> textGo;

    using BasePanelUI::Show;
    // Writes the fixed texts, then shows.
    void Show() override;
    // Close and go both sound and hide the screen.
    void BtnEvent() override;
};

}  // namespace zorbel
