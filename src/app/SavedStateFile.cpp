#include "app/SavedStateFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>
#include <vector>

#include "economy/PlayerStatistics.h"
#include "economy/StoredAmount.h"
#include "platform/EntriesStore.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/PathText.h"
#include "platform/Platform.h"
#include "progression/MissionManager.h"

namespace zorbel::SavedStateFile {
namespace fs = std::filesystem;
using nlohmann::json;
using Entries = SqliteStore::Entries;

namespace {

// The saved state's keys are printable ASCII; anything else is not one of its keys.
bool IsKey(const std::string& key) {
    if (key.empty()) return false;
    for (const unsigned char c : key) {
        // Accepts '!' (0x21) to '~' (0x7e), which leaves out the space, control characters, 0x7f
        // and the bytes of non-ASCII text.
        if (c < 0x21 || c > 0x7e) return false;
    }
    return true;
}

// A value for an error line: a number, true, false or null as written, anything longer by
// its kind only.
std::string Describe(const json& value) {
    if (value.is_structured()) return std::string("an ") + value.type_name();
    if (value.is_string()) return "a text";
    return value.dump();
}

bool ReadText(const fs::path& file, std::string& text, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        error = fs::exists(file, ec) ? "it is not a file" : "it does not exist";
        return false;
    }
    const auto size = fs::file_size(file, ec);
    // When the size cannot be found the read goes on, and the stream's state decides below.
    if (!ec && size > kMaxFileBytes) {
        error = "it is too large to be a saved state (" + std::to_string(size) + " bytes)";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Catches a file that could not be opened: its stream is neither good nor at the end.
    if (!in.good() && !in.eof()) {
        error = "it cannot be read";
        return false;
    }
    return true;
}

}  // namespace

std::string ToJson(const Entries& values) {
    json all = json::object();
    for (const auto& [key, value] : values) {
        if (const int32_t* i = std::get_if<int32_t>(&value)) {
            all[key] = *i;
        } else {
            all[key] = std::get<std::string>(value);
        }
    }
    // The marker first, for anyone who opens the file.
    nlohmann::ordered_json doc;
    doc["format"] = kFormat;
    doc["version"] = kVersion;
    doc["values"] = std::move(all);
    // The game writes only UTF-8; bytes that are not are written as U+FFFD rather than lost
    // with the whole file.
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool FromJson(std::string_view text, Entries& values, std::string& error) {
    json doc;
    // An export is three levels deep; a deeper file is refused as it is read, so that no
    // deep tree is ever built (walking one would run off the stack).
    bool tooDeep = false;
    const json::parser_callback_t depthCheck = [&tooDeep](int depth, json::parse_event_t, json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        doc = json::parse(text.begin(), text.end(), depthCheck);
    } catch (const json::parse_error& e) {
        error = text.empty() ? "it is empty"
                             : "it is not JSON (at byte " + std::to_string(e.byte) + ")";
        return false;
    } catch (const json::exception& e) {
        // A number too large for any integer or floating-point type, for one.
        error = std::string("it is not JSON that can be read (") + e.what() + ")";
        return false;
    }
    if (tooDeep) {
        error = "it is nested deeper than " + std::to_string(kMaxDepth) +
                " levels, which no saved state is";
        return false;
    }
    const auto format = doc.is_object() ? doc.find("format") : doc.end();
    if (!doc.is_object() || format == doc.end() || *format != kFormat) {
        error =
            std::string("it is not a saved state of Zorbel (no \"format\": \"") + kFormat + "\")";
        return false;
    }
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || *version != kVersion) {
        error = "it is a saved state of version " +
                (version == doc.end() ? std::string("(none)") : Describe(*version)) +
                "; this game reads version " + std::to_string(kVersion);
        return false;
    }
    const auto all = doc.find("values");
    if (all == doc.end() || !all->is_object()) {
        error = "it holds no \"values\" object";
        return false;
    }
    Entries read;
    for (const auto& [key, value] : all->items()) {
        if (!IsKey(key)) {
            error = "it holds a value under " + json(key).dump() + ", which is not a key";
            return false;
        }
        if (value.is_string()) {
            read[key] = value.get<std::string>();
        } else if (value.is_number_integer() && !value.is_number_unsigned() &&
                   value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                   value.get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
            read[key] = static_cast<int32_t>(value.get<int64_t>());
        } else if (value.is_number_unsigned() &&
                   value.get<uint64_t>() <=
                       static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            read[key] = static_cast<int32_t>(value.get<uint64_t>());
        } else {
            error = "the value of \"" + key + "\" (" + Describe(value) +
                    ") is neither a 32-bit integer nor a text";
            return false;
        }
    }
    values = std::move(read);
    return true;
}

void CheckAsLoaded(Entries& values) {
    // The values of the import while the load checks run on them.
    EntriesStore checked(values);
    KeyValueStore* installed = Platform::HasStore() ? &Platform::Store() : nullptr;
    Platform::SetStore(&checked);
    // Each value by its row (a key of no row is kept as it is), then the checks that look
    // at several keys at once.
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& entry : values) keys.push_back(entry.first);
    for (const std::string& key : keys) StoredValues::Check(key);
    MissionManager::CheckSavedValues();
    PlayerStatistics::CheckSaved();
    Platform::SetStore(installed);
}

bool Export(const SqliteStore& store, const fs::path& file, std::string& error) {
    // Being read-only is no obstacle, since exporting only reads the store; the refusal is for one
    // that is neither persistent nor read-only.
    if (!store.IsPersistent() && !store.IsReadOnly()) {
        error = "the saved state " + Quote(store.File()) + " could not be read (see above)";
        return false;
    }
    const std::string text = ToJson(store.AllValues());
    // Written beside the target and renamed at the end, so an older file at the target stays whole
    // if the write fails.
    const fs::path part = file.string() + ".part";
    std::error_code ec;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed before the test because buffered data may be written only now, and a full disk
        // then shows up as a failed stream.
        out.close();
        if (!out) {
            fs::remove(part, ec);
            error = "cannot write " + Quote(file);
            return false;
        }
    }
    fs::rename(part, file, ec);
    if (ec) {
        fs::remove(part, ec);
        error = "cannot write " + Quote(file) + " (" + ec.message() + ")";
        return false;
    }
    return true;
}

bool Import(SqliteStore& store, const fs::path& file, std::string& error, fs::path* backup) {
    std::string text;
    Entries values;
    if (!ReadText(file, text, error)) return false;
    if (!FromJson(text, values, error)) return false;
    if (!store.IsPersistent()) {
        error = "the saved state " + Quote(store.File()) +
                " cannot be written (see above; is the game running?)";
        return false;
    }
    CheckAsLoaded(values);
    const std::string base = store.File().string() + ".before-import-" + LocalStamp();
    fs::path kept = base;
    std::error_code ec;
    // Tries base, then base-1, base-2 and so on, so an earlier copy made in the same second is not
    // overwritten.
    for (int n = 1; fs::exists(kept, ec); ++n) kept = base + "-" + std::to_string(n);
    if (!store.CopyTo(kept, error)) {
        error = "no copy of the present saved state could be kept (" + error + ")";
        return false;
    }
    // The copy stays on disk if this fails, though its path is reported only on success.
    if (!store.ReplaceAll(values, error)) {
        error = "the values could not be saved (" + error + ")";
        return false;
    }
    if (backup) *backup = kept;
    return true;
}

}  // namespace zorbel::SavedStateFile
