#pragma once
// The app shell, made at start-up before the first scene and kept through every scene
// load: the texts of the player's language (Localization), the bootstrap Main and the ad facade
// SDKManager on root objects of their own, with the build configuration applied, and the consent
// dialog on a canvas of its own above the scenes' screens ("AppCanvas/PrivacyUI"), given to the
// facade as privacyUI. Main's start opens the facade's consent gate. When the configuration names
// the store's game id ("fcm.gameId"), the anti-addiction component the facade makes is started with
// it.
namespace zorbel::engine {
class World;
}

namespace zorbel {

class Config;
class Main;
class PrivacyUI;
class SDKManager;

struct AppShell {
    Main* main = nullptr;
    SDKManager* sdkManager = nullptr;
    PrivacyUI* privacyUI = nullptr;
};

// Canvases of the scenes keep the default order 0; the shell's dialogs stay above them.
inline constexpr int kAppCanvasSortingOrder = 100;

AppShell BuildAppShell(engine::World& world, const Config& config);

}  // namespace zorbel
