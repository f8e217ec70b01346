#pragma once
// The main scene: the game itself. Its roots, in order:
//
//   Localization, SoundManager, ScienceManager,   services found through Singleton
//   MissionManager, AchievementManager
//   UIRootCanvas                                  root UI layer: Canvas, CanvasScaler and
//                                                 UIManager (rootScaler, rootLayer)
//     FactoryPanel                                the farm screen, drawn first
//     MainPanel                                   the main screen (see MainPanelBuilder.h)
//     NewsPanel
//     SciencePanel                                the research screen (SciencePanelBuilder.h)
//     MissionPanel                                the mission screen (MissionPanelBuilder.h)
//     AchievementPanel                            achievements (AchievementPanelBuilder.h)
//     LuckWheelPanel                              the lucky wheel (LuckWheelPanelBuilder.h)
//     GameTipPanel                                a game tip (GameTipPanelBuilder.h)
//     FlyCoinPanel                                coin and diamond bursts, over the screens
//     TipPanel                                    floating tips, above every screen
//                                                 (UIManager puts message boxes and the
//                                                 shared tip after these)
//     GuidePanel                                  the tutorial's overlay (GuidePanelBuilder.h);
//                                                 it moves to the front with each step
//   GameTipManager, GuideManager                  the game tips and the tutorial
//   GameManager                                   the game controller with every screen
//                                                 reference and its two price colours
//   SorvikManagerTrigger                          runs the store checks of the boot
#include "platform/engine/Scene.h"

namespace zorbel {

class GameManager;

void BuildMainScene(engine::Scene& scene);

}  // namespace zorbel
