#pragma once
// Buying several levels of a line with one press: ×1, ×10, ×100 or as many as the coins
// pay for (Max). The mode is the player's choice on the farm screen, saved under
// "bulkBuyMode".
//
// A plan is priced level by level, exactly as the player would pay one press at a time:
// a line has at most 24 levels to go, so the walk never grows with the amounts.
#include <cstdint>
#include <string_view>

#include "economy/BigAmount.h"

namespace zorbel {

enum class BulkBuyMode : int32_t { One = 0, Ten = 1, Hundred = 2, Max = 3 };
inline constexpr int32_t kBulkBuyModeCount = 4;

struct BulkPurchase {
    // Levels the press buys (at least 1 while the line is below its top).
    int32_t levels = 0;
    // What they cost together.
    BigAmount price;
    // The wallet pays every one of them, one after another.
    bool affordable = false;
};

namespace BulkBuy {

// The saved mode (×1 when absent; a value out of range is read as the nearest mode).
BulkBuyMode SavedMode();
void SaveMode(BulkBuyMode mode);

// The upgrades of line `n` at `level` on a farm of index `f` that one press in `mode`
// buys with `money`. The fixed modes stop at the line's top; Max buys as many as the
// coins pay for, at least one shown (unaffordable) when they pay for none.
BulkPurchase Plan(int32_t f, int32_t n, int32_t level, const BigAmount& money, BulkBuyMode mode);

// The label of a mode: "×1", "×10", "×100", or empty for Max (a language text).
std::string_view FixedLabel(BulkBuyMode mode);

}  // namespace BulkBuy
}  // namespace zorbel
