#pragma once
// A game tip on screen: a picture, a sentence recommending one feature and a go button
// that opens that feature (research on the right tab, achievements of the farm on
// screen, missions, the shop or the wheel). The tip for upgrading lines only closes.
#include <optional>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "progression/GameTipData.h"
#include "progression/MainPanelInterfaces.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class GameTipPanel : public BasePanelUI, public IGameTipPanel {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnGo;
    engine::Ref<engine::Text> textGo;
    std::optional<GameTipData> gameTipData;

    using BasePanelUI::Show;
    void Show(const GameTipData& gtd);
    // The tip manager's next tip (the main screen's tip button).
    void ShowNextGameTip() override;
    void BtnEvent() override;

private:
    void OpenFeature(GameTipType type);
};

}  // namespace zorbel
