#include "scenes/Scenes.h"

#include "platform/engine/Engine.h"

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

void BuildMainScene(Scene& scene) {
    // Until the game's own screens arrive: a meadow with the title.
    GameObject* root = CreateRootCanvas(scene, "UIRootCanvas", 0.5f);
    GameObject* background = root->CreateUIChild("Background");
    background->rectTransform()->SetAnchors({0, 0}, {1, 1});
    background->rectTransform()->sizeDelta = {0, 0};
    background->AddComponent<Image>()->color = Color::FromHex(0xBDE6A8);

    GameObject* title = root->CreateUIChild("Title");
    RectTransform* rt = title->rectTransform();
    rt->SetAnchors({0, 0.5f}, {1, 0.5f});
    rt->sizeDelta = {0, 160};
    auto* text = title->AddComponent<Text>();
    text->fontSize = 96;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color::FromHex(0x2E5E26);
    text->raycastTarget = false;
    text->SetText("Zorbel");
}

void RegisterScenes(World& world) {
    world.RegisterScene("Main", BuildMainScene);
    world.RegisterScene("Gallery", BuildGalleryScene);
}

}  // namespace zorbel
