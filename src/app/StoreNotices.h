#pragma once
// The player's words for the state of the saved-state store: the notices shown while the
// game runs, and what a start is told when its store is in use elsewhere.
#include <filesystem>
#include <string>

#include "platform/SqliteStore.h"

namespace zorbel {

// In the language of the texts loaded; English when none are.
std::string StoreNoticeText(StoreNotice notice);

// That the game is already running (or another program holds its saved state), in the
// language the store at `storeFile` chose, else the device's. The store is read as it
// lies on disk, without a lock and without writing anything.
std::string StoreInUseText(const std::filesystem::path& storeFile);

}  // namespace zorbel
