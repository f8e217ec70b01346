#include "platform/web/PageSavedStateTransfer.h"

#include <emscripten.h>

#include <string>
#include <utility>

#include "platform/Log.h"

namespace zorbel {
namespace {

constexpr const char* kPickedFile = "/tmp/zorbel-import.json";
// A file larger than any saved state is copied only this far: the import then refuses it for
// its size without the page holding all of it.
constexpr double kPickedBytesAtMost = 16.0 * 1024 * 1024 + 1;

SavedStateTransfer::Picked gPicked;

}  // namespace

// The page copied the player's file: handed on between two frames, as the page's event.
extern "C" EMSCRIPTEN_KEEPALIVE void zorbel_saved_state_picked() {
    SavedStateTransfer::Picked picked = std::move(gPicked);
    gPicked = nullptr;
    if (picked) picked(kPickedFile);
}

// The page's side (the formatter would split the scripts' operators).
// clang-format off
// Module.zorbelDownloads keeps what was offered (the end-to-end test reads it).
EM_JS(int, zorbel_offer_download, (const char* file, const char* name), {
    try {
        const bytes = FS.readFile(UTF8ToString(file));
        const shown = UTF8ToString(name);
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/json' }));
        link.download = shown;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        (Module.zorbelDownloads = Module.zorbelDownloads || []).push({ name: shown, size: bytes.length });
        return 1;
    } catch (e) {
        console.error('zorbel: the download could not be offered: ' + e);
        return 0;
    }
});

EM_JS(void, zorbel_choose_file, (const char* copyTo, double atMost), {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json';
    input.onchange = () => {
        const file = input.files && input.files[0];
        if (!file) return;
        file.slice(0, atMost).arrayBuffer().then((buffer) => {
            FS.writeFile(UTF8ToString(copyTo), new Uint8Array(buffer));
            Module._zorbel_saved_state_picked();
        }, (e) => console.error('zorbel: the picked file cannot be read: ' + e));
    };
    input.click();
});

EM_JS(void, zorbel_restart_page, (), {
    Module.zorbelStopped = true;
    Module.zorbelStorage.saveNow(() => location.reload());
});
// clang-format on

PageSavedStateTransfer::~PageSavedStateTransfer() {
    gPicked = nullptr;
}

void PageSavedStateTransfer::Download(const std::filesystem::path& file, std::string_view name) {
    const std::string shown(name);
    if (!zorbel_offer_download(file.c_str(), shown.c_str()))
        LogError("the saved state file could not be offered as a download");
}

void PageSavedStateTransfer::PickFile(Picked picked) {
    gPicked = std::move(picked);
    zorbel_choose_file(kPickedFile, kPickedBytesAtMost);
}

void PageSavedStateTransfer::Restart() {
    zorbel_restart_page();
}

}  // namespace zorbel
