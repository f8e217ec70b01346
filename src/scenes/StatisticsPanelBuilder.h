#pragma once
// The statistics screen of the main scene, laid out for the 750 x 1334 reference layout.
//
// Object names (stable; scripts and tests press by path):
//
//   StatisticsPanel                   the StatisticsPanel component, stretched over the screen
//     Root                            rootRect (hidden until shown)
//       Mask                          the dim behind the screen
//       Bg                            the cream panel
//         Title                       titleText
//         Figures/<Name>/Value        one row per figure (Coins, Eggs, Played, Away, AwayPaid,
//                                     Boosts, Videos, Best), its label beside it
//         Spans/Day, Spans/Week       the chart's span; Select shows on the one chosen
//         Chart/BarN                  the bars, oldest at the left; Chart/Empty without samples
//         High, Low, Start, Now       the chart's labels
//         CloseBtn                    btnClose
//
//   OptionsPanel/Root/Bg/StatisticsBtn   the button of the options screen that opens it
#include "platform/engine/GameObject.h"

namespace zorbel {

class StatisticsPanel;

StatisticsPanel* BuildStatisticsPanel(engine::GameObject& parent);
// A button in the options panel `optionsBg` (its cream background) that opens `statistics`.
void AddOptionsStatisticsButton(StatisticsPanel& statistics, engine::GameObject& optionsBg);

}  // namespace zorbel
