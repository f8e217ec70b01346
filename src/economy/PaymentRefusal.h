#pragma once
// What the player sees and hears when a purchase is refused: the "Error" sound and a
// floating tip that says what was missing, so a press never fails silently.
#include <string_view>

namespace zorbel::PaymentRefusal {

inline constexpr std::string_view kCoinsKey = "tip_moneyNotEnough";
inline constexpr std::string_view kDiamondsKey = "tip_diamondNotEnough";
// How long the tip stays up.
inline constexpr float kTipSeconds = 1.5f;

void NotEnoughCoins();
void NotEnoughDiamonds();

}  // namespace zorbel::PaymentRefusal
