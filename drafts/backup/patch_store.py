import os
os.chdir('/work/wt/issue19')
def edit(p, pairs):
    s=open(p).read()
    for a,b in pairs:
        assert a in s, (p,a)
        s=s.replace(a,b,1)
    open(p,'w').write(s)
edit('src/platform/SqliteStore.h',[
('#include <cstdint>\n','#include <chrono>\n#include <cstdint>\n'),
('#include <functional>\n','#include <functional>\n#include <map>\n'),
('''    using NoticeHandler = std::function<void(StoreNotice)>;
''','''    using NoticeHandler = std::function<void(StoreNotice)>;
    using Value = std::variant<int32_t, std::string>;
    using Entries = std::map<std::string, Value>;
'''),
('''    // Where the notices for the player go;''','''    // Every value held, in key order.
    Entries AllValues() const;
    // Replaces every value with `values` in one commit; false (and nothing changed) with
    // `error` when the file refuses it.
    bool ReplaceAll(const Entries& values, std::string& error);
    // Copies the saved state, through SQLite's online backup, to "<file>.<name>" beside
    // it (written whole under a temporary name first); `made` receives its path.
    bool Backup(const std::string& name, std::filesystem::path& made, std::string& error);
    // Keeps the last `keep` copies "<file>.backup-1" (the newest) … "<file>.backup-<keep>":
    // one now, then one after every `every` of play (checked when values are written).
    void KeepBackups(int keep, std::chrono::seconds every);

    // Where the notices for the player go;'''),
('''private:
    using Value = std::variant<int32_t, std::string>;
''','''private:
'''),
('''    void Notify(StoreNotice notice);
''','''    void Notify(StoreNotice notice);
    void RotateBackups();
    void BackUpWhenDue();
'''),
('''    std::function<void()> rowWritten_;''','''    std::function<void()> rowWritten_;
    int keepBackups_ = 0;
    std::chrono::seconds backupEvery_{0};
    std::chrono::steady_clock::time_point nextBackup_;'''),
])
edit('src/platform/SqliteStore.cpp',[
('''void SqliteStore::SetNoticeHandler(NoticeHandler handler) {''','''SqliteStore::Entries SqliteStore::AllValues() const {
    return Entries(values_.begin(), values_.end());
}

bool SqliteStore::ReplaceAll(const Entries& values, std::string& error) {
    if (!db_) {
        error = "no saved state file is open for writing";
        return false;
    }
    bool ok = Run(db_, "BEGIN") == SQLITE_OK && Run(db_, "DELETE FROM entries") == SQLITE_OK;
    if (!ok) writeError_ = sqlite3_errmsg(db_);
    for (auto it = values.begin(); ok && it != values.end(); ++it) ok = Write(it->first, it->second);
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
    held_.clear();
    pending_.clear();
    return true;
}

bool SqliteStore::Backup(const std::string& name, fs::path& made, std::string& error) {
    if (!db_) {
        error = "no saved state file is open";
        return false;
    }
    const fs::path target = file_.string() + "." + name;
    const fs::path part = target.string() + ".part";
    std::error_code ec;
    fs::remove(part, ec);
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(part.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        if (backup) {
            rc = sqlite3_backup_step(backup, -1);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
            const int finish = sqlite3_backup_finish(backup);
            if (rc == SQLITE_OK) rc = finish;
        } else {
            rc = sqlite3_errcode(copy);
        }
    }
    if (rc != SQLITE_OK) error = copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc);
    sqlite3_close(copy);
    if (rc == SQLITE_OK) {
        fs::rename(part, target, ec);
        if (ec) {
            error = ec.message();
            rc = SQLITE_CANTOPEN;
        }
    }
    if (rc != SQLITE_OK) {
        fs::remove(part, ec);
        return false;
    }
    made = target;
    return true;
}

void SqliteStore::KeepBackups(int keep, std::chrono::seconds every) {
    keepBackups_ = keep;
    backupEvery_ = every;
    if (keep > 0) RotateBackups();
}

void SqliteStore::RotateBackups() {
    nextBackup_ = std::chrono::steady_clock::now() + backupEvery_;
    if (!db_) return;
    auto name = [&](int n) { return fs::path(file_.string() + ".backup-" + std::to_string(n)); };
    std::error_code ec;
    fs::remove(name(keepBackups_), ec);
    for (int n = keepBackups_ - 1; n >= 1; --n) {
        if (Exists(name(n))) fs::rename(name(n), name(n + 1), ec);
    }
    fs::path made;
    std::string error;
    if (!Backup("backup-1", made, error)) {
        LogError("no backup of saved state file " + Quote(file_) + " could be made (" + error +
                 ")");
    }
}

void SqliteStore::BackUpWhenDue() {
    if (keepBackups_ > 0 && depth_ == 0 && std::chrono::steady_clock::now() >= nextBackup_)
        RotateBackups();
}

void SqliteStore::SetNoticeHandler(NoticeHandler handler) {'''),
('''    if (depth_ == 0 && held_.empty()) {
        // The common case: one value, one commit of its own.
        if (!Write(it->first, it->second)) Failed({it->first});
        return;
    }
    pending_.insert(it->first);
    if (depth_ == 0) Commit();''','''    if (depth_ == 0 && held_.empty()) {
        // The common case: one value, one commit of its own.
        if (!Write(it->first, it->second)) Failed({it->first});
        BackUpWhenDue();
        return;
    }
    pending_.insert(it->first);
    if (depth_ == 0) {
        Commit();
        BackUpWhenDue();
    }'''),
('''    if (--depth_ == 0) Commit();
}''','''    if (--depth_ == 0) {
        Commit();
        BackUpWhenDue();
    }
}'''),
])
