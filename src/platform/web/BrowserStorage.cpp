#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace zorbel::web {
namespace {
bool changed = false;
bool syncing = false;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zorbel_storage_synced(int ok) {
    syncing = false;
    // A failed sync is tried again on the next frame.
    if (!ok) changed = true;
}

void MarkStorageChanged() {
    changed = true;
}

void FlushStorage() {
    if (!changed || syncing) return;
    changed = false;
    syncing = true;
    // The page counts finished syncs and their time (the end-to-end test reads them).
    EM_ASM({
        const started = performance.now();
        FS.syncfs(
            false, function(err) {
                if (err) console.error('zorbel: saving to the browser storage failed: ' + err);
                Module.zorbelStorage = Module.zorbelStorage || {syncs : 0};
                Module.zorbelStorage.syncs++;
                Module.zorbelStorage.lastSyncMs = performance.now() - started;
                Module.zorbelStorage.lastSyncAt = performance.now();
                Module._zorbel_storage_synced(err ? 0 : 1);
            });
    });
}

}  // namespace zorbel::web
