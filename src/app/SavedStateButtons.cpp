/*
 * Carries the saved state between the SQLite store and a file in the player's hands. Export writes
 * the store to a temporary JSON file, hands that to the platform's SavedStateTransfer and deletes
 * it. PickAndImport asks the transfer for a file and passes it to Import, which replaces the
 * store's values and restarts the game. Export and Import both need a transfer and a SqliteStore;
 * lacking either, they log an error and stop.
 */
#include "app/SavedStateButtons.h"

#include <ctime>
#include <string>

#include "app/SavedStateFile.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/SavedStateTransfer.h"
#include "platform/SqliteStore.h"
#include "platform/engine/World.h"
#include "ui/Localization.h"
#include "ui/UIManager.h"

namespace zorbel {
namespace {

constexpr float kTipSeconds = 3.0f;

// The store the game saves to, when it is a file (the in-memory one of a test is not).
SqliteStore* SavedStore() {
    // The cast yields null for a store of another kind, so callers treat that like having no store
    // at all.
    return Platform::HasStore() ? dynamic_cast<SqliteStore*>(&Platform::Store()) : nullptr;
}

// "zorbel-save-20270104-1830.json": a name the player can tell apart from older ones.
std::string DownloadName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp takes 13 characters and a terminator, as in "20270104-1830".
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M", &local);
    return std::string("zorbel-save-") + stamp + ".json";
}

}  // namespace

void SavedStateButtons::Start() {
    if (exportBtn) exportBtn->onClick.AddListener([this] { Export(); });
    if (importBtn) importBtn->onClick.AddListener([this] { PickAndImport(); });
}

void SavedStateButtons::Export() {
    SavedStateTransfer* transfer = GetSavedStateTransfer();
    SqliteStore* store = SavedStore();
    if (!transfer || !store) {
        LogError("saving to a file: this build has no file to hand to the player");
        return;
    }
    // With an error code the call does not throw; on failure it returns an empty path, and the
    // export then goes to the working directory.
    std::error_code ec;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path(ec) / "zorbel-export.json";
    std::string why;
    if (!SavedStateFile::Export(*store, file, why)) {
        LogError("saving to a file failed: " + why);
        return;
    }
    transfer->Download(file, DownloadName());
    // Deleted as soon as Download returns, so Download must be done with the file by then. A
    // failed removal is ignored.
    std::filesystem::remove(file, ec);
    LogInfo("saved state handed to the player as a file (" +
            std::to_string(store->AllValues().size()) + " values)");
    Tip("save_exported");
}

void SavedStateButtons::PickAndImport() {
    SavedStateTransfer* transfer = GetSavedStateTransfer();
    if (!transfer) {
        LogError("loading from a file: this build cannot ask the player for one");
        return;
    }
    transfer->PickFile(
        [self = engine::Ref<SavedStateButtons>(this)](const std::filesystem::path& file) {
            // The screen may be gone by the time the player has picked.
            if (SavedStateButtons* buttons = self.Get()) buttons->Import(file);
        });
}

bool SavedStateButtons::Import(const std::filesystem::path& file) {
    SavedStateTransfer* transfer = GetSavedStateTransfer();
    SqliteStore* store = SavedStore();
    if (!transfer || !store) {
        LogError("loading from a file: the saved state is not a file here");
        return false;
    }
    std::string why;
    std::filesystem::path kept;
    if (!SavedStateFile::Import(*store, file, why, &kept)) {
        LogError("the picked file was refused (the saved state is unchanged): " + why);
        Tip("save_importRefused");
        return false;
    }
    LogInfo("saved state replaced by the picked file (" +
            std::to_string(store->AllValues().size()) +
            " values); the state it replaced is kept as " + kept.string());
    // The running game still holds the old state: it must not write another value of it.
    transfer->Restart();
    return true;
}

// Shows nothing without a world, a UIManager or a text for the key; the caller's log line is then
// the only trace.
void SavedStateButtons::Tip(const char* key) {
    const std::string text = Localization::Text(key);
    engine::World* w = world();
    if (UIManager* ui = w ? w->FindObjectOfType<UIManager>() : nullptr; ui && !text.empty()) {
        ui->ShowMessageTip(text, kTipSeconds);
    }
}

}  // namespace zorbel
