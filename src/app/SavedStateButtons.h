#pragma once
// SavedStateButtons: the two buttons of the settings ("More settings") that carry the saved state
// out of the game and back, built only where the build can hand a file to the player
// (SavedStateTransfer: the browser). "Save to file" downloads the whole state as the JSON export of
// SavedStateFile; "Load from file" takes such a file with the same checks as the command line's
// import, keeps the state it replaces beside the store, and starts the game again on the loaded
// state. A file refused changes nothing and says so in a tip.
#include <filesystem>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zorbel {

class SavedStateButtons : public engine::Component {
public:
    engine::Ref<engine::Button> exportBtn;
    engine::Ref<engine::Button> importBtn;

    void Export();
    // Asks the player for a file, then loads it.
    void PickAndImport();
    // Loads `file` over the saved state; true when it was taken (the game then starts again).
    bool Import(const std::filesystem::path& file);

protected:
    void Start() override;

private:
    void Tip(const char* key);
};

}  // namespace zorbel
