#pragma once
// The saved state in the browser: the data folder is an IDBFS mount, loaded from the
// browser's storage before the program starts (page/pre.js). Files written there live in
// memory until synced; MarkChanged after every write and Flush once a frame send them to the
// browser's storage, one sync at a time (a write during a sync is sent by the next one).
namespace zorbel::web {

void MarkStorageChanged();
// Starts a sync when something changed and none is running.
void FlushStorage();

}  // namespace zorbel::web
