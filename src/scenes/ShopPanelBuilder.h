#pragma once
// The shop, laid out for the 750 x 1334 reference layout.
//
// Object names (stable; scripts and tests use them):
//
//   ShopPanel                         the ShopPanel component, stretched over the screen
//     Root                            rootRect (hidden until opened)
//       Mask                          the dim behind the shop
//       Bg                            the cream panel
//         MoneyBtn/Icon, MoneyBtn/Text      coin balance = moneyBtn, moneyText
//         DiamondBtn/Icon, DiamondBtn/Text  diamond balance = diamondBtn, diamondText
//         CloseBtn                    btnClose
//         CoinTitle, SpeedTitle       the section titles
//         MoneyAd, MoneyDiamond1, MoneyDiamond2      ShopMoneyItem rows
//           Icon, TimeTag/Time, Count picture, "6H", the coins paid
//           AdBtn/Text, DiamondBtn/Text             the two ways to pay
//         SpeedAd, SpeedDiamond1, SpeedDiamond2      ShopSpeedItem rows
//           Icon, Time                picture and "20m"
//           AdBtn/Text, DiamondBtn/Text
#include "platform/engine/GameObject.h"

namespace zorbel {

class ShopPanel;

// Makes the shop as the last child of `parent` (the root UI layer).
ShopPanel* BuildShopPanel(engine::GameObject& parent);

}  // namespace zorbel
