#pragma once
// How amounts are written on screen: the game's letters (1.50K, 62.10T, 6.21g), scientific
// (1.23e15) or engineering (123e12, the exponent a multiple of three). The player's choice,
// saved under "amountNotation"; a change is announced as "notation_change" so that open
// screens redraw their amounts at once. Display only: the saved state keeps the letters.
#include <cstdint>
#include <string>
#include <string_view>

namespace zorbel {

// Named only: the amount's header is left to the callers that do sums.
class BigAmount;

enum class AmountNotation : int32_t { Letters = 0, Scientific = 1, Engineering = 2 };
inline constexpr int32_t kAmountNotationCount = 3;

inline constexpr std::string_view Event_NotationChange = "notation_change";

namespace Notation {

// The notation in use, from the saved state (letters when absent or without a store).
AmountNotation Current();
// The saved choice checked as loaded: a value out of range is read as the nearest one,
// with a log line, and written back.
AmountNotation Load();
// Saves the choice and announces it.
void Choose(AmountNotation notation);

// `amount` as the player sees it in the current notation.
std::string Shown(const BigAmount& amount);
// `amount` in `notation`. Amounts under 1000 read the same in every notation ("999.99").
std::string Format(const BigAmount& amount, AmountNotation notation);

}  // namespace Notation
}  // namespace zorbel
