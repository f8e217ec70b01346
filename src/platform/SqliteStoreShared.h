#pragma once
// What the saved-state store's three parts (its values, its opening and repair, its
// backups) share: running a statement, and the files that travel with a store file.
#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace zorbel::sqlite_store {

// Runs one statement to its end. `first` receives the first column of the first row.
int Run(sqlite3* db, const char* sql, std::string* first = nullptr);

// A reason cut to the length a log line can carry.
std::string Shorten(std::string text);

// Whether anything (a file, a link, a folder) has that name.
bool Exists(const std::filesystem::path& path);

// The log files SQLite keeps beside a store in WAL mode.
inline constexpr const char* kCompanions[] = {"-wal", "-shm"};

// Removes `file` and every journal beside it.
void RemoveWithCompanions(const std::filesystem::path& file);

// Renames `file` and its journal companions to a free "<file>.damaged-<stamp>" name.
// The companions move with it: a stale journal left beside a new file would be
// replayed into it.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string& error);

}  // namespace zorbel::sqlite_store
