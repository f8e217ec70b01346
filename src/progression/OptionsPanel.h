#pragma once
// OptionsPanel: the settings that make the game easier to read and to play, opened from the
// "More" button of the settings screen. How amounts are written (the game's letters,
// scientific or engineering, each button showing the same amount in its notation, with the
// legend of the letters a press away), reduced motion on or off, and the keys the game
// takes on a keyboard.
#include <any>
#include <vector>

#include "economy/AmountNotation.h"
#include "economy/BigAmount.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/BasePanelUI.h"
#include "ui/EventManager.h"

namespace zorbel {

class OptionsPanel : public BasePanelUI {
public:
    // The amount each notation button writes in its notation.
    static BigAmount SampleAmount() { return BigAmount(12.3456, 4); }

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> keysText;
    engine::Ref<engine::Button> btnClose;
    // One per notation, in the order of AmountNotation; the chosen one shows its select mark.
    engine::Ref<engine::Button> notationBtns[kAmountNotationCount];
    engine::Ref<engine::Text> notationTexts[kAmountNotationCount];
    engine::Ref<engine::GameObject> notationSelects[kAmountNotationCount];
    engine::Ref<engine::Button> motionBtn;
    engine::Ref<engine::Image> motionOpen;
    engine::Ref<engine::Image> motionClose;
    // The "?" beside the notations; the legend of the letters opens on it.
    engine::Ref<engine::Button> legendBtn;
    // Buttons elsewhere that open this screen (the settings screen's "More").
    std::vector<engine::Ref<engine::Button>> openBtns;

    using BasePanelUI::Show;
    void Show() override;
    void BtnEvent() override;

    void UpdateText();
    void UpdateNotation();
    void UpdateMotion();
    void OnNotation(AmountNotation notation);
    void OnMotion();
    void OnLanguageChange(const std::any& sender, const Event& e);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zorbel
