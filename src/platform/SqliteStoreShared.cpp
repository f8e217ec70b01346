/*
 * Runs single SQL statements and does the file work on a store together with the journal files
 * beside it. Failures are handed back as result codes or error text, and the file calls take an
 * error_code, so a failed file operation does not throw. MoveAside relies on Exists to find a name
 * that is free for the store and its companions alike.
 */
#include "platform/SqliteStoreShared.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/PathText.h"

namespace zorbel::sqlite_store {
namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxReasonLength = 160;

}  // namespace

// With no rows, `first` keeps what the caller put in it; a NULL column makes it empty.
int Run(sqlite3* db, const char* sql, std::string* first) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool firstRow = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (firstRow && first) {
            // The text is fetched before its byte count, so the count is that of the UTF-8 form.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            *first = text ? std::string(text, sqlite3_column_bytes(stmt, 0)) : std::string();
        }
        firstRow = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Shorten(std::string text) {
    if (text.size() > kMaxReasonLength) {
        text.resize(kMaxReasonLength);
        text += "...";
    }
    return text;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as a taken name.
    return fs::exists(fs::symlink_status(path, ec));
}

void RemoveWithCompanions(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) fs::remove(file.string() + suffix, ec);
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    const std::string base = file.string() + ".damaged-" + LocalStamp();
    // Tries the bare name, then "-1" up to "-999".
    for (int n = 0; n < 1000; ++n) {
        const fs::path aside = n == 0 ? base : base + "-" + std::to_string(n);
        bool taken = Exists(aside);
        for (const char* suffix : kCompanions) taken = taken || Exists(aside.string() + suffix);
        if (taken) continue;

        std::error_code ec;
        fs::rename(file, aside, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        for (const char* suffix : kCompanions) {
            const fs::path companion = file.string() + suffix;
            if (!Exists(companion)) continue;
            fs::rename(companion, aside.string() + suffix, ec);
            if (ec) {
                error = "moved the file to " + Quote(aside) + " but not " + Quote(companion) +
                        ": " + ec.message();
                return std::nullopt;
            }
        }
        return aside;
    }
    error = "no free name beside it";
    return std::nullopt;
}

}  // namespace zorbel::sqlite_store
