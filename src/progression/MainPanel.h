#pragma once
// The main screen: the permanent layer over the farm screen. It shows the coin and
// diamond balances, the menu buttons that open the other screens, a countdown for each
// running boost, the mission and achievement badges, and side buttons that pop up now
// and then with a game tip, free coins or free diamonds.
//
// It never polls the economy: the wallet, the boosts, missions, achievements, the farm
// screen and the tutorial call its update operations. The one exception is the
// one-second boost countdown (UpdateCD), which re-runs itself while a boost is active.
#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "economy/FactoryType.h"
#include "economy/RollingAmount.h"
#include "economy/UpwardInterfaces.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"
#include "progression/MainPanelButtonType.h"
#include "progression/MainPanelInterfaces.h"
#include "ui/BasePanelUI.h"
#include "ui/EventManager.h"

namespace zorbel {

class GameManager;
class MainPanelButton;

class MainPanel : public BasePanelUI, public IMainPanel {
public:
    static constexpr int kDefaultTriggerCount = 20;
    // A side-button attempt passes when a draw from 0..9 is above this.
    static constexpr int kTriggerFailAtOrBelow = 4;
    // Side buttons appear only once the tutorial has reached this step.
    static constexpr int kSideButtonGuideStep = 18;

    // ----- layout data
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::Button> diamondBtn;
    engine::Ref<engine::Button> moneyBtn;
    engine::Ref<engine::Button> shopBtn;
    engine::Ref<engine::Button> scienceBtn;
    engine::Ref<engine::Button> achievementBtn;
    engine::Ref<engine::Button> missionBtn;
    engine::Ref<engine::Button> luckWheelBtn;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> moneyText;
    // Counts the coin balance up to a new value instead of jumping (optional).
    engine::Ref<RollingAmount> moneyRoll;
    // Where flying coins and diamonds end.
    engine::Ref<engine::GameObject> moneyTsf;
    engine::Ref<engine::GameObject> diamondTsf;
    // The side buttons, in the order they are filled.
    std::vector<engine::Ref<MainPanelButton>> buttonList;
    // The draw pool of side buttons, filled by InitMainPanelButtonLibrary.
    std::vector<MainPanelButtonType> mainPanelButtonTypeLiabray;
    // Money updates between side-button attempts, and those left before the next one.
    int32_t triggerMainPanelBtnCount = kDefaultTriggerCount;
    int32_t curTriggerMainPanelBtnCount = kDefaultTriggerCount;
    engine::Ref<engine::GameObject> autoCollectRoot;
    engine::Ref<engine::GameObject> speed2Root;
    engine::Ref<engine::GameObject> speed3Root;
    engine::Ref<engine::Text> autoCollectCDText;
    engine::Ref<engine::Text> speed2CDText;
    engine::Ref<engine::Text> speed3CDText;
    engine::Ref<engine::GameObject> missionRedPoint;
    engine::Ref<engine::Text> missionRedPointCount;
    engine::Ref<engine::GameObject> achievementRedPoint;
    engine::Ref<engine::Text> achievementRedPointCount;
    std::optional<engine::Picture> iconCoin;
    std::optional<engine::Picture> iconDiamond;
    std::optional<engine::Picture> iconTip;
    std::optional<engine::Picture> iconNews;
    std::optional<engine::Picture> iconEggs;

    // ----- BasePanelUI
    // The base Init (which binds the buttons), then the side-button pool.
    void Init() override;
    void BtnEvent() override;
    using BasePanelUI::Show;
    // The base Show, then both balances, the boost chips and the mission badge.
    void Show() override;

    // ----- updates called by the other parts
    void UpdateDiamondText() override;
    // Also advances the side-button countdown: one step per change of the balance.
    void UpdateMoneyText() override;
    // Each boost's chip is shown exactly while its flag is set on the controller.
    void UpdateCDItem() override;
    // The countdown loop: writes the time left of each running boost, ends those whose
    // time is up and runs again one second later while any was running.
    void UpdateCD() override;
    void UpdateMissionRedPoint();
    void UpdateAchievementRedPoint() override;

    // ----- side buttons
    void InitMainPanelButtonLibrary();
    std::optional<engine::Picture> GetButtonIcon(MainPanelButtonType type) const;
    // One entry of the pool, uniformly by position; GameTip when the pool is empty.
    MainPanelButtonType GetRandomButtonType() const;
    // One attempt to pop up a side button.
    void TrigggerMainPanelBtn();

    // A new notation: the counter redrawn in it.
    void OnNotationChange(const std::any& sender, const Event& e);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CountDownSideButton();
    // The farm the farm screen shows; chicken when there is no farm screen.
    FactoryType ShownFactory(const GameManager& game) const;

    mutable InterfaceFinder<IMissionSlots> missions_;
    mutable InterfaceFinder<IAchievementRedPoints> achievements_;
};

}  // namespace zorbel
