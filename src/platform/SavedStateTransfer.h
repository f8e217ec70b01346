#pragma once
// The player's own copy of the saved state, carried out of the game and back by hand: in the
// browser, a download of the export file and a file the player picks to import. The desktop
// has none (its command line exports and imports), so the settings show no such buttons there.
#include <filesystem>
#include <functional>
#include <string_view>

namespace zorbel {

class SavedStateTransfer {
public:
    using Picked = std::function<void(const std::filesystem::path& file)>;

    virtual ~SavedStateTransfer() = default;
    // Offers `file` to the player as a download named `name`.
    virtual void Download(const std::filesystem::path& file, std::string_view name) = 0;
    // Asks the player for a file. `picked` is called with its copy in the program's file
    // system between two frames (not within one), or never when the player picks none.
    virtual void PickFile(Picked picked) = 0;
    // Ends this run at once, without another frame, and starts the game again: the saved
    // state is read anew.
    virtual void Restart() = 0;
};

// The build's transfer, or null where there is none.
SavedStateTransfer* GetSavedStateTransfer();
void SetSavedStateTransfer(SavedStateTransfer* transfer);

}  // namespace zorbel
