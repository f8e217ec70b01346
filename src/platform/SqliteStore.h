#pragma once
// The saved-state store of the game: one SQLite database file in the data folder.
//
// Every value is also held in memory, so reads never touch the disk and a write
// that the disk refuses still leaves the running game consistent. The file is
// only ever the durable copy: each Set* commits before it returns.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zorbel {

class SqliteStore final : public KeyValueStore {
public:
    // Opens `file`, creating it and its parent folders when missing. A damaged
    // file is moved aside (never deleted) and an empty store started; when no
    // file can be used at all the values are kept in memory for this run.
    // While the store lives it holds the file's lock: a second store on the same
    // file finds it in use and keeps its values in memory.
    explicit SqliteStore(std::filesystem::path file);
    ~SqliteStore() override;

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    void SetInt(std::string_view key, int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;

    // False when no database file could be used and nothing is being saved.
    bool IsPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& File() const { return file_; }

    // Marks the files of this store's own format.
    static constexpr int32_t kApplicationId = 0x5A52424C;

private:
    using Value = std::variant<int32_t, std::string>;

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    void Open();
    // Opens and checks the file; on failure fills `reason`, closes and returns false.
    bool TryOpen(std::string& reason, bool& inUse);
    bool Load(std::string& reason);
    void Close();

    void Set(std::string_view key, Value value);
    bool Write(std::string_view key, const Value& value);
    void FlushHeld();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
    // Keys whose latest value the file refused; written again after the next good write.
    std::set<std::string, std::less<>> held_;
    std::string writeError_;
};

}  // namespace zorbel
