#pragma once
// The legend of the amount letters, laid out for the 750 x 1334 reference layout, and the
// buttons that open it.
//
// Object names (stable; scripts and tests press by path):
//
//   AmountLegendPanel                 the AmountLegendPanel component, stretched over the screen
//     Root                            rootRect (hidden until shown)
//       Mask                          the dim behind the screen
//       Bg                            the cream panel
//         Title                       titleText
//         Intro                       introText
//         Rows                        rowsText, one line per letter
//         CloseBtn                    btnClose
//
//   MainPanel/Root/TopBar/MoneyBtn/LegendBtn     the "?" at the coin counter's right end
//   SettingPanel/Root/Bg/LegendBtn               the link under the documents
#include "platform/engine/GameObject.h"

namespace zorbel {

class AmountLegendPanel;

// Makes the screen as the last child of `parent` (the root UI layer).
AmountLegendPanel* BuildAmountLegendPanel(engine::GameObject& parent);
// A round "?" at the right end of the coin counter `counter` that opens `legend`.
void AddCoinCounterLegendButton(AmountLegendPanel& legend, engine::GameObject& counter);
// A link in the settings panel `settingsBg` (its cream background) that opens `legend`.
void AddSettingsLegendButton(AmountLegendPanel& legend, engine::GameObject& settingsBg);

}  // namespace zorbel
