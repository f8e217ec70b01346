#pragma once
// The tutorial's overlay, laid out for the 750 x 1334 reference layout. It is drawn over
// every screen (it moves itself to the front when a step shows).
//
// Object names (stable; scripts and tests press by path):
//
//   GuidePanel                        the GuidePanel component, stretched over the screen
//     HandRoot                        handRoot: shown during a hand step
//       Mask                          the dim that takes every press outside the copy
//       BtnRoot                       handGuideBtnRoot
//         GuideBtn                    the copy of the real button (made per step)
//       Hand                          handGuideRoot, at the fingertip
//         Picture                     the pointing hand
//     DialogRoot                      dialogRoot: shown during a dialog step
//       DialogBtn                     dialogBtn, the whole screen: a tap ends the step
//       Box                           the cream dialog box
//         Avatar                      the farm's hen
//         Text                        dialogText
//         Hint                        "Tap anywhere to continue"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace zorbel {

namespace GuidePanelLayout {
// On the cream strip and box: darker than the palette's green and grey, so they read.
inline constexpr engine::Color HintProgressInk = engine::Color::FromHex(0x2F6B12);
inline constexpr engine::Color TapHintInk = engine::Color::FromHex(0x6B6B6B);
}  // namespace GuidePanelLayout

class GuidePanel;

// Makes the overlay as the last child of `parent` (the root UI layer).
GuidePanel* BuildGuidePanel(engine::GameObject& parent);

}  // namespace zorbel
