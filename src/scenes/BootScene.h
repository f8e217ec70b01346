#pragma once
// The boot scene "Boot", the program's first: the intro video over the boot layer while the
// main scene loads behind it. Its one root survives into the main scene:
//
//   SorvikManager               canvas above every screen and dialog, with SorvikManager
//     UIRoot                    the boot layer; a touch on it ends the intro early
//       BgImage                 black behind the playing film, white once it is over
//       Video                   the intro (resource "Video/intro"), fitted inside the screen
//       SorvikUpdatePanel       the update notice
//         Root                  hidden until shown: Backdrop, Bg (Title, Tip, OkBtn, CancelBtn)
#include <filesystem>
#include <map>
#include <string>

#include "app/EGameType.h"
#include "app/SorvikServiceSettings.h"

namespace zorbel::engine {
class Scene;
class World;
}  // namespace zorbel::engine

namespace zorbel {

class Config;

inline constexpr int kBootCanvasSortingOrder = 200;
inline constexpr const char* kIntroClip = "Video/intro";

struct BootSettings {
    bool skipIntro = false;
    bool debug = false;
    // The shared storage root of the identity file (on the desktop "shared" in the data folder).
    std::filesystem::path sharedStorageRoot;
    SorvikServiceSettings services;
    std::map<EGameType, std::string> secureValues;

    // "debug", "services.*" (see SorvikServiceSettings.h) and "services.secure.<Title>".
    static BootSettings FromConfig(const Config& config);
};

void BuildBootScene(engine::Scene& scene, const BootSettings& settings);
// Registers "Boot" built with these settings.
void RegisterBootScene(engine::World& world, BootSettings settings);

}  // namespace zorbel
