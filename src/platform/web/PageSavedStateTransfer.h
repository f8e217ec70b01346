#pragma once
// The saved state carried by hand in the browser: a download made in the page from the file,
// and a file picked with the page's file chooser, copied into the program's file system
// ("/tmp/zorbel-import.json") before it is handed on. A restart stops the game's frames at once,
// saves the storage and reloads the page (page/pre.js).
#include "platform/SavedStateTransfer.h"

namespace zorbel {

class PageSavedStateTransfer final : public SavedStateTransfer {
public:
    PageSavedStateTransfer() = default;
    ~PageSavedStateTransfer() override;
    PageSavedStateTransfer(const PageSavedStateTransfer&) = delete;
    PageSavedStateTransfer& operator=(const PageSavedStateTransfer&) = delete;

    void Download(const std::filesystem::path& file, std::string_view name) override;
    void PickFile(Picked picked) override;
    void Restart() override;
};

}  // namespace zorbel
