#pragma once
// The settings screen of the main scene: "SettingPanel", hidden until the main screen's
// settings button shows it. Its foot, "SettingPanel/Root/Bg/Foot", is an empty box at
// the bottom of the panel for the items other features place there.
#include "platform/engine/GameObject.h"

namespace zorbel {

class SettingPanel;

namespace SettingPanelLayout {
inline constexpr float kWidth = 640;
inline constexpr float kHeight = 1060;
// The foot's box, at the bottom of the panel.
inline constexpr float kFootWidth = 580;
inline constexpr float kFootHeight = 230;
}  // namespace SettingPanelLayout

SettingPanel* BuildSettingPanel(engine::GameObject& parent);

}  // namespace zorbel
