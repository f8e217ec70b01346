/*
 * Keeps the main menu's figures, boost countdowns and red points current, and opens the other
 * screens from its buttons. Presses go through GameManager, which holds the screens, and a screen
 * that is absent is logged instead of opened. The Update methods read the game's state anew on
 * each call and write it to the widgets. UpdateMoneyText does more than that: each call with
 * player data also advances the countdown that brings up side buttons. UpdateCD reschedules itself
 * every second for as long as a boost is running.
 */
#include "progression/MainPanel.h"

#include <string>

#include "economy/AmountNotation.h"
#include "economy/GameManager.h"
#include "economy/ScienceType.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/World.h"
#include "progression/MainPanelButton.h"
#include "ui/SoundManager.h"
#include "ui/Util.h"

namespace zorbel {

namespace {

constexpr const char* kUpdateCD = "UpdateCD";
constexpr float kCountdownStep = 1.0f;

// Shows a screen that has no wider entry than BasePanelUI::Show().
void ShowScreen(const engine::Ref<engine::Component>& ref, const char* what) {
    if (auto* panel = As<BasePanelUI>(ref)) {
        panel->Show();
    } else {
        LogInfo(std::string("MainPanel: there is no ") + what + " screen in this scene yet");
    }
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

// ----- BasePanelUI ---------------------------------------------------------------------

void MainPanel::Init() {
    BasePanelUI::Init();
    InitMainPanelButtonLibrary();
}

void MainPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    // Every menu press sounds first, then opens its screen through the controller.
    auto bind = [](const engine::Ref<engine::Button>& button, auto open) {
        // The opener is copied into the listener, since bind and its arguments are gone by the
        // time of a press. The manager is looked up on each press, not when the buttons are bound.
        if (!button) return;
        button->onClick.AddListener([open] {
            SoundManager::Play("Button");
            GameManager* game = GameManager::Instance();
            if (!game) return;
            open(*game);
        });
    };
    bind(settingBtn, [](GameManager& g) { ShowScreen(g.settingPanel, "settings"); });
    // The two currency counters double as ways into the shop.
    for (const auto* button : {&diamondBtn, &moneyBtn, &shopBtn}) {
        bind(*button, [](GameManager& g) { ShowScreen(g.shopPanel, "shop"); });
    }
    bind(scienceBtn, [](GameManager& g) {
        if (auto* science = As<ISciencePanel>(g.sciencePanel)) {
            science->Show(ScienceType::Normal);
        } else {
            LogInfo("MainPanel: there is no research screen in this scene yet");
        }
    });
    bind(luckWheelBtn, [](GameManager& g) { ShowScreen(g.luckWheelPanel, "lucky wheel"); });
    bind(missionBtn, [](GameManager& g) { ShowScreen(g.missionPanel, "mission"); });
    bind(achievementBtn, [this](GameManager& g) {
        if (auto* achievements = As<IAchievementPanel>(g.achievementPanel)) {
            // The farm is read at the moment of the press, so the list matches the one the player
            // is looking at.
            achievements->Show(ShownFactory(g));
        } else {
            LogInfo("MainPanel: there is no achievement screen in this scene yet");
        }
    });
}

// Opening the menu also counts as one money refresh for the side buttons, through UpdateMoneyText.
void MainPanel::Show() {
    BasePanelUI::Show();
    UpdateDiamondText();
    UpdateMoneyText();
    UpdateCDItem();
    UpdateMissionRedPoint();
}

// ----- updates -------------------------------------------------------------------------

void MainPanel::UpdateDiamondText() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->playerData) return;
    SetText(diamondText, std::to_string(game->playerData->diamond));
    if (auto* shop = As<IShopPanel>(game->shopPanel)) shop->UpdateDiamondText();
}

void MainPanel::UpdateMoneyText() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->playerData) return;
    // With a rolling counter present, moneyText is not written here; the counter is given the
    // amount instead.
    if (RollingAmount* roll = moneyRoll.Get()) {
        roll->Show(game->playerData->money);
    } else {
        SetText(moneyText, Notation::Shown(game->playerData->money));
    }
    if (auto* shop = As<IShopPanel>(game->shopPanel)) shop->UpdateMoneyText();
    // This makes the side-button countdown run on money refreshes, not on time. Extra calls to
    // this method bring the next offer closer.
    CountDownSideButton();
}

void MainPanel::OnEnable() {
    // Registered only while enabled, and OnDisable passes the same event and method to take it off
    // again. The two calls must stay a matching pair, as the handler refers to this object.
    EventManager::Instance().Register(Event_NotationChange,
                                      EventHandler::Of<&MainPanel::OnNotationChange>(this));
}

void MainPanel::OnDisable() {
    EventManager::Instance().UnRegister(Event_NotationChange,
                                        EventHandler::Of<&MainPanel::OnNotationChange>(this));
}

void MainPanel::OnNotationChange(const std::any& /*sender*/, const Event& /*e*/) {
    UpdateMoneyText();
}

void MainPanel::UpdateCDItem() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    SetActive(autoCollectRoot, game->autoCollect);
    SetActive(speed2Root, game->speedx2);
    SetActive(speed3Root, game->speedx3);
}

void MainPanel::UpdateCD() {
    // UpdateCD can be called from outside while a run is already pending. Cancelling first keeps a
    // single chain of runs; otherwise each extra call would add another one.
    CancelInvoke(kUpdateCD);
    GameManager* game = GameManager::Instance();
    if (!game) return;
    const int64_t now = Util::NowSeconds();

    // Read before EndFinishedBoosts, which may clear the flags, so that the run in which the last
    // boost ends still schedules a following one.
    const bool anyRunning = game->autoCollect || game->speedx2 || game->speedx3;
    game->EndFinishedBoosts(now);
    struct Boost {
        // Pointers to members let one loop serve three boosts whose flags and end times are
        // separate fields of GameManager.
        bool GameManager::*flag;
        int64_t GameManager::*endTime;
        engine::Ref<engine::Text>* text;
    };
    const Boost boosts[] = {
        {&GameManager::autoCollect, &GameManager::autoCollectEndTime, &autoCollectCDText},
        {&GameManager::speedx2, &GameManager::speedx2EndTime, &speed2CDText},
        {&GameManager::speedx3, &GameManager::speedx3EndTime, &speed3CDText},
    };
    for (const Boost& boost : boosts) {
        if (game->*boost.flag) {
            // The text shows the seconds left: an end time of 100 at now = 97 formats 3. Only
            // texts are written here; the roots around them are switched in UpdateCDItem.
            SetText(*boost.text, Util::GetStringByTime(game->*boost.endTime - now));
        }
    }
    // A boost that ended in this run makes one more run, which finds nothing and stops.
    if (anyRunning) Invoke(kUpdateCD, kCountdownStep, [this] { UpdateCD(); });
}

void MainPanel::UpdateMissionRedPoint() {
    int count = 0;
    // With no mission source the count stays 0, which hides the red point.
    if (const IMissionSlots* missions = missions_.Get(world())) {
        for (int slot = 0; slot < IMissionSlots::kSlotCount; ++slot) {
            count += missions->IsMissionFinished(slot) ? 1 : 0;
        }
    }
    SetActive(missionRedPoint, count > 0);
    SetText(missionRedPointCount, std::to_string(count));
}

void MainPanel::UpdateAchievementRedPoint() {
    int count = 0;
    IAchievementRedPoints* achievements = achievements_.Get(world());
    GameManager* game = GameManager::Instance();
    // Counts for the shown farm only, so the number depends on which farm is open as well as on
    // progress.
    if (achievements && game) count = achievements->RedPointCount(ShownFactory(*game));
    SetActive(achievementRedPoint, count > 0);
    SetText(achievementRedPointCount, std::to_string(count));
}

FactoryType MainPanel::ShownFactory(const GameManager& game) const {
    if (const auto* farm = As<IFactoryPanel>(game.factoryPanel)) return farm->CurFactoryType();
    // With no farm screen to ask, the chicken farm stands in, so callers get a usable type either
    // way.
    return FactoryType::Chicken;
}

// ----- side buttons --------------------------------------------------------------------

void MainPanel::InitMainPanelButtonLibrary() {
    // Game tips three times as often as either free offer; news and eggs never.
    for (MainPanelButtonType type :
         {MainPanelButtonType::GameTip, MainPanelButtonType::GameTip, MainPanelButtonType::GameTip,
          MainPanelButtonType::FreeCoin, MainPanelButtonType::FreeDiamond}) {
        // A type's share of the five entries is its weight: three in five for tips, one in five
        // for each offer, given an even pick. Entries are appended without clearing, so a second
        // call would lengthen the pool but keep the proportions.
        mainPanelButtonTypeLiabray.push_back(type);
    }
}

std::optional<engine::Picture> MainPanel::GetButtonIcon(MainPanelButtonType type) const {
    switch (type) {
        case MainPanelButtonType::GameTip:
            return iconTip;
        case MainPanelButtonType::FreeCoin:
            return iconCoin;
        case MainPanelButtonType::FreeDiamond:
            return iconDiamond;
        case MainPanelButtonType::News:
            return iconNews;
        case MainPanelButtonType::ChickenEgg:
        case MainPanelButtonType::DuckEgg:
        case MainPanelButtonType::GooseEgg:
            return iconEggs;
    }
    // Reached only by a value outside the cases above; a new button type needs its own case to get
    // a picture.
    return std::nullopt;
}

MainPanelButtonType MainPanel::GetRandomButtonType() const {
    if (mainPanelButtonTypeLiabray.empty()) {
        LogError("MainPanel: the side-button pool is empty; a game tip is offered");
        return MainPanelButtonType::GameTip;
    }
    return Util::GetRandomValueInArray(mainPanelButtonTypeLiabray);
}

void MainPanel::CountDownSideButton() {
    // A count of 3 lets three calls pass (3, 2, 1, then 0), and the fourth tries to show a button.
    if (curTriggerMainPanelBtnCount > 0) {
        --curTriggerMainPanelBtnCount;
        return;
    }
    TrigggerMainPanelBtn();
}

void MainPanel::TrigggerMainPanelBtn() {
    // Held back until the tutorial has shown the basics.
    const GameManager* game = GameManager::Instance();
    // Leaving here or at the failed draw below keeps the count at 0, so the very next money
    // refresh tries again.
    if (!game || game->CurGuideIndex() < kSideButtonGuideStep) return;
    if (Platform::Random().Range(0, 10) <= kTriggerFailAtOrBelow) return;
    // Restarted as soon as the draw succeeds, before a free button is looked for. If all of them
    // are showing, this offer is dropped and the full wait begins anew.
    curTriggerMainPanelBtnCount = triggerMainPanelBtnCount;
    if (buttonList.empty()) return;
    const MainPanelButtonType type = GetRandomButtonType();
    for (const auto& ref : buttonList) {
        MainPanelButton* button = ref.Get();
        // The first button in list order that is not showing takes the offer, and the return keeps
        // it to one button per trigger.
        if (button && !button->isShow) {
            button->Show(type);
            return;
        }
    }
}

}  // namespace zorbel
