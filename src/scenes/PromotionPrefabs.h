#pragma once
// The cross-promotion pieces as prefabs, and the foot that offers them on a screen.
//
//   UI/Item/TarnixGameItem      580 x 150; TarnixGameItem, a random title by default
//     MoreGame                  the heading ("MORE GAME" / "更多我们的游戏")
//     Card                      the whole card is the button
//       Icon, Name, Introduce   the title's icon, name and pitch
//       Ad/Text                 the advert marker ("AD" / "广告")
//
//   UI/Panel/AdsPanel           stretched over its parent; AdsPanel
//     Root                      rootRect, hidden until shown
//       Mask                    dims the screen and swallows presses
//       Background              the record's picture across the screen
//         CloseBtn              hides the panel
//       LeftBtn, RightBtn       page through the records
//       FreePlayBtn/Text        "免费玩" or "加群"
//
//   PromotionFoot               BuildPromotionFoot: a "more games" item (the store app in
//     TarnixGameItem            languages other than Chinese), the players' group button
//     Buttons/JoinGroupBtn      (JoinQQ) and the slideshow's button
//     Buttons/MoreGamesBtn
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"

namespace zorbel {

void RegisterPromotionPrefabs(engine::Resources& resources);

namespace PromotionLayout {
inline constexpr engine::Vector2 ItemSize{580, 150};
inline constexpr engine::Vector2 FootSize{580, 230};
}  // namespace PromotionLayout

// The foot under `parent` (FootSize, centred, moved by `position`); the prefabs must be
// registered.
engine::GameObject* BuildPromotionFoot(engine::GameObject& parent, engine::Vector2 position = {});

}  // namespace zorbel
