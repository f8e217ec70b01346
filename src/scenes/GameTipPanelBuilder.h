#pragma once
// The game-tip screen, laid out for the 750 x 1334 reference layout, and the tip
// manager's pictures.
//
// Object names (stable; scripts and tests press by path):
//
//   GameTipPanel                      the GameTipPanel component, stretched over the screen
//     Root                            rootRect (hidden until shown)
//       Mask                          the dim behind the screen
//       Bg                            the cream panel
//         Title                       titleText
//         Icon                        icon, at the picture's own size
//         Content                     contentText
//         GoBtn                       btnGo
//           Text                      textGo
//         CloseBtn                    btnClose
#include "platform/engine/GameObject.h"

namespace zorbel {

class GameTipManager;
class GameTipPanel;

// Makes the screen as the last child of `parent` (the root UI layer).
GameTipPanel* BuildGameTipPanel(engine::GameObject& parent);
// The pictures of the tips.
void SetGameTipIcons(GameTipManager& tips, engine::GameObject& any);

}  // namespace zorbel
