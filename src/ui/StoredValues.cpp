/*
 * Reads saved values by the table of declared keys and checks each against its row. Find matches a
 * key to a row and extracts the numbers embedded in the key; the Read functions then compare the
 * row's form with the kind asked for, fetch the value and log what does not fit. Bad integers and
 * names are also overwritten in the store, so later reads find the corrected value, while bad
 * times stay as they are. CheckPlain runs the same checks for a key of whichever form.
 */
#include "ui/StoredValues.h"

#include <charconv>
#include <functional>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/Platform.h"

namespace zorbel::StoredValues {

namespace {

// The size test comes before the reads at i + 1 and i + 2, so a brace near the end of the template
// is taken as an ordinary character.
bool IsPlace(std::string_view templ, size_t i) {
    return templ[i] == '{' && i + 2 < templ.size() && templ[i + 2] == '}' &&
           (templ[i + 1] == '0' || templ[i + 1] == '1');
}

bool InPlace(const SavedKeyPlace& place, int32_t value) {
    // A range with min above max admits no value, which is how a row marks a place it does not
    // have.
    return value >= place.min && value <= place.max;
}

// Whether `key` is one that the template makes with the row's arguments; the arguments in
// `d`. An argument is written as a plain decimal integer, no sign, no leading zeros.
bool Matches(const SavedKey& row, std::string_view key, Declared& d) {
    // With the template "a{0}_{1}" and the key "a2_10", k goes 1, 2, 3, 5 and the arguments are 2
    // and 10, if the row's ranges admit them. A failed match can leave an argument in `d`, so each
    // row needs a fresh one.
    const std::string_view templ = row.key;
    size_t k = 0;
    bool places[2] = {false, false};
    for (size_t i = 0; i < templ.size();) {
        if (!IsPlace(templ, i)) {
            if (k >= key.size() || key[k] != templ[i]) return false;
            ++i;
            ++k;
            continue;
        }
        const int place = templ[i + 1] - '0';
        int32_t value = 0;
        const char* begin = key.data() + k;
        // from_chars takes all the digits it finds, so two places need a separator between them.
        // Numbers too large for int32_t fail.
        const auto [end, ec] = std::from_chars(begin, key.data() + key.size(), value);
        // The error test must stay first: at the end of the key there is no character for *begin
        // to read. "0" passes, "05" and "-5" do not.
        if (ec != std::errc() || end == begin || *begin == '-' || *begin == '+' ||
            (*begin == '0' && end - begin > 1)) {
            return false;
        }
        if (!InPlace(place == 0 ? row.place0 : row.place1, value)) return false;
        (place == 0 ? d.place0 : d.place1) = value;
        places[place] = true;
        k += static_cast<size_t>(end - begin);
        i += 3;
    }
    // A row with a place range and a template without that place is a slip of the table.
    return k == key.size() && places[0] == (row.place0.min <= row.place0.max) &&
           places[1] == (row.place1.min <= row.place1.max);
}

void ReportUndeclared(std::string_view key, std::string_view as) {
    LogError("Saved key \"" + std::string(key) + "\" is read as " + std::string(as) +
             " but has no such row among the saved keys; read as absent");
}

// The value an integer of `row` is read as; `farm` is the argument of {0}.
int32_t ValidValue(const SavedKey& row, int32_t farm, int32_t v) {
    // The default is accepted even when it lies outside min and max.
    if (v == row.defaultValue) return v;
    if (row.outside == OutOfRange::FarmIndex) {
        if (v < row.min) return row.defaultValue;
        // Moves the index to one whose remainder by 3 is the farm. With max 10 and farm 2, a
        // stored 6 becomes 8; a stored 20 becomes 10 - 1 + 2 = 11, which is above max and so drops
        // to 8.
        int32_t used = v;
        if (v > row.max) {
            used = row.max - row.max % 3 + farm;
        } else if (v % 3 != farm) {
            used = v - v % 3 + farm;
        }
        return used > row.max ? used - 3 : used;
    }
    if (row.outside == OutOfRange::EitherBound) {
        if (v == row.min || v == row.max) return v;
        // Only the two bounds are valid, and a tie goes to min: between 0 and 100, 50 gives 0 and
        // 51 gives 100. The 64-bit differences cannot overflow for extreme stored values.
        return int64_t{v} - row.min <= int64_t{row.max} - v ? row.min : row.max;
    }
    if (v >= row.min && v <= row.max) return v;
    // From here the value is out of range. With min 1, max 50 and default 10, a stored 0 gives 1,
    // 10 or 10 for the next three cases, and 99 gives 50, 10 or 50.
    switch (row.outside) {
        case OutOfRange::NearerBound:
            return v < row.min ? row.min : row.max;
        case OutOfRange::Default:
            return row.defaultValue;
        case OutOfRange::DefaultBelow:
            return v < row.min ? row.defaultValue : row.max;
        case OutOfRange::EitherBound:
        case OutOfRange::FarmIndex:
            break;
    }
    return row.defaultValue;
}

// Needs a row of Integer form and a store. An absent key reads as the default and writes nothing.
int32_t CheckedInt(std::string_view key, const Declared& d) {
    KeyValueStore& store = Platform::Store();
    const int32_t defaultValue = d.row->defaultValue;
    // Tested first, because GetInt would return the default for a text and hide the mismatch.
    if (HoldsTextNotInteger(key)) {
        LogError("Saved value under \"" + std::string(key) + "\" is a text (\"" +
                 store.GetString(key, "").substr(0, 40) + "\"), not an integer; read as " +
                 std::to_string(defaultValue));
        store.SetInt(key, defaultValue);
        return defaultValue;
    }
    const int32_t stored = store.GetInt(key, defaultValue);
    const int32_t used = ValidValue(*d.row, d.place0, stored);
    if (used != stored) Replace(key, stored, used);
    return used;
}

std::string NamesOf(const SavedKey& row) {
    std::string names;
    for (const std::string_view name : row.names) {
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names;
}

}  // namespace

Declared Find(std::string_view key) {
    // Some keys are read every tick: each key's row is looked up once. Only keys that have a
    // row are kept, so whatever an import holds, there are at most as many as the rows make.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    // Returned copies stay usable because their row pointer leads into the table, not into this
    // map. A key without a row is searched through the whole table at each call.
    static std::unordered_map<std::string, Declared, Hash, std::equal_to<>> found;
    if (const auto it = found.find(key); it != found.end()) return it->second;
    for (const SavedKey& row : SavedKeys::kRows) {
        Declared d;
        d.row = &row;
        // The first matching row wins, so the order of the table matters where two templates can
        // make the same key.
        if (Matches(row, key, d)) {
            found.emplace(std::string(key), d);
            return d;
        }
    }
    return {};
}

bool HoldsTextNotInteger(std::string_view key) {
    KeyValueStore& store = Platform::Store();
    // Two different fallbacks tell a missing integer from a stored one: only when GetInt hands
    // back both 0 and 1 is there none. A stored 0 fails the second test.
    return store.HasKey(key) && store.GetInt(key, 0) == 0 && store.GetInt(key, 1) == 1;
}

bool HoldsIntegerNotText(std::string_view key) {
    KeyValueStore& store = Platform::Store();
    // The same probe with two fallbacks; a stored empty text answers "" to the second call and so
    // does not count as an integer.
    return store.HasKey(key) && store.GetString(key, "").empty() &&
           store.GetString(key, "-") == "-";
}

void ReportIntegerForText(std::string_view key, std::string_view what) {
    LogError("Saved " + std::string(what) + " under \"" + std::string(key) + "\" is an integer (" +
             std::to_string(Platform::Store().GetInt(key, 0)) + "), not a text; treated as absent");
}

int32_t DefaultInt(std::string_view key) {
    const Declared d = Find(key);
    // Unlike ReadInt, this logs nothing for an undeclared key and does not touch the store.
    return d.row && d.row->form == SavedForm::Integer ? d.row->defaultValue : 0;
}

int32_t ReadInt(std::string_view key) {
    const Declared d = Find(key);
    if (!d.row || d.row->form != SavedForm::Integer) {
        ReportUndeclared(key, "an integer");
        return 0;
    }
    if (!Platform::HasStore()) return d.row->defaultValue;
    return CheckedInt(key, d);
}

bool ParseTime(std::string_view text, int64_t& out) {
    if (text.empty()) return false;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12a" and " 12" fail and leave `out` unchanged. "-5"
    // parses, and ReadTime rejects it by range.
    if (ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

bool ReadTime(std::string_view key, int64_t& out) {
    const Declared d = Find(key);
    if (!d.row || d.row->form != SavedForm::Time) {
        ReportUndeclared(key, "a time");
        return false;
    }
    if (!Platform::HasStore()) return false;
    const std::string text = Platform::Store().GetString(key, "");
    if (text.empty()) {
        if (HoldsIntegerNotText(key)) ReportIntegerForText(key, "time");
        return false;
    }
    int64_t value = 0;
    if (!ParseTime(text, value)) {
        LogError("Saved time under \"" + std::string(key) + "\" is not a whole number (\"" + text +
                 "\"); treated as absent");
        // The text stays in the store, so the message comes again at the next read.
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

std::string ReadText(std::string_view key) {
    const Declared d = Find(key);
    if (!d.row || (d.row->form != SavedForm::Name && d.row->form != SavedForm::Text)) {
        ReportUndeclared(key, "a text");
        return {};
    }
    if (!Platform::HasStore()) return {};
    KeyValueStore& store = Platform::Store();
    const bool name = d.row->form == SavedForm::Name;
    std::string text = store.GetString(key, "");
    if (text.empty()) {
        if (HoldsIntegerNotText(key)) {
            ReportIntegerForText(key, name ? "name" : "text");
            // Storing an empty text replaces the integer, so the next read returns empty without a
            // message.
            store.SetString(key, "");
        }
        return text;
    }
    // Free text is returned unchecked; only names are compared with the row's list.
    if (!name) return text;
    for (const std::string_view allowed : d.row->names) {
        if (text == allowed) return text;
    }
    LogError("Saved name under \"" + std::string(key) + "\" is \"" + text.substr(0, 40) +
             "\", which is none of " + NamesOf(*d.row) + "; treated as absent");
    store.SetString(key, "");
    return {};
}

// The values read are dropped: the calls are made for their logging and corrections. True means
// that the key has a row, not that its value was valid, and an Amount is not examined here.
bool CheckPlain(std::string_view key) {
    const Declared d = Find(key);
    if (!d.row) return false;
    switch (d.row->form) {
        case SavedForm::Integer:
            CheckedInt(key, d);
            break;
        case SavedForm::Time: {
            int64_t time = 0;
            ReadTime(key, time);
            break;
        }
        case SavedForm::Name:
        case SavedForm::Text:
            ReadText(key);
            break;
        case SavedForm::Amount:
            break;
    }
    return true;
}

void Replace(std::string_view key, int64_t stored, int32_t used) {
    LogError("Saved value under \"" + std::string(key) + "\" is " + std::to_string(stored) +
             ", which it cannot be; read as " + std::to_string(used));
    Platform::Store().SetInt(key, used);
}

}  // namespace zorbel::StoredValues

namespace zorbel::SavedKeys {

const SavedKey& NoSuchRow(std::string_view key) {
    LogError("Saved key \"" + std::string(key) + "\" has no row among the saved keys");
    // The reference must refer to something, so the first row stands in after the log line; the
    // table must not be empty.
    return kRows[0];
}

}  // namespace zorbel::SavedKeys
