#include "scenes/AppShell.h"

#include "app/Main.h"
#include "app/PrivacyUI.h"
#include "app/SDKManager.h"
#include "app/SorvikFcm.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "scenes/AppPanelsBuilder.h"
#include "scenes/PromotionPrefabs.h"
#include "scenes/Scenes.h"
#include "ui/Localization.h"
#include "ui/PromotionLinks.h"
#include "ui/ScreenShot.h"
#include "ui/UIManager.h"
#include "platform/Platform.h"
#include "ui/KeyboardControl.h"

namespace zorbel {

AppShell BuildAppShell(engine::World& world, const Config& config) {
    RegisterAppPanelPrefabs(world.resources());
    RegisterPromotionPrefabs(world.resources());
    // Before any scene: the panel manager makes the slideshow's records from them.
    SetPromotionLinks(PromotionLinks::FromConfig(config));
    AppShell shell;

    // The texts live as long as the program: a notice raised before the first scene (the
    // store's, at opening) and every label of every scene find the player's language.
    engine::GameObject* textsObject = world.CreateObject("Localization");
    world.DontDestroyOnLoad(textsObject);
    Localization::SetInstance(textsObject->AddComponent<Localization>());

    // Made inactive so that the configuration is in place when they wake, as layout data is.
    engine::GameObject* facadeObject = world.CreateObject("SDKManager");
    facadeObject->SetActive(false);
    shell.sdkManager = facadeObject->AddComponent<SDKManager>();
    shell.sdkManager->ApplyConfig(config);
    // No code of the game starts the anti-addiction SDK: the shell does, once the facade
    // has made its component, when the configuration names the store's game id.
    if (const auto fcm = SorvikFcm::LaunchFromConfig(config)) {
        shell.sdkManager->sorvikFcmHost = [p = *fcm](SorvikFcm& component) {
            component.InitSDK(p.gameId, p.defaultPassword, p.contact, p.orientation);
        };
    }

    engine::GameObject* mainObject = world.CreateObject("Main");
    mainObject->SetActive(false);
    shell.main = mainObject->AddComponent<Main>();
    shell.main->ApplyConfig(config);

    engine::GameObject* canvas = CreateRootCanvas(world.activeScene(), "AppCanvas", 0.5f);
    canvas->GetComponent<engine::Canvas>()->sortingOrder = kAppCanvasSortingOrder;
    FitToAnyScreen(*canvas);
    world.DontDestroyOnLoad(canvas);
    const std::string path = std::string(UIManager::PanelPath) + "PrivacyUI";
    if (engine::GameObject* dialog = world.InstantiatePrefab(path, canvas)) {
        shell.privacyUI = dialog->GetComponent<PrivacyUI>();
    }
    if (shell.privacyUI) {
        shell.sdkManager->privacyUI = shell.privacyUI;
    } else {
        LogError("the consent dialog '" + path + "' could not be made; the SDKs start without it");
    }

    // F12 saves the screen into the data folder (a developer's tool, kept through loads).
    engine::GameObject* shotObject = world.CreateObject("ScreenShot");
    auto* shot = shotObject->AddComponent<ScreenShot>();
    shot->prefix = "zorbel_";
    shot->channelType = config.GetString("channel", "None");
    shot->kc = engine::KeyCode::F12;

    // The keys, in every scene: the intro, the consent dialog and the game.
    engine::GameObject* keysObject = world.CreateObject("KeyboardControl");
    auto* keys = keysObject->AddComponent<KeyboardControl>();
    keys->quitAsks = !Platform::HasDevice() || Platform::Device().CanQuit();
    world.DontDestroyOnLoad(keysObject);

    // Both keep themselves through scene loads when they wake.
    facadeObject->SetActive(true);
    mainObject->SetActive(true);
    return shell;
}

}  // namespace zorbel
