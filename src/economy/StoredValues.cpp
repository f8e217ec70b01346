#include "economy/StoredValues.h"

#include <charconv>

#include "platform/Log.h"
#include "platform/Platform.h"

namespace zorbel::StoredValues {

BigAmount ReadAmount(std::string_view key) {
    const std::string text = Platform::Store().GetString(key, "");
    BigAmount amount;
    if (text.empty()) return amount;
    if (!BigAmount::TryParse(text, amount)) {
        LogError("Saved amount under \"" + std::string(key) + "\" is unreadable (\"" + text +
                 "\"); read as zero");
    }
    return amount;
}

bool ParseTime(std::string_view text, int64_t& out) {
    if (text.empty()) return false;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

bool ReadTime(std::string_view key, int64_t& out) {
    const std::string text = Platform::Store().GetString(key, "");
    if (text.empty()) return false;
    if (!ParseTime(text, out)) {
        LogError("Saved time under \"" + std::string(key) + "\" is not a whole number (\"" + text +
                 "\"); treated as absent");
        return false;
    }
    return true;
}

}  // namespace zorbel::StoredValues
