#pragma once
// The farm screen, laid out for the 750 x 1334 reference layout. It keeps the top
// band of FactoryPanelLayout::TopFree units free for the main screen's balance bar and
// menu, and its tabs, farm info and list to a middle column as wide as one row, so the
// main screen's edge columns sit beside it.
//
// Object names (stable; scripts and tests press by path):
//
//   FactoryPanel                      the FactoryPanel component, stretched = rootTsf's parent
//     Root                            rootRect = rootTsf
//       Background                    the farm's picture filling the screen
//         Chicken, Duck, Goose        chickenIcon, duckIcon, gooseIcon (the shown farm's only)
//       Tabs
//         ChickenTab, DuckTab, GooseTab   factoryChickenBtn ... (tinted current / other)
//           Icon                      the animal
//           Label                     chickenTabText ...
//           LevelBadge                chickenLevelRoot ... (farm level above 0)
//             Text                    chickenLevelText ...
//       Info                          infoRoot, the farm box
//         Coin                        coin picture
//         Money                       getMoneyText, the uncollected coins
//         Speed                       factorySpeedText: "<farm>(<bought>/<slots>)\n<output>/s"
//       GetBtn                        getBtn, collect
//         Text                        collectText
//       Effects                       effectsLayer: bursts fly here, above the rest
//       List                          the scrolling list (ScrollRect)
//         Viewport                    the visible part (RectMask2D)
//           Content                   gridTsf with gridLayoutGroup
//             UnitTemplate            itemTemplate (hidden)
//             OpenItem                factoryOpenItem (see the build item parts below)
//             UpgradeItem             factoryUpgradeItem
//             Unit0 ... Unit9         the rows, made on demand from the template:
//               EggIcon               eggIcon
//               EggCD                 eggCDImage, the radial countdown over the egg
//               EggCount              eggCount
//               Open                  openRoot (a bought line)
//                 Name                nameText "<n>.<animal> L<level>"
//                 Speed               outPutSpeedText "<output>/s"
//                 UpgradeBtn          upgradeBtn, upgradeBtnImage
//                   Coin              upgradeCoin (hidden at the top level)
//                   Text              upgradeText
//                   Tip               canUpgradeTip, the little up-arrow
//               Lock                  lockRoot (the next line to buy)
//                 LockIcon
//                 Tip                 lockTipText
//                 OpenBtn             openBtn
//                   Coin, Text        openUseText
//                   RedPoint          openRedPoint
//
//   Build item parts (OpenItem / UpgradeItem):
//     Start                           startRoot, the offer
//       Icon
//       Tip (OpenItem)                tipText      | Name (UpgradeItem)  nameText
//       OpenBtn (OpenItem)            openBtn      | UpgradeBtn          upgradeBtn
//         Coin, Text                  openText     |   Coin, Text        useText
//         RedPoint                    openRedPoint |   RedPoint          upgradeRedPoint
//     Ing                             ingRoot, the running timer
//       Icon
//       Name                          nameIngText
//       CD                            cdText
//       AdBtn                         adBtn (skip by video)
//         Icon, Text                  adText
//       DiamondBtn                    diamondBtn (skip for 25 diamonds)
//         Icon, Text                  diamondText
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace zorbel {

namespace FactoryPanelLayout {
// Units at the top of the screen left to the main screen.
inline constexpr float TopFree = 200;
// Tints of every price button of the screen (buying, upgrading, building), by whether
// the player can pay: bright green, or a dim grey that reads as "not yet".
inline constexpr engine::Color PriceAffordable = engine::Color::FromHex(0x36812A);
inline constexpr engine::Color PriceUnaffordable = engine::Color::FromHex(0x4C4C4C);
// A line at the top level: a gold button with dark ink.
inline constexpr engine::Color PriceFinished = engine::Color::FromHex(0xF6C945);
}  // namespace FactoryPanelLayout

// Makes the farm screen as the last child of `parent` (the root UI layer) and returns
// its object, which carries the FactoryPanel component. The panel is hidden until shown.
engine::GameObject* BuildFactoryPanel(engine::GameObject& parent);

}  // namespace zorbel
