#pragma once
// The saved state in the browser: the data folder is an IDBFS mount, loaded from the
// browser's storage before the program starts (page/pre.js). Files written there live in
// memory until synced, and a sync copies every changed file whole; the page decides when
// (page/pre.js): a few seconds after the player's last touch, at most every so often while
// only the farms' ticks write, and at once when the page is hidden, closed or handed to
// another tab. Before each sync the store's log is folded into its file, so a sync sends
// the store's pages and an empty log.
//
// A sync takes a moment the browser does not wait for when a tab is closed. So when the page
// goes away (or is hidden) with values not yet stored, it also keeps the whole state in the
// page's localStorage, which is written at once; the next start takes that copy back into
// the store, and the first sync after it drops the copy.
namespace zorbel {
class SqliteStore;
}

namespace zorbel::web {

// Has every row `store` writes tell the page that a sync is due, then takes back a copy the
// page kept when it last went away. `store` must outlive the page's syncs (the whole run).
void WatchStorage(SqliteStore& store);

}  // namespace zorbel::web
