#pragma once
// The framework's own panels as prefabs under "UI/Panel/": MessageBoxUI, MessageTipUI,
// MessageAdsUI and MessageAdsTweenUI, laid out for the 750 x 1334 reference layout.
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace zorbel {

class UIManager;

void RegisterUiPrefabs(engine::Resources& resources);

// The root UI layer, "UIRootCanvas": a canvas with its scaler and the panel manager,
// whose rootScaler and rootLayer are that canvas. `parent` null makes it a root of the
// loaded scene.
UIManager* BuildUiRoot(engine::World& world, engine::GameObject* parent = nullptr);

namespace UiPrefabLayout {
// Where the tip's pill starts and ends its drift (local to the screen's centre).
inline constexpr engine::Vector3 TipFrom{0, -60, 0};
inline constexpr engine::Vector3 TipTo{0, 20, 0};
}  // namespace UiPrefabLayout

}  // namespace zorbel
