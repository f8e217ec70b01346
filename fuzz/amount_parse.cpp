// Stored money texts come from the saved state: parsing must never crash, and whatever
// parses must print and parse back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "economy/BigAmount.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zorbel::BigAmount amount;
    if (zorbel::BigAmount::TryParse(text, amount)) {
        const std::string shown = amount.ToString();
        zorbel::BigAmount again;
        if (!zorbel::BigAmount::TryParse(shown, again)) std::abort();
        if (again.ToString() != shown) std::abort();
    }
    return 0;
}
