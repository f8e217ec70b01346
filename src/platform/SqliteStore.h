#pragma once
// The saved-state store of the game: one SQLite database file in the data folder.
//
// Every value is also held in memory, so reads never touch the disk and a write
// that the disk refuses still leaves the running game consistent. The file is
// only ever the durable copy: each Set* commits before it returns, and the writes
// of a batch (StoreTransaction) commit together when it ends.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zorbel {

// What the player is told about the store (once per change of state).
enum class StoreNotice {
    ReadOnly,       // the file is valid but cannot be written: nothing is saved this run
    Restored,       // values that failed their checksum were taken from an older copy (or lost)
    WritesFailing,  // writes are refused (full disk, lost permission): values wait in memory
    WritesSaved,    // writes are accepted again and every waiting value is saved
};

// Copies of the store kept beside it, "<file>.backup-1" (the newest) to "<file>.backup-<keep>".
struct StoreBackups {
    int keep = 0;  // 0: none are made, and none is restored
    // A copy at opening, and one whenever `every` has passed since the last (checked after
    // each commit); zero: only at opening.
    std::chrono::steady_clock::duration every{};
    bool atOpening = true;
};

class SqliteStore final : public KeyValueStore {
public:
    using NoticeHandler = std::function<void(StoreNotice)>;
    using Value = std::variant<int32_t, std::string>;
    using Entries = std::map<std::string, Value>;

    // Opens `file`, creating it and its parent folders when missing. A damaged
    // file is moved aside (never deleted) and an empty store started; a valid file
    // that cannot be written is read and left untouched; when no file can be used
    // at all the values are kept in memory for this run.
    // While the store lives it holds the file's lock: a second store on the same
    // file finds it in use and keeps its values in memory.
    //
    // With `backups`, a damaged or empty (0-byte) file is replaced by the newest valid
    // backup instead (the damaged one is still kept aside), and copies are made as the
    // policy says.
    explicit SqliteStore(std::filesystem::path file, StoreBackups backups = {});
    ~SqliteStore() override;

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    void SetInt(std::string_view key, int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void BeginBatch() override;
    void EndBatch() override;

    // False when no database file could be used and nothing is being saved.
    bool IsPersistent() const { return db_ != nullptr; }
    // True when the values were read from a valid file that cannot be written.
    bool IsReadOnly() const { return readOnly_; }
    // True when another program (a second game among them) holds the file: nothing of it
    // was read.
    bool IsInUseElsewhere() const { return inUse_; }
    // Values written but not yet saved because the file refused them.
    bool HasUnsavedValues() const { return !held_.empty(); }
    // Writes the values the file refused before; true when nothing is left unsaved.
    bool RetryUnsaved();

    // Folds the log into the file and cuts the log to nothing, so the two files hold the
    // state in as few bytes as they can (the browser build does it before each sync of its
    // storage, which copies changed files whole). False when a batch is open or SQLite
    // refuses; the store stays as it was.
    bool Checkpoint();

    // Every value held, in key order.
    Entries AllValues() const;
    // Replaces every value with `values` in one commit; false (nothing changed) with
    // `error` when the file refuses it or none is open for writing.
    bool ReplaceAll(const Entries& values, std::string& error);
    // Copies the store, through SQLite's online backup, to `target`: written whole under
    // "<target>.part" first and renamed, so a kill never leaves half a copy under the name.
    bool CopyTo(const std::filesystem::path& target, std::string& error);
    // "<file>.backup-<n>".
    std::filesystem::path BackupFile(int n) const;
    // Reads the values of a store file without writing to it or beside it; false with
    // `reason` when it fails the store's checks. A value that fails its checksum is never
    // read: with `failed`, its key goes there; without, the whole file fails.
    static bool ReadFile(const std::filesystem::path& file, Entries& values, std::string& reason,
                         std::vector<std::string>* failed = nullptr);

    // Where the notices for the player go; notices raised before a handler is set
    // (at opening) are delivered to it when it is set.
    void SetNoticeHandler(NoticeHandler handler);
    // Called after each value is written to the file, before its commit when it is part of
    // a batch (tests; the browser build syncs its storage on the frame after).
    void SetRowWrittenHook(std::function<void()> hook) { rowWritten_ = std::move(hook); }
    // Called after each step of pages copied into a backup, and before its rename (tests).
    void SetBackupStepHook(std::function<void()> hook) { backupStep_ = std::move(hook); }
    const std::filesystem::path& File() const { return file_; }

    // Marks the files of this store's own format.
    static constexpr int32_t kApplicationId = 0x5A52424C;

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    void Open();
    // Opens and checks the file; on failure fills `reason`, closes and returns false.
    // `rc` receives SQLite's code of the failure.
    bool TryOpen(std::string& reason, int& rc);
    // Opens the file for reading only and loads it; false (with `reason`) when it
    // fails any check.
    bool TryOpenReadOnly(std::string& reason, int& rc);
    // The checks shared by both ways of opening: format, integrity, table layout.
    bool Check(bool& blank, std::string& reason, int& rc);
    // Reads every valid value; those that fail their checksum are taken from the backups.
    bool Load(std::string& reason);
    void Close();
    // Gives every value of a file written before checksums its checksum, in one commit.
    void AddChecksums();
    // Writes what Load mended from the backups in place of the rows that failed.
    void SaveRepairs();
    // For each key in `failed`, the value of the newest backup that holds it valid; and,
    // since a damaged key reads as another, what the newest backup holds that the file
    // lacks. Says for the log what was taken from where.
    std::string TakeFromBackups(const std::vector<std::string>& failed);
    // Binds a row's key, value and (when the statement takes one) checksum.
    static void BindRow(sqlite3_stmt* put, std::string_view key, const Value& value);

    void Set(std::string_view key, Value value);
    bool Write(std::string_view key, const Value& value);
    // Writes `keys` (held ones included) in one commit.
    bool WriteAll(const std::set<std::string, std::less<>>& keys);
    void Commit();
    void Failed(const std::set<std::string, std::less<>>& keys);
    void Notify(StoreNotice notice);
    // Writes a whole copy of the store to `part` (any leftover of an earlier try goes).
    bool MakeCopy(const std::filesystem::path& part, std::string& error);
    // Puts the newest valid backup in place of the file; its name and time in `restored`.
    bool RestoreBackup(std::string& restored);
    // A new "<file>.backup-1", the older ones moved up one and the oldest dropped; nothing
    // when the newest already holds the same values.
    void RotateBackups();
    void BackUpWhenDue();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
    // Keys whose latest value the file refused; written again with the next commit.
    std::set<std::string, std::less<>> held_;
    // Keys written in the open batch, saved when it ends.
    std::set<std::string, std::less<>> pending_;
    int depth_ = 0;
    bool readOnly_ = false;
    bool inUse_ = false;
    // The file's values carry checksums.
    bool summed_ = false;
    // Rows of the file that failed their checksum, and the keys mended from the backups.
    std::vector<std::string> failedRows_;
    std::set<std::string, std::less<>> mended_;
    std::string writeError_;
    NoticeHandler noticeHandler_;
    std::vector<StoreNotice> undelivered_;
    std::function<void()> rowWritten_;
    std::function<void()> backupStep_;
    StoreBackups backups_;
    std::chrono::steady_clock::time_point nextBackup_;
};

}  // namespace zorbel
