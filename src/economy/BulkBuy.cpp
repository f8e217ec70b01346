/*
 * Prices a multi-level upgrade as a row of single presses and keeps the player's chosen press size
 * in the store. Plan works on its own copy of the money and only returns the result, so charging
 * the wallet and raising the level are left to the caller.
 */
#include "economy/BulkBuy.h"

#include <algorithm>

#include "economy/GameManager.h"
#include "platform/Platform.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"

namespace zorbel::BulkBuy {

static_assert(SavedKeys::Row(UConst::Key_BulkBuyMode).max == kBulkBuyModeCount - 1,
              "every mode has its saved value");

namespace {
int32_t FixedCount(BulkBuyMode mode) {
    switch (mode) {
        case BulkBuyMode::Ten:
            return 10;
        case BulkBuyMode::Hundred:
            return 100;
        // Reached by One; Plan handles Max before it calls this function.
        default:
            return 1;
    }
}
}  // namespace

BulkBuyMode SavedMode() {
    return static_cast<BulkBuyMode>(StoredValues::ReadInt(UConst::Key_BulkBuyMode));
}

void SaveMode(BulkBuyMode mode) {
    Platform::Store().SetInt(UConst::Key_BulkBuyMode, static_cast<int32_t>(mode));
}

BulkPurchase Plan(int32_t f, int32_t n, int32_t level, const BigAmount& money, BulkBuyMode mode) {
    BulkPurchase plan;
    // Outside these levels the plan stays empty: 0 levels and not affordable.
    if (level < 1 || level >= UConst::Value_LevelMax) return plan;
    const int32_t toTop = UConst::Value_LevelMax - level;
    // Three levels below the top, Hundred is cut to 3.
    const int32_t wanted = mode == BulkBuyMode::Max ? toTop : std::min(FixedCount(mode), toTop);
    // The wallet as it would stand after each press of ×1.
    BigAmount left = money;
    plan.affordable = true;
    for (int32_t i = 0; i < wanted; ++i) {
        const BigAmount price = GameManager::UpgradeUse(f, n, level + i);
        if (!(left >= price)) {
            // Max stops at the last level paid for, or shows the first one greyed.
            if (mode == BulkBuyMode::Max && i > 0) break;
            // A fixed mode walks on after falling short, so its price still covers every wanted
            // level.
            plan.affordable = false;
        }
        // With 100 coins and prices 30, 50 and 60, Max leaves 70, then 20, and stops with 2 levels
        // for 80.
        left -= price;
        plan.price += price;
        ++plan.levels;
        if (mode == BulkBuyMode::Max && !plan.affordable) break;
    }
    return plan;
}

std::string_view FixedLabel(BulkBuyMode mode) {
    switch (mode) {
        case BulkBuyMode::One:
            // The literal is split because a hex escape would also swallow the digit after it.
            return "\xC3\x97"
                   "1";
        case BulkBuyMode::Ten:
            return "\xC3\x97"
                   "10";
        case BulkBuyMode::Hundred:
            return "\xC3\x97"
                   "100";
        case BulkBuyMode::Max:
            break;
    }
    return {};
}

}  // namespace zorbel::BulkBuy
