#pragma once
// The whole saved state as one JSON file, to move progress to another machine or keep
// it safe by hand (zorbel --export FILE / --import FILE):
//   {"format": "zorbel-saved-state", "version": 1,
//    "values": {"money": "1.50K", "diamondCount": 25, ...}}
// Integers are JSON numbers, texts JSON strings.
#include <filesystem>
#include <string>

namespace zorbel {

class SqliteStore;

namespace SavedStateFile {

inline constexpr const char* kFormat = "zorbel-saved-state";
inline constexpr int kVersion = 1;

// Writes every value of `store` to `file` (through a temporary file beside it, so a
// failed export never leaves half a file). False with `error` on failure.
bool Export(const SqliteStore& store, const std::filesystem::path& file, std::string& error);

// Replaces every value of `store` with the file's. The file must be an export of this
// game, every value an integer or a text; values out of their meaning are read as the
// nearest sound one (one log line each), as when the game loads. The state replaced is
// kept as a backup beside the store first. On any failure nothing changes: false with
// `error`, and `backup` names the backup when one was made.
bool Import(SqliteStore& store, const std::filesystem::path& file, std::string& error,
            std::filesystem::path* backup = nullptr);

}  // namespace SavedStateFile
}  // namespace zorbel
