#pragma once
// How the economy calls the screens and managers of the layers above it.
//
// The economy must not include anything above it, yet the wallet refreshes the main
// screen, farms refresh the farm screen, collecting reports to the missions, and so
// on. Each callee therefore gets one small interface here, holding exactly the
// operations the economy calls; the screen or manager in the higher layer derives from
// it (next to its engine::Component base) and implements them.
//
// Two ways of reaching a callee:
// - Screens: GameManager holds a Ref<Component> per screen (mainPnael, factoryPanel,
//   ...), set by the scene builder. As<L>(ref) casts the live component to the
//   interface; a missing, destroyed or unrelated component reads as null.
//       if (auto* p = As<IMainPanel>(mainPnael)) p->UpdateMoneyText();
// - Managers (achievements, missions, tips, tutorial, adverts): the first component
//   in the world implementing the interface, found with InterfaceFinder, which keeps it in
//   a Ref and looks again once it is gone.
// Until a callee exists, every call through its interface simply does nothing.
#include <cstdint>
#include <functional>

#include "economy/FactoryType.h"
#include "economy/FlyRewardType.h"
#include "economy/MissionType.h"
#include "economy/MoneyType.h"
#include "economy/ScienceType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace zorbel {

// Named only, by reference: the amount's header is left to the callers that do sums.
class BigAmount;

// ----- screens -------------------------------------------------------------------

// The main screen: wallet counters, boost countdowns, notification dots.
class IMainPanel {
public:
    virtual ~IMainPanel() = default;
    virtual void Show() = 0;
    virtual void UpdateMoneyText() = 0;
    virtual void UpdateDiamondText() = 0;
    // Restart the boost countdown.
    virtual void UpdateCD() = 0;
    // Redraw the boost icons.
    virtual void UpdateCDItem() = 0;
    virtual void UpdateAchievementRedPoint() = 0;
};

// The farm screen.
class IFactoryPanel {
public:
    virtual ~IFactoryPanel() = default;
    virtual void Show() = 0;
    virtual void UpdateItemList() = 0;
    virtual void UpdateFactoryOPSpeed() = 0;
    virtual void UpdateUnGetMoney() = 0;
    // The farm the screen shows.
    virtual FactoryType CurFactoryType() const = 0;
};

// The research screen, opened on one of its tabs by the main screen and the game tips.
class ISciencePanel {
public:
    virtual ~ISciencePanel() = default;
    virtual void Show(ScienceType tab) = 0;
};

// The offline-earnings screen.
class IOfflinePanel {
public:
    virtual ~IOfflinePanel() = default;
    // Offers the earnings of `seconds` of absence.
    virtual void Show(int64_t seconds) = 0;
};

// The flying reward bubble.
class IFlyReward {
public:
    virtual ~IFlyReward() = default;
    virtual void ShowRewardBtn(FlyRewardType rewardType) = 0;
    // True while the bubble's flight exists and is playing.
    virtual bool IsFlightPlaying() const = 0;
};

// The coin and diamond bursts (used by the farm screen's collect button).
class IFlyCoinPanel {
public:
    virtual ~IFlyCoinPanel() = default;
    virtual void ShowFlyMoney(MoneyType moneyType, engine::Vector3 worldPosition) = 0;
};

// ----- managers ------------------------------------------------------------------

class IAchievements {
public:
    virtual ~IAchievements() = default;
    virtual void InitData() = 0;
    // 2 for each claimed achievement of the farm, 0 when none.
    virtual int GetAchievementAddition(FactoryType ft) = 0;
    virtual void AddEgg(FactoryType ft, int lineIndex) = 0;
};

class IMissions {
public:
    virtual ~IMissions() = default;
    virtual void InitMission() = 0;
    virtual void GetCoin(const BigAmount& amount) = 0;
    virtual void UseCoin(const BigAmount& amount) = 0;
    virtual void FactoryMission(MissionType type) = 0;
};

class IGameTips {
public:
    virtual ~IGameTips() = default;
    virtual void InitGameTipManager() = 0;
};

class IGuide {
public:
    virtual ~IGuide() = default;
    virtual void InitGuideManager() = 0;
    // The tutorial step reached.
    virtual int CurGuideIndex() const = 0;
    virtual void TriggerGuide() = 0;
};

// The advert facade.
class IAdverts {
public:
    virtual ~IAdverts() = default;
    virtual void LoadRewardVideo() = 0;
    // `onRewarded` runs at most once, only when the video was watched to the end.
    virtual void ShowRewardVideo(std::function<void()> onRewarded) = 0;
};

// ----- reaching them ---------------------------------------------------------------

// The screen behind `ref` as the interface L, or null.
template <class L>
L* As(const engine::Ref<engine::Component>& ref) {
    return dynamic_cast<L*>(ref.Get());
}

// The first component of the world implementing L, kept until it is destroyed.
template <class L>
class InterfaceFinder {
public:
    L* Get(const engine::World* world) {
        if (auto* cached = dynamic_cast<L*>(cache_.Get())) return cached;
        if (!world) return nullptr;
        L* found = world->FindObjectOfType<L>();
        cache_ = dynamic_cast<engine::Component*>(found);
        return found;
    }

private:
    engine::Ref<engine::Component> cache_;
};

}  // namespace zorbel
