#pragma once
// One side button of the main screen: it pops up offering a game tip, free coins or free
// diamonds, stays until pressed, opens its offer and hides itself.
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "progression/MainPanelButtonType.h"
#include "ui/LocalizedText.h"

namespace zorbel {

class MainPanelButton : public engine::Component {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> icon;
    // The short word under the icon ("Free coins"), in the player's language.
    engine::Ref<LocalizedText> label;
    // What it offers now.
    MainPanelButtonType buttonType = MainPanelButtonType::GameTip;
    // True while it is on screen.
    bool isShow = false;

    // Takes the offer's icon from the main screen, moves above its siblings and shows.
    void Show(MainPanelButtonType type);
    void Hide();
    // The press: opens the offer (eggs open nothing), then hides.
    void OnClick();
    // The language key of the word under the icon for `type`.
    static const char* LabelKey(MainPanelButtonType type);

protected:
    // Bound once, as soon as the button first wakes: it wakes when first shown, so a press
    // in the very frame it appears already counts.
    void Awake() override;
};

}  // namespace zorbel
