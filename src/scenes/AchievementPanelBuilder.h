#pragma once
// The achievement screen, laid out for the 750 x 1334 reference layout.
//
// Object names (stable; scripts and tests press by path):
//
//   AchievementPanel                  the AchievementPanel component, stretched
//     Root                            rootRect (hidden until shown)
//       Mask                          the dim over the screens behind
//       Bg                            the panel
//         Title                       titleText
//         CloseBtn                    btnClose
//         List                        gridTsf, one column
//           ItemTemplate              itemTemplate (hidden)
//           Item0 ... Item3           the rows, made on demand:
//             Icon
//             Text                    achievementText
//             Reward                  rewardText
//             GetBtn                  getBtn, getBtnBg
//               Text                  getText
//             Got                     getMask, the "claimed" stamp
//             Bar                     the bar's well
//               Fill                  progressBar
//               Count                 progressText "curCount/targetCount"
#include "platform/engine/GameObject.h"

namespace zorbel {

class AchievementPanel;

// Makes the screen as the last child of `parent` (the root UI layer).
AchievementPanel* BuildAchievementPanel(engine::GameObject& parent);

}  // namespace zorbel
