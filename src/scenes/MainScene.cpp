#include "scenes/MainScene.h"

#include "app/SorvikManagerTrigger.h"
#include "economy/FactoryPanel.h"
#include "economy/GameManager.h"
#include "economy/ScienceManager.h"
#include "economy/SciencePanel.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementPanel.h"
#include "progression/AmountLegendPanel.h"
#include "progression/FlyCoinPanel.h"
#include "progression/FlyRewardBtn.h"
#include "progression/FlyRewardPanel.h"
#include "progression/FreeCoinDiamondPanel.h"
#include "progression/GameTipManager.h"
#include "progression/GameTipPanel.h"
#include "progression/GuideManager.h"
#include "progression/GuidePanel.h"
#include "progression/LuckWheelPanel.h"
#include "progression/MainPanel.h"
#include "progression/MissionManager.h"
#include "progression/MissionPanel.h"
#include "progression/NewsPanel.h"
#include "progression/OfflinePanel.h"
#include "progression/OptionsPanel.h"
#include "progression/StatisticsPanel.h"
#include "progression/ShopPanel.h"
#include "progression/TipPanel.h"
#include "scenes/AchievementPanelBuilder.h"
#include "scenes/AmountLegendPanelBuilder.h"
#include "scenes/FactoryPanelBuilder.h"
#include "scenes/FlyCoinPanelBuilder.h"
#include "scenes/FlyRewardBuilder.h"
#include "scenes/FreeCoinDiamondPanelBuilder.h"
#include "scenes/GameTipPanelBuilder.h"
#include "scenes/CelebrationBuilder.h"
#include "scenes/GuidePanelBuilder.h"
#include "scenes/LuckWheelPanelBuilder.h"
#include "scenes/MainPanelBuilder.h"
#include "scenes/MissionPanelBuilder.h"
#include "scenes/OfflinePanelBuilder.h"
#include "scenes/OptionsPanelBuilder.h"
#include "scenes/StatisticsPanelBuilder.h"
#include "scenes/PromotionPrefabs.h"
#include "scenes/Scenes.h"
#include "scenes/SciencePanelBuilder.h"
#include "scenes/SettingPanelBuilder.h"
#include "scenes/ShopPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPrefabs.h"
#include "ui/BackgroundFitter.h"
#include "ui/GameCamera.h"
#include "ui/Localization.h"
#include "ui/PoolManager.h"
#include "ui/SettingPanel.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

namespace zorbel {

using engine::GameObject;

namespace {
// Until the scale matcher has looked at the screen: between width and height.
constexpr float kMatchWidthOrHeight = 0.5f;
// What the portrait screens leave uncovered on wide and short screens: the meadow,
// dimmed a little so the game stands out.
constexpr std::string_view kSideBackground = "UI/Art/Background/chicken";
constexpr engine::Color kSideTint{0.55f, 0.6f, 0.55f, 1.0f};
}  // namespace

void BuildMainScene(engine::Scene& scene) {
    engine::World& world = *scene.world();
    RegisterUiPrefabs(world.resources());
    RegisterPromotionPrefabs(world.resources());

    // Services first: they wake before the screens, so every label finds its language.
    // The program's own texts when it made them before the first scene.
    if (!world.FindObjectOfType<Localization>(true))
        scene.CreateObject("Localization")->AddComponent<Localization>();
    scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    scene.CreateObject("ScienceManager")->AddComponent<ScienceManager>();
    // Reused objects (coin bursts) wait under it; they go with the scene.
    scene.CreateObject("PoolManager")->AddComponent<PoolManager>();
    scene.CreateObject("MissionManager")->AddComponent<MissionManager>();
    scene.CreateObject("AchievementManager")->AddComponent<AchievementManager>();

    GameObject* canvasObject = CreateRootCanvas(scene, "UIRootCanvas", kMatchWidthOrHeight);
    auto* ui = canvasObject->AddComponent<UIManager>();
    ui->rootScaler = canvasObject->GetComponent<engine::CanvasScaler>();
    ui->rootLayer = canvasObject;
    FitToAnyScreen(*canvasObject);
    engine::GameObject* background = UiBuilder::Child(*canvasObject, "Background", {750, 1334});
    engine::Image* backgroundImage = UiBuilder::AddImage(*background, kSideBackground, kSideTint);
    backgroundImage->color = kSideTint;
    background->AddComponent<BackgroundFitter>()->fillLayer = true;

    // The game camera: nothing is drawn through it yet, but it tells the screen's edges.
    engine::GameObject* cameraObject = scene.CreateObject("GameCamera");
    auto* camera = cameraObject->AddComponent<GameCamera>();
    camera->gameOrientation = GameOrientation::Portrait;
    camera->curCamera = cameraObject->AddComponent<engine::Camera>();

    // Drawing order is child order: the farm, the main screen over it, then the rest.
    GameObject* farm = BuildFactoryPanel(*canvasObject);
    MainPanel* main = BuildMainPanel(*canvasObject);
    FlyRewardBtn* bubble = BuildFlyRewardBtn(*canvasObject);
    ShopPanel* shop = BuildShopPanel(*canvasObject);
    FlyRewardPanel* bubbleOffer = BuildFlyRewardPanel(*canvasObject);
    FreeCoinDiamondPanel* freeOffer = BuildFreeCoinDiamondPanel(*canvasObject);
    OfflinePanel* offline = BuildOfflinePanel(*canvasObject);
    NewsPanel* news = BuildNewsPanel(*canvasObject);
    SciencePanel* science = BuildSciencePanel(*canvasObject);
    SettingPanel* settings = BuildSettingPanel(*canvasObject);
    // The studio's other titles and the players' group at the foot of the settings.
    if (settings->foot) BuildPromotionFoot(*settings->foot);
    // Opened from the settings, over them.
    OptionsPanel* options = BuildOptionsPanel(*canvasObject);
    if (GameObject* settingsBg = settings->rootRect ? settings->rootRect->FindChild("Bg") : nullptr) {
        AddSettingsOptionsButton(*options, *settingsBg);
    }
    StatisticsPanel* statistics = BuildStatisticsPanel(*canvasObject);
    if (GameObject* optionsBg = options->rootRect ? options->rootRect->FindChild("Bg") : nullptr) {
        AddOptionsStatisticsButton(*statistics, *optionsBg);
    }
    MissionPanel* missions = BuildMissionPanel(*canvasObject);
    AchievementPanel* trophies = BuildAchievementPanel(*canvasObject);
    LuckWheelPanel* wheel = BuildLuckWheelPanel(*canvasObject);
    GameTipPanel* gameTip = BuildGameTipPanel(*canvasObject);
    // Opened from the coin counter and the settings, over both.
    AmountLegendPanel* legend = BuildAmountLegendPanel(*canvasObject);
    if (main->moneyBtn) AddCoinCounterLegendButton(*legend, *main->moneyBtn->gameObject());
    if (GameObject* settingsBg =
            settings->rootRect ? settings->rootRect->FindChild("Bg") : nullptr) {
        AddSettingsLegendButton(*legend, *settingsBg);
    }
    if (options->legendBtn) legend->openBtns.push_back(options->legendBtn);
    // Bursts fly over every screen; only the floating tips are drawn above them.
    FlyCoinPanel* fly = BuildFlyCoinPanel(*canvasObject);
    TipPanel* tips = BuildTipPanel(*canvasObject);
    // A prize, a claimed achievement or a new farm gets a short card over all of it.
    BuildCelebration(*canvasObject);
    // The tutorial's overlay comes to the front whenever it shows a step.
    GuidePanel* guidePanel = BuildGuidePanel(*canvasObject);

    auto* gameTips = scene.CreateObject("GameTipManager")->AddComponent<GameTipManager>();
    SetGameTipIcons(*gameTips, *canvasObject);
    scene.CreateObject("GuideManager")->AddComponent<GuideManager>()->guidePanel = guidePanel;

    auto* game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    game->colorGreen = FactoryPanelLayout::PriceAffordable;
    game->colorGray = FactoryPanelLayout::PriceUnaffordable;
    game->mainPnael = main;
    game->factoryPanel = farm->GetComponent<FactoryPanel>();
    game->shopPanel = shop;
    game->flyRewardBtn = bubble;
    game->flyRewardPanel = bubbleOffer;
    game->freeCoinDiamondPanel = freeOffer;
    game->offlinePanel = offline;
    game->newsPanel = news;
    game->settingPanel = settings;
    game->luckWheelPanel = wheel;
    game->gameTipPanel = gameTip;
    game->flyCoinPanel = fly;
    game->sciencePanel = science;
    game->missionPanel = missions;
    game->achievementPanel = trophies;
    game->tipPanel = tips;

    // Its start, after the switch from the boot scene, runs the store checks.
    scene.CreateObject("SorvikManagerTrigger")->AddComponent<SorvikManagerTrigger>();
}

}  // namespace zorbel
