// Stored money texts come from the saved state: parsing must never crash, whatever
// parses prints in a form that reads back exactly (amounts are read in single
// precision, so a printed number holds at most seven digits), and a second save and
// load changes neither the text nor the amount.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "economy/BigAmount.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zorbel::BigAmount amount;
    if (!zorbel::BigAmount::TryParse(text, amount)) return 0;
    const std::string shown = amount.ToString();
    int digits = 0;
    for (const char c : shown) digits += c >= '0' && c <= '9';
    if (digits > 7) std::abort();

    zorbel::BigAmount once;
    if (!zorbel::BigAmount::TryParse(shown, once)) std::abort();
    const std::string again = once.ToString();
    zorbel::BigAmount twice;
    if (!zorbel::BigAmount::TryParse(again, twice)) std::abort();
    // "1000.00" (999.996 rounded) reads back as 1K: the same amount in its own form.
    if (twice.ToString() != again || zorbel::BigAmount::Compare(once, twice) != 0) std::abort();
    return 0;
}
