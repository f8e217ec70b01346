#pragma once
// The main screen and its two companions, laid out for the 750 x 1334 reference layout.
// The main screen keeps to the top band of 200 units and the screen edges, so the farm
// screen below it owns the middle.
//
// Object names (stable; scripts and tests use them):
//
//   MainPanel                         the MainPanel component, stretched over the screen
//     Root                            rootRect (shown at game start, never hidden)
//       TopBar                        the top band, 200 units high
//         MoneyBtn                    coin counter = moneyBtn
//           Icon                      coin picture = moneyTsf (flying coins end here)
//           Text                      moneyText
//         DiamondBtn                  diamond counter = diamondBtn
//           Icon                      diamondTsf
//           Text                      diamondText
//         SettingBtn                  settingBtn (round, upper right)
//         Menu                        the row of round menu buttons
//           ShopBtn, ScienceBtn, AchievementBtn, MissionBtn, LuckWheelBtn
//             Icon, Label             picture and its caption
//             RedPoint/Count          badge (achievements and missions only)
//       Boosts                        boost chips at the right edge
//         AutoCollect, Speed2, Speed3 autoCollectRoot, speed2Root, speed3Root
//           Icon, Time                picture and mm:ss
//       SideButtons                   side buttons at the left edge
//         SideBtn0, SideBtn1, SideBtn2  MainPanelButton each (hidden until drawn)
//           Icon
//   NewsPanel                         the NewsPanel component
//     Root/Bg/Title, Title2, Content, GoBtn/Text, CloseBtn
//   TipPanel                          the TipPanel component, the layer of floating tips
//     TipItem                         the hidden template of one tip
//       Text
#include "platform/engine/GameObject.h"

namespace zorbel {

class MainPanel;
class NewsPanel;
class TipPanel;

namespace MainPanelLayout {
// Height of the band at the top of the screen that the main screen owns.
inline constexpr float TopBandHeight = 200;
}  // namespace MainPanelLayout

// Each makes its object as the last child of `parent` (the root UI layer).
MainPanel* BuildMainPanel(engine::GameObject& parent);
NewsPanel* BuildNewsPanel(engine::GameObject& parent);
TipPanel* BuildTipPanel(engine::GameObject& parent);

}  // namespace zorbel
