#pragma once
// A SavedStateTransfer that keeps what the game offered as downloads, hands over the file a
// test chooses when the game asks for one, and counts restarts.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/SavedStateTransfer.h"

namespace zorbel::testing {

class FakeSavedStateTransfer final : public SavedStateTransfer {
public:
    struct Download {
        std::string name;
        std::string bytes;
    };

    void Download(const std::filesystem::path& file, std::string_view name) override {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        downloads.push_back({std::string(name), bytes.str()});
    }
    void PickFile(Picked picked) override { asked = std::move(picked); }
    void Restart() override { ++restarts; }

    // The player picks `file` in the chooser the game opened; false when none is open.
    bool Pick(const std::filesystem::path& file) {
        Picked picked = std::move(asked);
        asked = nullptr;
        if (!picked) return false;
        picked(file);
        return true;
    }

    std::vector<struct Download> downloads;
    Picked asked;
    int restarts = 0;
};

}  // namespace zorbel::testing
