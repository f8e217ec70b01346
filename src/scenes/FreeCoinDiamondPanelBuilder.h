#pragma once
// The free coin / free diamond offer of the side buttons, laid out for the 750 x 1334
// reference layout.
//
// Object names (stable; scripts and tests use them):
//
//   FreeCoinDiamondPanel              the FreeCoinDiamondPanel component
//     Root/Bg                         rootRect's cream panel
//       Title, Name                   titleText, rewardNameText
//       BigCoin, SmallCoin, SmallCoin2, BigDiamond, SmallDiamond, SmallDiamond2
//       Reward, RewardX10             rewardText, rewardX10Text (over their buttons)
//       CollectBtn/Text               collectBtn and collectText
//       Collect10Btn/Text             collect10Btn, a video for ten times the offer
#include "platform/engine/GameObject.h"

namespace zorbel {

class FreeCoinDiamondPanel;

// Makes the offer as the last child of `parent` (the root UI layer).
FreeCoinDiamondPanel* BuildFreeCoinDiamondPanel(engine::GameObject& parent);

}  // namespace zorbel
