/*
 * Keeps every saved value in an in-memory map and writes changes through to a SQLite table, so
 * reads are answered from memory and do not touch the file. A set outside a batch is written at
 * once, while sets inside a batch gather their keys until the outermost end commits them in one
 * transaction. Keys whose write failed stay held, and each later commit tries them again together
 * with its own. Notices tell a handler when such a spell of failures starts and when it ends.
 */
#include "platform/SqliteStore.h"

#include <sqlite3.h>

#include <utility>

#include "platform/Log.h"
#include "platform/PathText.h"
#include "platform/SqliteStoreShared.h"
#include "platform/StoreChecksum.h"

namespace zorbel {
namespace fs = std::filesystem;
using sqlite_store::Run;

SqliteStore::SqliteStore(fs::path file, StoreBackups backups)
    : file_(std::move(file)), backups_(backups) {
    Open();
    // Backups need an open file and a positive keep count. The first timed one falls due a full
    // interval from now, whether or not one is made at opening.
    if (db_ && backups_.keep > 0) {
        nextBackup_ = std::chrono::steady_clock::now() + backups_.every;
        if (backups_.atOpening) RotateBackups();
    }
}

// A batch still open is committed rather than dropped, then held values get one last try before
// the file closes.
SqliteStore::~SqliteStore() {
    if (depth_ > 0) {
        depth_ = 0;
        Commit();
    }
    if (db_ && !held_.empty() && !RetryUnsaved()) {
        LogError("saved state file " + Quote(file_) + ": " + std::to_string(held_.size()) +
                 " values could not be saved before closing (" + writeError_ + ")");
    }
    Close();
}

void SqliteStore::Close() {
    // The statement goes first, because sqlite3_close refuses a connection that still has
    // unfinalized statements.
    if (put_) sqlite3_finalize(put_);
    put_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

int32_t SqliteStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // A value stored as text is not converted: the caller gets the default, although HasKey says
    // true.
    const int32_t* value = std::get_if<int32_t>(&it->second);
    return value ? *value : defaultValue;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

bool SqliteStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SqliteStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SqliteStore::BeginBatch() {
    ++depth_;
}

void SqliteStore::EndBatch() {
    if (depth_ == 0) {
        LogError("saved state: a batch was ended that was never begun; ignored");
        return;
    }
    // Batches nest. At depth 2 the inner end only lowers it to 1, and the outer end writes.
    if (--depth_ == 0) {
        Commit();
        BackUpWhenDue();
    }
}

void SqliteStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), std::move(value)).first;
    } else {
        // Memory changes before the file does, so reads see the new value even if its write fails
        // or no file is open.
        it->second = std::move(value);
    }
    if (!db_) return;

    // With values held, this shortcut is skipped so that Commit writes them along with the new
    // one.
    if (depth_ == 0 && held_.empty()) {
        // The common case: one value, one commit of its own.
        if (!Write(it->first, it->second)) Failed({it->first});
        BackUpWhenDue();
        return;
    }
    // Only the key is noted. A key set to 1 and then 2 in one batch is written once, as 2.
    pending_.insert(it->first);
    if (depth_ == 0) {
        Commit();
        BackUpWhenDue();
    }
}

void SqliteStore::Commit() {
    if (!db_) {
        pending_.clear();
        return;
    }
    // Held keys count too, so even an empty batch retries them.
    if (pending_.empty() && held_.empty()) return;
    std::set<std::string, std::less<>> keys = std::move(pending_);
    pending_.clear();
    const bool wasFailing = !held_.empty();
    keys.insert(held_.begin(), held_.end());
    if (!WriteAll(keys)) {
        // The set already includes the earlier held keys, so nothing is lost.
        Failed(keys);
        return;
    }
    held_.clear();
    if (wasFailing) {
        LogInfo("saved state file " + Quote(file_) +
                " accepts writes again; every held value is saved");
        Notify(StoreNotice::WritesSaved);
    }
}

void SqliteStore::Failed(const std::set<std::string, std::less<>>& keys) {
    if (held_.empty()) {
        // Once per spell of failures; the values are kept and written again later.
        std::string names;
        int shown = 0;
        for (const std::string& key : keys) {
            // Names at most three keys: a, b, c, d gives 'a', 'b', 'c', ... while exactly three
            // get no dots.
            if (shown++ == 3) {
                names += ", ...";
                break;
            }
            names += (names.empty() ? "'" : ", '") + key + "'";
        }
        LogError("cannot save " + names + " to saved state file " + Quote(file_) + " (" +
                 writeError_ + "); keeping it in memory and saving it with a later write");
        Notify(StoreNotice::WritesFailing);
    }
    held_.insert(keys.begin(), keys.end());
}

// Also writes keys pending in an open batch, since Commit takes both sets.
bool SqliteStore::RetryUnsaved() {
    if (held_.empty()) return true;
    if (!db_) return false;
    Commit();
    return held_.empty();
}

// All or nothing: several keys share one transaction, and a single key relies on SQLite's own
// commit per statement.
bool SqliteStore::WriteAll(const std::set<std::string, std::less<>>& keys) {
    auto write = [&](const std::string& key) {
        const auto it = values_.find(key);
        return it == values_.end() || Write(it->first, it->second);
    };
    if (keys.size() == 1) return write(*keys.begin());

    int rc = Run(db_, "BEGIN");
    if (rc != SQLITE_OK) {
        writeError_ = sqlite3_errmsg(db_);
        return false;
    }
    bool ok = true;
    for (const std::string& key : keys) {
        if (!write(key)) {
            ok = false;
            break;
        }
    }
    if (ok && (rc = Run(db_, "COMMIT")) != SQLITE_OK) {
        writeError_ = sqlite3_errmsg(db_);
        ok = false;
    }
    // A failed statement or commit may leave the transaction open; none of it is kept.
    if (!ok && !sqlite3_get_autocommit(db_)) Run(db_, "ROLLBACK");
    return ok;
}

// SQLITE_STATIC makes no copy, so key and value must outlive the step that follows. The checksum
// is bound only if the statement has a third parameter.
void SqliteStore::BindRow(sqlite3_stmt* put, std::string_view key, const Value& value) {
    // An empty view may carry a null pointer, which SQLite would store as NULL.
    static constexpr char kEmpty[] = "";
    sqlite3_bind_text(put, 1, key.empty() ? kEmpty : key.data(), static_cast<int>(key.size()),
                      SQLITE_STATIC);
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(put, 2, *i);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(put, 2, s.c_str(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    if (sqlite3_bind_parameter_count(put) == 3)
        sqlite3_bind_int64(put, 3, StoreChecksum(key, value));
}

bool SqliteStore::Write(std::string_view key, const Value& value) {
    // SQLite rejects binds on a statement that has been stepped but not reset.
    sqlite3_reset(put_);
    BindRow(put_, key, value);
    const int rc = sqlite3_step(put_);
    if (rc != SQLITE_DONE) writeError_ = sqlite3_errmsg(db_);
    sqlite3_reset(put_);
    // Called per row, so within a transaction it runs before the COMMIT.
    if (rc == SQLITE_DONE && rowWritten_) rowWritten_();
    return rc == SQLITE_DONE;
}

bool SqliteStore::Checkpoint() {
    // Refused without a log line when there is no open file, it is read-only or a batch is open.
    if (!db_ || readOnly_ || depth_ > 0) return false;
    int logFrames = 0;
    int copied = 0;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &copied);
    if (rc != SQLITE_OK) {
        LogError(std::string("saved state: folding the log into the file failed: ") +
                 sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

SqliteStore::Entries SqliteStore::AllValues() const {
    return Entries(values_.begin(), values_.end());
}

// The file is replaced first, in one transaction, and memory only after the commit, so a failure
// leaves the values in memory as they were.
bool SqliteStore::ReplaceAll(const Entries& values, std::string& error) {
    if (!db_ || depth_ > 0) {
        error = db_ ? "a batch of writes is open" : "the saved state file is not open for writing";
        return false;
    }
    bool ok = Run(db_, "BEGIN") == SQLITE_OK && Run(db_, "DELETE FROM entries") == SQLITE_OK;
    if (!ok) writeError_ = sqlite3_errmsg(db_);
    for (auto it = values.begin(); ok && it != values.end(); ++it)
        ok = Write(it->first, it->second);
    if (ok && Run(db_, "COMMIT") != SQLITE_OK) {
        writeError_ = sqlite3_errmsg(db_);
        ok = false;
    }
    if (!ok) {
        if (!sqlite3_get_autocommit(db_)) Run(db_, "ROLLBACK");
        error = writeError_;
        return false;
    }
    values_.clear();
    values_.insert(values.begin(), values.end());
    // Held keys refer to values that were just replaced, so there is nothing left to retry.
    held_.clear();
    return true;
}

void SqliteStore::SetNoticeHandler(NoticeHandler handler) {
    noticeHandler_ = std::move(handler);
    if (!noticeHandler_) return;
    // Notices raised before a handler existed are delivered now, in order. The list is moved out
    // first, so a handler that causes new notices cannot disturb the loop.
    std::vector<StoreNotice> waiting = std::move(undelivered_);
    undelivered_.clear();
    for (StoreNotice notice : waiting) noticeHandler_(notice);
}

void SqliteStore::Notify(StoreNotice notice) {
    if (noticeHandler_) {
        noticeHandler_(notice);
    } else {
        undelivered_.push_back(notice);
    }
}

}  // namespace zorbel
