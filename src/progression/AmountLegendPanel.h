#pragma once
// The legend of the amount letters: what K, M, B, T and the letters after them (a … z,
// aa, ab …) stand for, each a thousand times the one before. Opened from the "?" on the
// coin counter and from the settings screen; any feature may open it with Show().
#include <any>
#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/BasePanelUI.h"
#include "ui/EventManager.h"

namespace zorbel {

class AmountLegendPanel : public BasePanelUI {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> introText;
    engine::Ref<engine::Text> rowsText;
    engine::Ref<engine::Button> btnClose;
    // Buttons elsewhere (the coin counter's "?", the settings link) that open this screen.
    std::vector<engine::Ref<engine::Button>> openBtns;

    using BasePanelUI::Show;
    // Writes the texts in the current language, then shows.
    void Show() override;
    void BtnEvent() override;

    void UpdateText();
    void OnLanguageChange(const std::any& sender, const Event& e);

    // The legend's lines: "1K = 1,000 (thousand)", "1M = 1,000K (million)", … "1a = 1,000T",
    // with "…" where letters are left out.
    static std::string LegendRows();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zorbel
