#pragma once
// The research screen, laid out for the 750 x 1334 reference layout.
//
// Object names (stable; scripts and tests press by path):
//
//   SciencePanel                      the SciencePanel component, stretched
//     Root                            rootRect (hidden until shown)
//       Mask                          the dim over the screens behind
//       Bg                            the panel
//         Title                       titleText
//         CloseBtn                    btnClose
//         Chicken, Duck, Goose        iconChicken ... (the shown farm's, normal tab only)
//         NormalTab, DiamondTab       normalTab, diamondTab
//           Select                    normalSelect, diamondSelect (the highlight)
//           Name                      normalTabName, diamondTabName
//         Tip                         normalScienceTip
//         Well                        bgImage, tinted like the selected tab's highlight
//         List/Viewport/Content       gridTsf
//           ItemTemplate              itemTemplate (hidden)
//           Item0 ... Item4           the rows, made on demand:
//             Icon, Level             icon, levelText
//             Name, Des               nameText, desText
//             Bar                     the bar's well
//               Fill                  progressBar (horizontal fill)
//               Add                   addText, the bonus written on the bar
//             StudyBtn                studyBtn, btnBg
//               Text                  studyText
//               Coin                  coinImage, with Count = coinCount
//               Diamond               diamondImage, with Count = diamondCount
//             MaxLevel                maxLevelMask
//               Text
#include "platform/engine/GameObject.h"

namespace zorbel {

class SciencePanel;

namespace SciencePanelLayout {
// Highlight of the selected tab (and the list's tint under it).
inline constexpr engine::Color NormalTint = engine::Color::FromHex(0xFFE49A);
inline constexpr engine::Color DiamondTint = engine::Color::FromHex(0xC4E2FF);
}  // namespace SciencePanelLayout

// Makes the screen as the last child of `parent` (the root UI layer).
SciencePanel* BuildSciencePanel(engine::GameObject& parent);

}  // namespace zorbel
