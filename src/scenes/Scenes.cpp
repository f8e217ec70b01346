/*
 * Registers the scene builders by name and makes root canvases with a 750 x 1334 reference, whose
 * fixed match can be handed over to a UIScaleMatcher.
 */
#include "scenes/Scenes.h"

#include "platform/engine/Engine.h"
#include "scenes/MainScene.h"
#include "ui/UIScaleMatcher.h"

namespace zorbel {

using namespace engine;

GameObject* CreateRootCanvas(Scene& scene, const char* name, float match) {
    GameObject* root = scene.CreateUIObject(name);
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({750, 1334});
    scaler->SetMatchWidthOrHeight(match);
    return root;
}

void FitToAnyScreen(GameObject& canvasObject) {
    if (auto* canvas = canvasObject.GetComponent<Canvas>()) {
        // Without a scaler the frame falls back to 750 x 1334, and the matcher added below gets a
        // null rootScaler; without a Canvas only the matcher is added.
        canvas->frame = canvasObject.GetComponent<CanvasScaler>()
                            ? canvasObject.GetComponent<CanvasScaler>()->referenceResolution()
                            : Vector2{750, 1334};
        canvas->Refresh();
    }
    auto* matcher = canvasObject.AddComponent<UIScaleMatcher>();
    matcher->rootScaler = canvasObject.GetComponent<CanvasScaler>();
    matcher->layerRect = canvasObject.rectTransform();
}

void RegisterScenes(World& world) {
    world.RegisterScene("Main", BuildMainScene);
    world.RegisterScene("Gallery", BuildGalleryScene);
}

}  // namespace zorbel
