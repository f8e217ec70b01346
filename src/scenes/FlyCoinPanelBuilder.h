#pragma once
// The layer of coin and diamond bursts, laid out for the 750 x 1334 reference layout.
//
// Object names:
//
//   FlyCoinPanel                      the FlyCoinPanel component, stretched, catches no presses
//     FlyTemplate                     flyTemplate, the FlyCoin of one burst (hidden)
//       Icon0 ... Icon9               iconList: the icons at their scatter places
//     FlyCoin                         a running burst (a copy of the template), destroyed
//                                     when it has reached its counter
#include "platform/engine/GameObject.h"

namespace zorbel {

class FlyCoinPanel;

namespace FlyCoinLayout {
inline constexpr int IconCount = 10;
inline constexpr float IconSize = 54;
}  // namespace FlyCoinLayout

// Makes the layer as the last child of `parent` (the root UI layer).
FlyCoinPanel* BuildFlyCoinPanel(engine::GameObject& parent);

}  // namespace zorbel
