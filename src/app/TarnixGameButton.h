#pragma once
// TarnixGameButton: one icon button for a fixed studio title, named in Chinese in every
// language; a press opens the title's store page for the channel. The button shows only
// when the title has a record; without its icon it stays, without a picture.
#include <optional>

#include "app/EGameType.h"
#include "app/TarnixGameData.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

namespace zorbel {

class TarnixGameButton : public engine::Component {
public:
    // ----- layout data
    EGameType gameType = EGameType::None;
    engine::Ref<engine::Image> gameIcon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Button> gameBtn;

    std::optional<TarnixGameData> tarnixGameData;

    void Init();
    void OnButtonPress();

protected:
    void Start() override;
};

}  // namespace zorbel
