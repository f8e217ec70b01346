#include "scenes/Scenes.h"

#include "platform/engine/Engine.h"
#include "scenes/MainScene.h"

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

void RegisterScenes(World& world) {
    world.RegisterScene("Main", BuildMainScene);
    world.RegisterScene("Gallery", BuildGalleryScene);
}

}  // namespace zorbel
