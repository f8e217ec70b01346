#pragma once
// The offline earnings screen, laid out for the 750 x 1334 reference layout.
//
// Object names (stable; scripts and tests use them):
//
//   OfflinePanel                      the OfflinePanel component
//     Root/Bg                         rootRect's cream panel
//       Title, Tip                    titleText, tipText
//       Coins/Text                    coinText, the coins offered
//       FreeBtn/Text                  btnClose (the free take) and freeText
//       AdBtn/Text                    btnAd and x2Text
//       DiamondBtn/Text, DiamondBtn/Price   btnDiamond, x3Text and diamondText
#include "platform/engine/GameObject.h"

namespace zorbel {

class OfflinePanel;

// Makes the screen as the last child of `parent` (the root UI layer).
OfflinePanel* BuildOfflinePanel(engine::GameObject& parent);

}  // namespace zorbel
