#include <sqlite3.h>
#include <stdlib.h>

#include <cctype>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/PathText.h"
#include "platform/SqliteStore.h"
#include "platform/SqliteStoreShared.h"
#include "platform/StoreChecksum.h"

// Opening the store: the checks a file passes before it is read, and what is done with
// one that fails them (read only, moved aside, replaced by a backup).
namespace zorbel {
namespace fs = std::filesystem;
using namespace sqlite_store;

namespace {

// How long a write waits for another program that holds the file (a second copy
// of the game). Kept short: writes happen on the main thread.
constexpr int kBusyTimeoutMs = 100;

constexpr const char* kCreateSchema =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value NOT NULL, sum INTEGER) "
    "WITHOUT ROWID";

// The value column has no declared type, so SQLite keeps each value's own kind:
// an integer stays INTEGER and a text stays TEXT, even when it looks like a number.
// Each value is written with its checksum.
constexpr const char* kPut = "INSERT OR REPLACE INTO entries(key, value, sum) VALUES(?1, ?2, ?3)";
// For a file whose checksums could not be added (its values are written as they were).
constexpr const char* kPutWithoutSum = "INSERT OR REPLACE INTO entries(key, value) VALUES(?1, ?2)";

bool IsInUse(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The file's bytes are not a store of ours; anything else (no permission, a read-only
// folder or disk, an I/O error) says nothing about the file's contents.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The path as the path part of an SQLite "file:" name: every byte other than letters,
// digits, "/", "-", "." and "_" percent-encoded.
std::string UriPath(const fs::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string plain = fs::absolute(path).string();
    std::string encoded;
    for (const unsigned char c : plain) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return encoded;
}

// The checks every file of ours passes before it is read: format, integrity, table
// layout. `blank` tells a file with no table yet (a new one), `summed` a table whose values
// carry their checksums (files written before them have none).
bool CheckDatabase(sqlite3* db, bool& blank, bool& summed, std::string& reason, int& rc) {
    std::string text;
    if ((rc = Run(db, "PRAGMA application_id", &text)) != SQLITE_OK) return false;
    const long long applicationId = std::strtoll(text.c_str(), nullptr, 10);
    if ((rc = Run(db, "PRAGMA quick_check", &text)) != SQLITE_OK) return false;
    if (text != "ok") {
        rc = SQLITE_CORRUPT;
        reason = "integrity check failed: " + text;
        return false;
    }
    if ((rc = Run(db, "SELECT count(*) FROM sqlite_master", &text)) != SQLITE_OK) return false;
    blank = text == "0";

    if (applicationId == SqliteStore::kApplicationId) {
        // Exactly the columns of the table this store creates, or of the one it created
        // before values carried checksums.
        std::string shape;
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('entries')", -1,
                                &stmt, nullptr);
        if (rc != SQLITE_OK) return false;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            for (int c = 0; c < 3; ++c) {
                const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                shape += s ? s : "";
                shape += c < 2 ? "," : ";";
            }
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return false;
        rc = SQLITE_OK;
        summed = shape == "key,TEXT,1;value,,0;sum,INTEGER,0;";
        if (!summed && shape != "key,TEXT,1;value,,0;") {
            rc = SQLITE_CORRUPT;
            reason = "its table has an unexpected layout";
            return false;
        }
    } else if (!(applicationId == 0 && blank)) {
        rc = SQLITE_CORRUPT;
        reason = "it is a database of some other program";
        return false;
    }
    return true;
}

// What reading the rows found besides the values.
struct ReadRows {
    // Values neither a 32-bit integer nor a text, in a file without checksums.
    int ignored = 0;
    // Keys (as found) whose row fails its checksum: never read as values.
    std::vector<std::string> failed;
};

// Reads every valid row into `put`.
template <typename Put>
bool LoadRows(sqlite3* db, bool summed, Put put, ReadRows& rows, std::string& reason) {
    sqlite3_stmt* stmt = nullptr;
    const char* select =
        summed ? "SELECT key, value, sum FROM entries" : "SELECT key, value, NULL FROM entries";
    int rc = sqlite3_prepare_v2(db, select, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        reason = sqlite3_errmsg(db);
        return false;
    }
    rows = {};
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key = k ? std::string(k, sqlite3_column_bytes(stmt, 0)) : std::string();
        std::optional<SqliteStore::Value> value;
        switch (sqlite3_column_type(stmt, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
                if (v >= std::numeric_limits<int32_t>::min() &&
                    v <= std::numeric_limits<int32_t>::max()) {
                    value = static_cast<int32_t>(v);
                }
                break;
            }
            case SQLITE_TEXT: {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
                value = std::string(t, sqlite3_column_bytes(stmt, 1));
                break;
            }
            default:
                break;
        }
        // A value of a kind the store never writes is damage where values carry sums.
        const bool valid =
            value && (!summed || (sqlite3_column_type(stmt, 2) == SQLITE_INTEGER &&
                                  sqlite3_column_int64(stmt, 2) == StoreChecksum(key, *value)));
        if (valid) {
            put(std::move(key), std::move(*value));
        } else if (summed) {
            rows.failed.push_back(std::move(key));
        } else {
            ++rows.ignored;
        }
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

// Names for a log line: the first few, quoted.
std::string SomeNames(const std::vector<std::string>& keys) {
    std::string names;
    for (size_t i = 0; i < keys.size() && i < 3; ++i) names += (i ? ", '" : "'") + keys[i] + "'";
    if (keys.size() > 3) names += ", ...";
    return names;
}

}  // namespace

void SqliteStore::Open() {
    const std::string memoryOnly =
        "; keeping values in memory for this run only, nothing will be saved";

    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    if (ec) {
        LogError("cannot create the folder of saved state file " + Quote(file_) + " (" +
                 ec.message() + ")" + memoryOnly);
        Notify(StoreNotice::ReadOnly);
        return;
    }

    const bool existed = Exists(file_);
    const bool regular = existed && fs::is_regular_file(file_, ec);
    if (regular && fs::file_size(file_, ec) == 0 && !ec) {
        // Either a run killed right after creating it, or a store cut off by the disk or
        // another program: there is nothing to read either way, but the player is told.
        std::string restored;
        if (RestoreBackup(restored)) {
            LogError("saved state file " + Quote(file_) + " is empty (0 bytes); restored " +
                     restored);
        } else {
            LogError("saved state file " + Quote(file_) +
                     " is empty (0 bytes), no saved progress is in it; starting with an empty "
                     "store");
        }
    }
    std::string reason;
    int rc = SQLITE_OK;
    if (TryOpen(reason, rc)) return;

    if (IsInUse(rc)) {
        inUse_ = true;
        LogError("saved state file " + Quote(file_) + " is in use by another program (" + reason +
                 ")" + memoryOnly);
        Notify(StoreNotice::ReadOnly);
        return;
    }
    if (!existed) {
        LogError("cannot create saved state file " + Quote(file_) + " (" + reason + ")" +
                 memoryOnly);
        Notify(StoreNotice::ReadOnly);
        return;
    }

    if (regular && !IsDamage(rc)) {
        // Valid or not, a file we cannot write is never moved aside on that ground alone:
        // read what it holds and leave it as it is.
        std::string readReason;
        int readRc = SQLITE_OK;
        if (TryOpenReadOnly(readReason, readRc)) {
            readOnly_ = true;
            LogError("saved state file " + Quote(file_) + " cannot be written (" + reason +
                     "); its progress is loaded, but nothing will be saved this run");
            Notify(StoreNotice::ReadOnly);
            return;
        }
        if (IsInUse(readRc)) {
            inUse_ = true;
            LogError("saved state file " + Quote(file_) + " is in use by another program (" +
                     readReason + ")" + memoryOnly);
            Notify(StoreNotice::ReadOnly);
            return;
        }
        if (!IsDamage(readRc)) {
            LogError("saved state file " + Quote(file_) + " cannot be opened (" + reason + "; " +
                     readReason + "); it is left untouched" + memoryOnly);
            Notify(StoreNotice::ReadOnly);
            return;
        }
        reason = readReason;
    }

    std::string moveError;
    const std::optional<fs::path> aside = MoveAside(file_, moveError);
    if (!aside) {
        LogError("saved state file " + Quote(file_) + " cannot be used (" + reason +
                 ") and could not be moved aside (" + moveError + ")" + memoryOnly);
        Notify(StoreNotice::ReadOnly);
        return;
    }

    std::string restored;
    std::string freshReason;
    if (RestoreBackup(restored)) {
        if (TryOpen(freshReason, rc)) {
            LogError("saved state file " + Quote(file_) + " cannot be used (" + reason +
                     "); kept it as " + Quote(*aside) + " and restored " + restored);
            return;
        }
        // The copy failed where the backup passed; it goes, the backup stays.
        RemoveWithCompanions(file_);
    }
    if (!TryOpen(freshReason, rc)) {
        LogError("saved state file " + Quote(file_) + " cannot be used (" + reason +
                 "), kept it as " + Quote(*aside) + ", but a new file cannot be created (" +
                 freshReason + ")" + memoryOnly);
        Notify(StoreNotice::ReadOnly);
        return;
    }
    LogError("saved state file " + Quote(file_) + " cannot be used (" + reason + "); kept it as " +
             Quote(*aside) + " and started with an empty store");
}

bool SqliteStore::Check(bool& blank, std::string& reason, int& rc) {
    return CheckDatabase(db_, blank, summed_, reason, rc);
}

bool SqliteStore::TryOpen(std::string& reason, int& rc) {
    auto fail = [&](std::string why) {
        if (why.empty()) why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        reason = Shorten(std::move(why));
        Close();
        return false;
    };

    std::error_code ec;
    const bool fresh = !fs::exists(file_, ec) || fs::file_size(file_, ec) == 0;
    rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail({});
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file has passed its checks, closing must not write into it: a
    // damaged file is kept exactly as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite falls back to reading when the file's permissions refuse writing.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        rc = SQLITE_READONLY;
        return fail("no permission to write it");
    }

    // The game is the file's only user, so it takes the file lock once and keeps it:
    // that spares the lock calls of every write, and a second copy of the game
    // finds the file in use instead of mixing its writes into ours.
    std::string text;
    if ((rc = Run(db_, "PRAGMA locking_mode=EXCLUSIVE")) != SQLITE_OK) return fail({});
    // Small pages: a write appends one page to the log, and the whole store is a few
    // dozen kilobytes. Only a file still empty takes it, so it must come before the
    // first transaction; an existing file keeps its own size.
    if ((rc = Run(db_, "PRAGMA page_size=1024")) != SQLITE_OK) return fail({});
    // A new file takes the log before its first page is written, and is set up without
    // waiting for the disk: it holds nothing yet that a power cut could lose. One cut
    // before the disk has it leaves an empty file (a first start again) or one that fails
    // its checks (kept aside, and an empty store starts): either way, nothing saved.
    if (fresh && ((rc = Run(db_, "PRAGMA synchronous=OFF")) != SQLITE_OK ||
                  (rc = Run(db_, "PRAGMA journal_mode=WAL", &text)) != SQLITE_OK)) {
        return fail({});
    }
    if ((rc = Run(db_, "BEGIN EXCLUSIVE")) != SQLITE_OK) return fail({});
    if ((rc = Run(db_, "COMMIT")) != SQLITE_OK) return fail({});

    bool blank = false;
    if (!Check(blank, reason, rc)) return fail(reason);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // WAL with synchronous=NORMAL: a commit is complete once its frames are written
    // to the log file, without an fsync. That keeps every returned write through a
    // crash or kill of the process (the data is in the operating system's hands),
    // which is what the game needs when the system ends a paused app; only a power
    // cut or kernel crash may lose the last writes, and never corrupts the file.
    // FULL would add an fsync per write, milliseconds instead of microseconds.
    if ((rc = Run(db_, "PRAGMA journal_mode=WAL", &text)) != SQLITE_OK) return fail({});
    if (text != "wal")
        LogInfo("saved state file " + Quote(file_) + " uses journal mode " + text + ", not WAL");
    if (!fresh && (rc = Run(db_, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail({});
#ifdef __EMSCRIPTEN__
    // The browser's storage takes changed files whole at every sync (web/BrowserStorage): the
    // log is folded into the file every 64 pages and cut back to 64 KB, so that what each
    // write sends stays small however long the game runs (by default it grows to 4 MB).
    if ((rc = Run(db_, "PRAGMA wal_autocheckpoint=64")) != SQLITE_OK) return fail({});
    if ((rc = Run(db_, "PRAGMA journal_size_limit=65536")) != SQLITE_OK) return fail({});
#endif

    if (blank) {
        const std::string create = std::string("BEGIN; ") + kCreateSchema +
                                   "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                                   "; COMMIT;";
        rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail({});
        summed_ = true;
    }
    // The game's own writes wait for the disk as in any store (see above).
    if (fresh && (rc = Run(db_, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail({});

    values_.clear();
    if (!Load(reason)) {
        rc = sqlite3_extended_errcode(db_);
        return fail(reason);
    }
    // A file written before values carried checksums gains them, all in one commit.
    if (!summed_) AddChecksums();

    rc = sqlite3_prepare_v3(db_, summed_ ? kPut : kPutWithoutSum, -1, SQLITE_PREPARE_PERSISTENT,
                            &put_, nullptr);
    if (rc != SQLITE_OK) return fail({});
    if (!failedRows_.empty()) SaveRepairs();
    return true;
}

void SqliteStore::AddChecksums() {
    bool ok = Run(db_, "BEGIN") == SQLITE_OK &&
              Run(db_, "ALTER TABLE entries ADD COLUMN sum INTEGER") == SQLITE_OK;
    sqlite3_stmt* put = nullptr;
    ok = ok && sqlite3_prepare_v2(db_, kPut, -1, &put, nullptr) == SQLITE_OK;
    for (auto it = values_.begin(); ok && it != values_.end(); ++it) {
        BindRow(put, it->first, it->second);
        ok = sqlite3_step(put) == SQLITE_DONE;
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    // What could not be read (a kind the store never writes, already logged) would fail its
    // checksum at every start from now on.
    ok = ok && Run(db_, "DELETE FROM entries WHERE sum IS NULL") == SQLITE_OK;
    ok = ok && Run(db_, "COMMIT") == SQLITE_OK;
    if (ok) {
        summed_ = true;
        return;
    }
    // Written as before this run; the next start tries again.
    LogError("saved state file " + Quote(file_) + ": its values could not be given checksums (" +
             Shorten(sqlite3_errmsg(db_)) + ")");
    if (!sqlite3_get_autocommit(db_)) Run(db_, "ROLLBACK");
}

void SqliteStore::SaveRepairs() {
    // The rows that failed go; what a backup held of them takes their place.
    bool ok = Run(db_, "BEGIN") == SQLITE_OK;
    sqlite3_stmt* drop = nullptr;
    ok = ok && sqlite3_prepare_v2(db_, "DELETE FROM entries WHERE key = ?1", -1, &drop, nullptr) ==
                   SQLITE_OK;
    for (auto it = failedRows_.begin(); ok && it != failedRows_.end(); ++it) {
        sqlite3_bind_text(drop, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
        ok = sqlite3_step(drop) == SQLITE_DONE;
        sqlite3_reset(drop);
    }
    sqlite3_finalize(drop);
    for (auto it = mended_.begin(); ok && it != mended_.end(); ++it) {
        const auto value = values_.find(*it);
        ok = value == values_.end() || Write(value->first, value->second);
    }
    ok = ok && Run(db_, "COMMIT") == SQLITE_OK;
    if (!ok) {
        writeError_ = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) Run(db_, "ROLLBACK");
        // Held like any refused write: the mended values are saved with a later one.
        Failed(mended_);
    }
    failedRows_.clear();
    mended_.clear();
}

bool SqliteStore::TryOpenReadOnly(std::string& reason, int& rc) {
    // Without a log file beside it, the file holds every value, and reading it as
    // immutable needs neither a log nor a lock, which a read-only folder or file could
    // not give. A log left by a killed run must be replayed, which takes a writable
    // file: a copy of both in the temporary folder is read instead.
    std::optional<fs::path> copyFolder;
    std::string name = "file:" + UriPath(file_) + "?immutable=1";
    int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    if (Exists(file_.string() + "-wal")) {
        std::string pattern = (fs::temp_directory_path() / "zorbel-read-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            rc = SQLITE_CANTOPEN;
            reason = "no temporary folder to read its log in";
            return false;
        }
        copyFolder = pattern;
        const fs::path copy = *copyFolder / "copy.db";
        std::error_code ec;
        fs::copy_file(file_, copy, ec);
        if (!ec) fs::copy_file(file_.string() + "-wal", copy.string() + "-wal", ec);
        if (ec) {
            fs::remove_all(*copyFolder, ec);
            rc = SQLITE_CANTOPEN;
            reason = "cannot copy it to read its log (" + ec.message() + ")";
            return false;
        }
        name = copy.string();
        flags = SQLITE_OPEN_READWRITE;
    }
    auto done = [&](bool ok, std::string why) {
        if (!ok) {
            if (why.empty()) why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            reason = Shorten(std::move(why));
            values_.clear();
        }
        // Everything is in memory now; the file is not touched again this run (what the
        // backups mended is kept in memory only).
        failedRows_.clear();
        mended_.clear();
        Close();
        std::error_code ec;
        if (copyFolder) fs::remove_all(*copyFolder, ec);
        return ok;
    };
    rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return done(false, {});
    sqlite3_extended_result_codes(db_, 1);
    if (!copyFolder) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool blank = false;
    if (!Check(blank, reason, rc)) return done(false, reason);
    values_.clear();
    if (!blank && !Load(reason)) {
        rc = sqlite3_extended_errcode(db_);
        return done(false, reason);
    }
    return done(true, {});
}

bool SqliteStore::Load(std::string& reason) {
    ReadRows rows;
    const bool ok = LoadRows(
        db_, summed_,
        [this](std::string key, Value value) { values_[std::move(key)] = std::move(value); }, rows,
        reason);
    if (!ok) {
        values_.clear();
        return false;
    }
    if (rows.ignored > 0) {
        LogError("saved state file " + Quote(file_) + ": ignored " + std::to_string(rows.ignored) +
                 " entries whose value is neither a 32-bit integer nor a text");
    }
    if (!rows.failed.empty()) {
        const std::string taken = TakeFromBackups(rows.failed);
        LogError("saved state file " + Quote(file_) + ": " + std::to_string(rows.failed.size()) +
                 " values fail their checksum (" + SomeNames(rows.failed) + "); " + taken);
        failedRows_ = std::move(rows.failed);
        Notify(StoreNotice::Restored);
    }
    return true;
}

bool SqliteStore::ReadFile(const fs::path& file, Entries& values, std::string& reason,
                           std::vector<std::string>* failed) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        reason = "not a file";
        return false;
    }
    sqlite3* db = nullptr;
    const std::string name = "file:" + UriPath(file) + "?immutable=1";
    int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    bool blank = false;
    bool summed = false;
    ReadRows rows;
    Entries read;
    bool ok = rc == SQLITE_OK;
    if (ok) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ok = CheckDatabase(db, blank, summed, reason, rc);
        if (ok && blank) {
            reason = "it holds no store";
            ok = false;
        }
        if (ok) {
            ok = LoadRows(
                db, summed,
                [&read](std::string key, Value value) { read[std::move(key)] = std::move(value); },
                rows, reason);
        }
        if (ok && !rows.failed.empty() && !failed) {
            reason = std::to_string(rows.failed.size()) + " values fail their checksum";
            ok = false;
        }
    }
    if (!ok && reason.empty()) reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    if (!ok) return false;
    values = std::move(read);
    if (failed) *failed = std::move(rows.failed);
    return true;
}

}  // namespace zorbel
