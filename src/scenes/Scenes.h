#pragma once
// The scenes of the program, registered with the engine by name.
namespace zorbel::engine {
class Canvas;
class GameObject;
class Scene;
class World;
}  // namespace zorbel::engine

namespace zorbel {

// Registers "Main" (the game's first scene) and "Gallery" (every widget kind on one screen).
void RegisterScenes(engine::World& world);

// Builders of the scenes registered above (the main scene's is in MainScene.h).
void BuildGalleryScene(engine::Scene& scene);

// A root UI layer fitted to the screen: a canvas whose scaler has the portrait reference
// resolution (750 x 1334) and matches `match` (0 width .. 1 height).
engine::GameObject* CreateRootCanvas(engine::Scene& scene, const char* name, float match);

// Fits a root UI layer to any screen: its scaler's match follows the screen's ratio
// (UIScaleMatcher), and its rectangle keeps the portrait reference's shape, centred, so
// that nothing laid out in it is cut off or stretched on wide or short screens.
void FitToAnyScreen(engine::GameObject& canvas);

}  // namespace zorbel
