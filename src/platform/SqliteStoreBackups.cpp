#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <system_error>

#include "platform/Log.h"
#include "platform/PathText.h"
#include "platform/SqliteStore.h"
#include "platform/SqliteStoreShared.h"

// The copies of the store kept beside it: made through SQLite's online backup, rotated,
// and put back in place of a file that cannot be used.
namespace zorbel {
namespace fs = std::filesystem;
using namespace sqlite_store;

namespace {

// A backup is copied this many pages at a time (a few steps for the whole store).
constexpr int kBackupPagesPerStep = 16;

std::string ModifiedAt(const fs::path& file) {
    struct stat st {};
    if (stat(file.c_str(), &st) != 0) return "of unknown time";
    std::tm local{};
    localtime_r(&st.st_mtime, &local);
    char buffer[40];
    std::strftime(buffer, sizeof buffer, "made %Y-%m-%d %H:%M:%S", &local);
    return buffer;
}

}  // namespace

fs::path SqliteStore::BackupFile(int n) const {
    return file_.string() + ".backup-" + std::to_string(n);
}

bool SqliteStore::MakeCopy(const fs::path& part, std::string& error) {
    if (!db_) {
        error = "the saved state file is not open";
        return false;
    }
    RemoveWithCompanions(part);
    sqlite3* copy = nullptr;
    int rc =
        sqlite3_open_v2(part.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The copy is a new file that only takes its name once complete: it needs neither a
    // journal nor waits for the disk while it is written.
    if (rc == SQLITE_OK) rc = Run(copy, "PRAGMA synchronous=OFF");
    if (rc == SQLITE_OK) rc = Run(copy, "PRAGMA journal_mode=OFF");
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        if (backup) {
            while ((rc = sqlite3_backup_step(backup, kBackupPagesPerStep)) == SQLITE_OK) {
                if (backupStep_) backupStep_();
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
            const int finished = sqlite3_backup_finish(backup);
            if (rc == SQLITE_OK) rc = finished;
        } else {
            rc = sqlite3_errcode(copy);
        }
    }
    // The copy takes the log mode of the store; a copy complete in one file needs none.
    std::string mode;
    if (rc == SQLITE_OK) rc = Run(copy, "PRAGMA journal_mode=DELETE", &mode);
    if (rc != SQLITE_OK) error = copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc);
    if (sqlite3_close(copy) != SQLITE_OK && rc == SQLITE_OK) {
        rc = SQLITE_IOERR;
        error = "the copy could not be closed";
    }
    if (rc == SQLITE_OK && backupStep_) backupStep_();
    if (rc != SQLITE_OK) RemoveWithCompanions(part);
    return rc == SQLITE_OK;
}

bool SqliteStore::CopyTo(const fs::path& target, std::string& error) {
    const fs::path part = target.string() + ".part";
    if (!MakeCopy(part, error)) return false;
    std::error_code ec;
    fs::rename(part, target, ec);
    if (ec) {
        error = ec.message();
        RemoveWithCompanions(part);
        return false;
    }
    return true;
}

void SqliteStore::RotateBackups() {
    if (!db_ || backups_.keep <= 0 || !held_.empty()) return;
    // A new player's empty store has nothing to keep (and the first start stays quick).
    if (values_.empty()) return;
    // Restarts and idle hours make no copies: the older backups stay for longer.
    Entries newest;
    std::string reason;
    if (ReadFile(BackupFile(1), newest, reason) && newest == AllValues()) return;

    const fs::path part = BackupFile(1).string() + ".part";
    std::string error;
    if (!MakeCopy(part, error)) {
        LogError("no backup of saved state file " + Quote(file_) + " could be made (" +
                 Shorten(error) + ")");
        return;
    }
    // Each rename replaces its target whole: a kill between two leaves every earlier
    // backup under one name or the next.
    std::error_code ec;
    for (int n = backups_.keep - 1; n >= 1 && !ec; --n) {
        if (Exists(BackupFile(n))) fs::rename(BackupFile(n), BackupFile(n + 1), ec);
    }
    if (!ec) fs::rename(part, BackupFile(1), ec);
    if (ec) {
        LogError("no backup of saved state file " + Quote(file_) + " could be kept (" +
                 ec.message() + ")");
        RemoveWithCompanions(part);
    }
}

void SqliteStore::BackUpWhenDue() {
    if (backups_.keep <= 0 || backups_.every.count() <= 0 || depth_ > 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (now < nextBackup_) return;
    nextBackup_ = now + backups_.every;
    RotateBackups();
}

bool SqliteStore::RestoreBackup(std::string& restored) {
    for (int n = 1; n <= backups_.keep; ++n) {
        const fs::path backup = BackupFile(n);
        Entries values;
        std::string reason;
        if (!Exists(backup) || !ReadFile(backup, values, reason)) continue;
        // A journal left beside the file would be replayed into the copy put in its place.
        bool companions = false;
        for (const char* suffix : kCompanions)
            companions = companions || Exists(file_.string() + suffix);
        std::string error;
        if (companions && Exists(file_) && !MoveAside(file_, error)) return false;
        const fs::path part = file_.string() + ".part";
        std::error_code ec;
        RemoveWithCompanions(part);
        fs::copy_file(backup, part, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(part, file_, ec);
        if (ec) {
            RemoveWithCompanions(part);
            return false;
        }
        restored = "the backup " + Quote(backup) + " (" + ModifiedAt(backup) + ", " +
                   std::to_string(values.size()) + " values)";
        return true;
    }
    return false;
}

std::string SqliteStore::TakeFromBackups(const std::vector<std::string>& failed) {
    std::set<std::string, std::less<>> wanted(failed.begin(), failed.end());
    std::string taken;
    bool newest = true;
    for (int n = 1; n <= backups_.keep && !wanted.empty(); ++n) {
        const fs::path backup = BackupFile(n);
        Entries values;
        std::string reason;
        std::vector<std::string> invalid;
        if (!Exists(backup) || !ReadFile(backup, values, reason, &invalid)) continue;
        if (newest) {
            // A damaged key reads as a key of its own; the real one is then missing here.
            for (const auto& [key, value] : values) {
                if (values_.find(key) == values_.end()) wanted.insert(key);
            }
            newest = false;
        }
        int here = 0;
        for (auto it = wanted.begin(); it != wanted.end();) {
            const auto found = values.find(*it);
            if (found == values.end()) {
                ++it;
                continue;
            }
            values_[found->first] = found->second;
            mended_.insert(found->first);
            ++here;
            it = wanted.erase(it);
        }
        if (here > 0) {
            taken += (taken.empty() ? "" : ", ") + std::to_string(here) + " taken from " +
                     Quote(backup) + " (" + ModifiedAt(backup) + ")";
        }
    }
    // Keys that fail here and are in no backup: their damaged rows go, and they read as absent.
    const size_t lost = std::count_if(wanted.begin(), wanted.end(), [&](const std::string& key) {
        return std::find(failed.begin(), failed.end(), key) != failed.end();
    });
    if (taken.empty()) taken = "no backup holds them";
    if (lost > 0 && !mended_.empty())
        taken += "; " + std::to_string(lost) + " in no backup, read as absent";
    else if (lost > 0)
        taken += ", read as absent";
    return taken;
}

}  // namespace zorbel
