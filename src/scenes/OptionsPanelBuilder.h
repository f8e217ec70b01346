#pragma once
// The options screen of the main scene, laid out for the 750 x 1334 reference layout, and
// the button of the settings screen that opens it.
//
// Object names (stable; scripts and tests press by path):
//
//   OptionsPanel                      the OptionsPanel component, stretched over the screen
//     Root                            rootRect (hidden until shown)
//       Mask                          the dim behind the screen
//       Bg                            the cream panel
//         Title                       titleText
//         NotationRow/Label           "Numbers"
//         NotationRow/LegendBtn       opens the legend of the letters
//         Notations/Letters           one button per notation (Scientific, Engineering)
//         MotionRow/MotionBtn         reduced motion on or off
//         MotionHint                  what it changes
//         KeysRow/Label, Keys         the keys the game takes
//         CloseBtn                    btnClose
//
//   SettingPanel/Root/Bg/OptionsBtn   "More" at the settings screen's upper left
#include "platform/engine/GameObject.h"

namespace zorbel {

class OptionsPanel;

// Makes the screen as the last child of `parent` (the root UI layer). Its "?" (legendBtn)
// is for the legend of the letters to take among the buttons that open it.
OptionsPanel* BuildOptionsPanel(engine::GameObject& parent);
// A button in the settings panel `settingsBg` (its cream background) that opens `options`.
void AddSettingsOptionsButton(OptionsPanel& options, engine::GameObject& settingsBg);

}  // namespace zorbel
