#pragma once
// The app shell's panels as prefabs under "UI/Panel/": PrivacyUI (the consent dialog) and
// RateUsPanel, in the look of the message box: a cream panel with a title and coloured
// buttons. Their texts are the shell's own fixed Chinese texts.
//
//   PrivacyUI                        stretched over its parent; PrivacyUI component
//     Root                           rootRect, hidden until shown
//       Mask                         dims the screen and swallows presses
//       Bg                           the cream panel
//         Title                      "用户协议与隐私政策"
//         Scroll                     the terms' viewport: RectMask2D + ScrollRect
//           Content                  grows downwards with the text
//             Terms                  PrivacyHyperText: privacyText and hyperText
//         CancelBtn/Text             refuse ("拒绝")
//         OkBtn/Text                 accept ("同意")
//
//   RateUsPanel
//     Root / Mask, Bg / Title, Content, RateBtn/Text, CloseBtn
#include <string_view>

#include "platform/engine/Resources.h"

namespace zorbel {

void RegisterAppPanelPrefabs(engine::Resources& resources);

namespace AppPanelTexts {
// The consent dialog's terms as laid out: "GameName" is filled in with the title's name.
extern const std::string_view kPrivacyTitle;
extern const std::string_view kPrivacyTerms;
inline constexpr std::string_view kAgree = "同意";
inline constexpr std::string_view kRefuse = "拒绝";
inline constexpr std::string_view kRateTitle = "给我们评分";
inline constexpr std::string_view kRate = "去评分";
}  // namespace AppPanelTexts

}  // namespace zorbel
