#pragma once
// The whole saved state as one JSON file, to move progress to another machine or keep it
// by hand (zorbel --export FILE / --import FILE):
//   {"format": "zorbel-saved-state", "version": 1,
//    "values": {"money": "1.50K", "diamondCount": 25, ...}}
// Integers are JSON numbers, texts JSON strings.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/SqliteStore.h"

namespace zorbel::SavedStateFile {

inline constexpr const char* kFormat = "zorbel-saved-state";
inline constexpr int kVersion = 1;
// No saved state comes near this; anything larger is not one.
inline constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;
// Nor is one nested deeper than this (it is three levels deep).
inline constexpr int kMaxDepth = 16;

std::string ToJson(const SqliteStore::Entries& values);
// The values of an export's text; false with `error` (one line) when it is not one.
bool FromJson(std::string_view text, SqliteStore::Entries& values, std::string& error);

// Runs the game's load checks on `values`: a value out of its meaning becomes the nearest
// valid one, with one log line, as when the game starts.
void CheckAsLoaded(SqliteStore::Entries& values);

// Writes every value of `store` to `file` (whole, through a temporary file beside it).
bool Export(const SqliteStore& store, const std::filesystem::path& file, std::string& error);

// Replaces every value of `store` with those of `file`, checked as the game loads them, in
// one commit. The state replaced is kept first as "<store>.before-import-<stamp>" (its path
// in `backup`). On any failure nothing changes: false with `error`.
bool Import(SqliteStore& store, const std::filesystem::path& file, std::string& error,
            std::filesystem::path* backup = nullptr);

}  // namespace zorbel::SavedStateFile
