#pragma once
// The app shell's panels as prefabs under "UI/Panel/": PrivacyUI (the consent dialog) and
// RateUsPanel, in the look of the message box: a cream panel with a title and coloured
// buttons. Their texts come from the language files.
//
//   PrivacyUI                        stretched over its parent; PrivacyUI component
//     Root                           rootRect, hidden until shown
//       Mask                         dims the screen and swallows presses
//       Bg                           the cream panel
//         Title                      "用户协议与隐私政策" (privacy_title)
//         Scroll                     the terms' viewport: RectMask2D + ScrollRect
//           Content                  grows downwards with the text
//             Terms                  PrivacyHyperText: privacyText and hyperText
//         CancelBtn/Text             refuse ("拒绝", privacy_refuse)
//         OkBtn/Text                 accept ("同意", privacy_agree)
//
//   RateUsPanel
//     Root / Mask, Bg / Title, Content, RateBtn/Text, CloseBtn
#include <string_view>

#include "platform/engine/Resources.h"

namespace zorbel {

void RegisterAppPanelPrefabs(engine::Resources& resources);

namespace AppPanelTexts {
// Language keys of the rating panel's texts ("给我们评分", "去评分" in Chinese).
inline constexpr std::string_view kRateTitle = "rate_title";
inline constexpr std::string_view kRate = "rate_go";
}  // namespace AppPanelTexts

}  // namespace zorbel
