#pragma once
// The mission screen, laid out for the 750 x 1334 reference layout.
//
// Object names (stable; scripts and tests press by path):
//
//   MissionPanel                      the MissionPanel component, stretched
//     Root                            rootRect (hidden until shown)
//       Mask                          the dim over the screens behind
//       Bg                            the panel
//         Title                       titleText
//         CloseBtn                    btnClose
//         Mission1, Mission2, Mission3   missionItem1 ... (slots 1, 2, 3)
//           Icon
//           Text                      missionText
//           Bar                       the bar's well
//             Fill                    progressBar
//           Reward                    the diamond picture
//             Count                   diamondCountText
//           CollectBtn                collectBtn, collectImage
//             Text                    collectText
#include "platform/engine/GameObject.h"

namespace zorbel {

class MissionPanel;

// Makes the screen as the last child of `parent` (the root UI layer).
MissionPanel* BuildMissionPanel(engine::GameObject& parent);

}  // namespace zorbel
