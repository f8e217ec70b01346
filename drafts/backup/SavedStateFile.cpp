/*
 * Turns the whole store into one JSON document and puts such a document back in place of the
 * store's values. An import first passes Read, which refuses the file at the first entry it cannot
 * take, then CheckAsLoaded, which lets the economy correct the values in memory. Only after that
 * is the store touched, with the backup first and ReplaceAll last, so a failure on the way there
 * leaves its values as they were. Failures are reported as false with a message in `error`.
 */
#include "app/SavedStateFile.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <system_error>
#include <variant>

#include "economy/PlayerData.h"
#include "economy/ScienceData.h"
#include "platform/Platform.h"
#include "platform/SqliteStore.h"

namespace zorbel::SavedStateFile {
namespace fs = std::filesystem;

namespace {

using Values = SqliteStore::Entries;

// The values of an import while they are checked: a store of its own, so the checks
// of the economy run on them exactly as on a start of the game.
class CheckedValues final : public KeyValueStore {
public:
    explicit CheckedValues(Values values) : values_(std::move(values)) {}
    // A value of the other type counts as missing: if "diamondCount" came in as the text "25",
    // get_if gives null and the caller gets its default.
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
        const auto it = values_.find(std::string(key));
        const int32_t* v = it == values_.end() ? nullptr : std::get_if<int32_t>(&it->second);
        return v ? *v : defaultValue;
    }
    void SetInt(std::string_view key, int32_t value) override { values_[std::string(key)] = value; }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto it = values_.find(std::string(key));
        const std::string* v =
            it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
        return v ? *v : std::string(defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = std::string(value);
    }
    // True whatever the type, so a key can exist here while GetInt still answers with the default.
    bool HasKey(std::string_view key) const override { return values_.count(std::string(key)) > 0; }
    // Writes go straight to the map in memory, so there is nothing to group.
    void BeginBatch() override {}
    void EndBatch() override {}
    const Values& All() const { return values_; }

private:
    Values values_;
};

// Runs the load checks of the wallet, the farms, their lines and research on `values`.
void CheckAsLoaded(CheckedValues& values) {
    KeyValueStore* installed = Platform::HasStore() ? &Platform::Store() : nullptr;
    Platform::SetStore(&values);
    {
        // The inner block destroys `player` while `values` is still installed, before the former
        // store comes back.
        PlayerData player;
        player.Init();
        for (int t = 0; t < kFactoryTypeCount; ++t) {
            for (int n = 0; n < kNormalScienceTypeCount; ++n) {
                ScienceData(static_cast<FactoryType>(t), static_cast<NormalScienceType>(n));
            }
        }
        for (int d = 0; d < kDiamondScienceTypeCount; ++d) {
            ScienceData(static_cast<DiamondScienceType>(d));
        }
    }
    // Puts back null when no store was installed before.
    Platform::SetStore(installed);
}

// Fills `values` entry by entry, so after a false return it may hold a part of the file and must
// be dropped, as Import does.
bool Read(const fs::path& file, Values& values, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read '" + file.string() + "'";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error gives a discarded value; an empty file ends up here too.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
        error = "'" + file.string() + "' is not a JSON file";
        return false;
    }
    // contains() has to come before each [] because `doc` is const, and [] on a const object does
    // not allow a missing key.
    if (!doc.is_object() || !doc.contains("format") || doc["format"] != kFormat) {
        error = "'" + file.string() + "' is not a saved state of Zorbel (no \"format\": \"" +
                kFormat + "\")";
        return false;
    }
    if (!doc.contains("version") || doc["version"] != kVersion) {
        error = "'" + file.string() + "' is of another version of the saved state file";
        return false;
    }
    if (!doc.contains("values") || !doc["values"].is_object()) {
        error = "'" + file.string() + "' holds no \"values\" object";
        return false;
    }
    for (const auto& [key, value] : doc["values"].items()) {
        if (key.empty()) {
            error = "'" + file.string() + "' has a value without a key";
            return false;
        }
        if (value.is_string()) {
            // Numbers with a fraction or exponent are floating point to the parser, so even 25.0
            // is refused, not rounded.
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value >= std::numeric_limits<int32_t>::min() &&
                   value <= std::numeric_limits<int32_t>::max()) {
            values[key] = value.get<int32_t>();
        } else {
            error = "'" + file.string() + "': the value of \"" + key +
                    "\" is neither a 32-bit integer nor a text";
            return false;
        }
    }
    return true;
}

}  // namespace

bool Export(const SqliteStore& store, const fs::path& file, std::string& error) {
    // Starts as an object, not null, so an empty store still exports a "values" object that Read
    // accepts.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : store.AllValues()) {
        if (const int32_t* i = std::get_if<int32_t>(&value)) {
            values[key] = *i;
        } else {
            values[key] = std::get<std::string>(value);
        }
    }
    const nlohmann::json doc = {{"format", kFormat}, {"version", kVersion}, {"values", values}};
    // Invalid UTF-8 in a text is kept byte for byte as escapes, never refused.
    const std::string text =
        doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Beside the target, so that the rename stays within one file system.
    const fs::path temporary = file.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushed before the check, since a full disk may only show once the buffered text is
        // written out.
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(temporary, ec);
            error = "cannot write '" + file.string() + "'";
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        error = "cannot write '" + file.string() + "' (" + ec.message() + ")";
        return false;
    }
    return true;
}

bool Import(SqliteStore& store, const fs::path& file, std::string& error, fs::path* backup) {
    Values read;
    if (!Read(file, read, error)) return false;
    CheckedValues values(std::move(read));
    CheckAsLoaded(values);
    if (!store.IsPersistent()) {
        error = "the saved state file cannot be written, nothing is imported";
        return false;
    }
    fs::path kept;
    if (!store.Backup("before-import", kept, error)) {
        error = "no backup of the present state could be made (" + error + "), nothing is imported";
        return false;
    }
    // Set before ReplaceAll, so the caller learns the backup's name even if the replacement then
    // fails.
    if (backup) *backup = kept;
    if (!store.ReplaceAll(values.All(), error)) {
        error = "the values could not be saved (" + error + "), nothing is imported";
        return false;
    }
    return true;
}

}  // namespace zorbel::SavedStateFile
