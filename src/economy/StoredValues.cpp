/*
 * Turns raw store entries into amounts, times and integers the game can use. The readers tell an
 * absent key from one holding the other kind of value, then parse, test the range and log what
 * they reject. ReadAmount and ReadInt write the replacement back, while ReadTime leaves the entry
 * alone, so a bad time is logged again at the next read.
 */
#include "economy/StoredValues.h"

#include <charconv>

#include "platform/Log.h"
#include "platform/Platform.h"

namespace zorbel::StoredValues {

namespace {

// The store reads a value of the other kind as absent; a key that is there but reads so
// holds the wrong kind.
bool HoldsTextNotInteger(std::string_view key) {
    // A held integer comes back the same whichever default is passed: a stored 0 gives 0 both
    // times, a stored 1 fails the first test. A key that echoes both defaults holds no integer.
    KeyValueStore& store = Platform::Store();
    return store.HasKey(key) && store.GetInt(key, 0) == 0 && store.GetInt(key, 1) == 1;
}

bool HoldsIntegerNotText(std::string_view key) {
    KeyValueStore& store = Platform::Store();
    // A stored empty text gives an empty result for the second default too, so it is not taken for
    // an integer.
    return store.HasKey(key) && store.GetString(key, "").empty() &&
           store.GetString(key, "-") == "-";
}

void ReportIntegerForText(std::string_view key, std::string_view what) {
    LogError("Saved " + std::string(what) + " under \"" + std::string(key) + "\" is an integer (" +
             std::to_string(Platform::Store().GetInt(key, 0)) + "), not a text; treated as absent");
}

}  // namespace

BigAmount ReadAmount(std::string_view key) {
    const std::string text = Platform::Store().GetString(key, "");
    BigAmount amount;
    if (text.empty()) {
        if (HoldsIntegerNotText(key)) {
            ReportIntegerForText(key, "amount");
            Platform::Store().SetString(key, amount.ToString());
        }
        return amount;
    }
    const bool readable = BigAmount::TryParse(text, amount);
    if (readable && !(amount < BigAmount::Zero())) return amount;
    LogError("Saved amount under \"" + std::string(key) + "\" is " +
             (readable ? "negative" : "unreadable") + " (\"" + text + "\"); read as zero");
    amount = BigAmount::Zero();
    Platform::Store().SetString(key, amount.ToString());
    return amount;
}

bool ParseTime(std::string_view text, int64_t& out) {
    if (text.empty()) return false;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no digit, so for 12x ptr falls short of end;
    // a number too big for 64 bits sets ec. out changes only on success.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

bool ReadTime(std::string_view key, int64_t& out) {
    const std::string text = Platform::Store().GetString(key, "");
    if (text.empty()) {
        if (HoldsIntegerNotText(key)) ReportIntegerForText(key, "time");
        return false;
    }
    int64_t value = 0;
    if (!ParseTime(text, value)) {
        LogError("Saved time under \"" + std::string(key) + "\" is not a whole number (\"" + text +
                 "\"); treated as absent");
        return false;
    }
    if (value < 0 || value > kLatestTime) {
        LogError("Saved time under \"" + std::string(key) + "\" is out of range (\"" + text +
                 "\"); treated as absent");
        return false;
    }
    out = value;
    return true;
}

void Replace(std::string_view key, int64_t stored, int32_t used) {
    LogError("Saved value under \"" + std::string(key) + "\" is " + std::to_string(stored) +
             ", which it cannot be; read as " + std::to_string(used));
    Platform::Store().SetInt(key, used);
}

int32_t ReadInt(std::string_view key, int32_t defaultValue, int32_t min, int32_t max) {
    // Asked first, because GetInt would answer defaultValue for a text and the wrong kind would
    // pass unnoticed.
    if (HoldsTextNotInteger(key)) {
        LogError("Saved value under \"" + std::string(key) + "\" is a text (\"" +
                 Platform::Store().GetString(key, "").substr(0, 40) +
                 "\"), not an integer; read as " + std::to_string(defaultValue));
        Platform::Store().SetInt(key, defaultValue);
        return defaultValue;
    }
    const int32_t stored = Platform::Store().GetInt(key, defaultValue);
    // With bounds 0 and 25, a stored 40 is used as 25 and saved so; a stored 7 passes without a
    // write.
    const int32_t used = stored < min ? min : stored > max ? max : stored;
    if (used != stored) Replace(key, stored, used);
    return used;
}

}  // namespace zorbel::StoredValues
