#pragma once
// The lucky wheel screen, laid out for the 750 x 1334 reference layout.
//
// Object names (stable; scripts and tests press by path):
//
//   LuckWheelPanel                    the LuckWheelPanel component, stretched over the screen
//     Root                            rootRect (hidden until shown)
//       Mask                          the dim behind the screen
//       Bg                            the cream panel
//         Title                       titleText
//         Pointer                     the pin over the top of the wheel
//         Wheel                       wheelTsf, turned by a spin
//           Seg0 ... Seg7             LuckWheelItem each, counter-clockwise from the top
//             Icon, Text              the prize's picture and amount
//           Hub                       the centre
//         SpinBtn                     btnSpin
//           Text                      btnText ("Spin", after the tutorial)
//           Video                     adImage, the video mark
//           Free                      freeText ("Free Spin", during the tutorial)
//         CloseBtn                    btnClose
#include "platform/engine/GameObject.h"

namespace zorbel {

class LuckWheelPanel;

// Makes the screen as the last child of `parent` (the root UI layer).
LuckWheelPanel* BuildLuckWheelPanel(engine::GameObject& parent);

}  // namespace zorbel
