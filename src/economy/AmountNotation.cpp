#include "economy/AmountNotation.h"

#include <algorithm>
#include <cmath>

#include "economy/BigAmount.h"
#include "platform/Platform.h"
#include "ui/EventManager.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"

namespace zorbel::Notation {

static_assert(SavedKeys::Row(UConst::Key_AmountNotation).max == kAmountNotationCount - 1,
              "every notation has its saved value");

namespace {

// The same cut as the letters: hundredths dropped, with the allowance that keeps a
// coefficient read back as a float (1.15 stored as 1.1499999...) from losing one.
constexpr double kAllowance = 1.0 + 0x1p-20;

// "d.dd" with trailing zeros of the fraction kept, like the letters.
std::string Mantissa(uint64_t hundredths, int decimals) {
    std::string text = std::to_string(hundredths / 100);
    if (decimals == 0) return text;
    const uint64_t fraction = hundredths % 100;
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (decimals == 2) text += static_cast<char>('0' + fraction % 10);
    return text;
}

}  // namespace

AmountNotation Load() {
    return static_cast<AmountNotation>(StoredValues::ReadInt(UConst::Key_AmountNotation));
}

AmountNotation Current() {
    // Read at every use (the store keeps its values in memory); a value out of range was
    // reported and mended by Load at the start.
    return static_cast<AmountNotation>(StoredValues::ReadInt(UConst::Key_AmountNotation));
}

void Choose(AmountNotation notation) {
    Platform::Store().SetInt(UConst::Key_AmountNotation, static_cast<int32_t>(notation));
    EventManager::Instance().PushEvent(Event_NotationChange);
}

std::string Shown(const BigAmount& amount) {
    return Format(amount, Current());
}

std::string Format(const BigAmount& amount, AmountNotation notation) {
    const BigAmount v = BigAmount::Normalised(amount.coefficient, amount.magnitude);
    // Plain coins (and whatever is not a positive amount of a thousand or more) read alike.
    if (notation == AmountNotation::Letters || v.coefficient <= 0.0 || v.magnitude < 1 ||
        (v.magnitude == 1 && v.coefficient < 1.0)) {
        return v.ToString();
    }
    // value = c × 10^e with 1 <= c < 1000 and e a multiple of three.
    double c = v.coefficient;
    int64_t e = int64_t{v.magnitude} * 3;
    if (c < 1.0) {
        c *= 1000.0;
        e -= 3;
    }
    if (notation == AmountNotation::Scientific) {
        while (c >= 10.0) {
            c /= 10.0;
            ++e;
        }
        auto hundredths = static_cast<uint64_t>(c * 100.0 * kAllowance);
        if (hundredths >= 1000) {
            hundredths = 100;
            ++e;
        }
        return Mantissa(hundredths, 2) + "e" + std::to_string(e);
    }
    // Engineering: three significant digits, 1.23e12, 12.3e12, 123e12.
    const int decimals = c < 10.0 ? 2 : c < 100.0 ? 1 : 0;
    const double unit = decimals == 2 ? 100.0 : decimals == 1 ? 10.0 : 1.0;
    int shownDecimals = decimals;
    auto digits = static_cast<uint64_t>(c * unit * kAllowance);
    if (digits >= 1000) {
        // The allowance lifted 9.999… to 10, 99.99… to 100 or 999.9… to the next thousand.
        if (decimals == 0) return "1.00e" + std::to_string(e + 3);
        --shownDecimals;
        digits = 100;
    }
    // Scaled to hundredths for Mantissa.
    const uint64_t hundredths = digits * (shownDecimals == 2 ? 1 : shownDecimals == 1 ? 10 : 100);
    return Mantissa(hundredths, shownDecimals) + "e" + std::to_string(e);
}

}  // namespace zorbel::Notation
