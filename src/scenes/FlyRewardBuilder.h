#pragma once
// The flying reward bubble with its waypoints, and the offer screen it opens, laid out
// for the 750 x 1334 reference layout.
//
// Object names (stable; scripts and tests use them):
//
//   FlyRewardBtn                      the FlyRewardBtn component; a layer over the screen
//     PathA/P0..P3, PathB/P0..P3      waypoint markers (posList1, posList2)
//     Bubble                          flyBtnTsf, the button (hidden until launched)
//       AutoCollect, Speed3, FreeCoin the reward icons
//   FlyRewardPanel                    the FlyRewardPanel component
//     Root/Bg                         rootRect's cream panel
//       Title, Desc, Time             titleText, descText, timeText
//       AutoCollect, Speed3, FreeCoin the reward pictures
//       AdBtn/Text                    the video button and its label
//       CloseBtn                      btnClose
#include "platform/engine/GameObject.h"

namespace zorbel {

class FlyRewardBtn;
class FlyRewardPanel;

// Each makes its object as the last child of `parent` (the root UI layer).
FlyRewardBtn* BuildFlyRewardBtn(engine::GameObject& parent);
FlyRewardPanel* BuildFlyRewardPanel(engine::GameObject& parent);

}  // namespace zorbel
