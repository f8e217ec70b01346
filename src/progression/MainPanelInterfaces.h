#pragma once
// How the main screen reaches the screens and managers that are built after it.
//
// Each callee implements the small interface below next to its component base. Screens
// are found through the game controller's screen references (As<L>(ref) of
// UpwardInterfaces.h), managers with a InterfaceFinder. Until a callee exists its calls do nothing.
#include "economy/FactoryType.h"
#include "progression/MainPanelButtonType.h"

namespace zorbel {

// The shop keeps its own copies of the two balances.
class IShopPanel {
public:
    virtual ~IShopPanel() = default;
    virtual void UpdateMoneyText() = 0;
    virtual void UpdateDiamondText() = 0;
};

// The achievement screen opens on one farm.
class IAchievementPanel {
public:
    virtual ~IAchievementPanel() = default;
    virtual void Show(FactoryType ft) = 0;
};

// The free coin / free diamond offer opened by a side button.
class IFreeCoinDiamondPanel {
public:
    virtual ~IFreeCoinDiamondPanel() = default;
    virtual void Show(MainPanelButtonType offer) = 0;
};

// The game-tip screen: shows the tip manager's next tip (GetGameData).
class IGameTipPanel {
public:
    virtual ~IGameTipPanel() = default;
    virtual void ShowNextGameTip() = 0;
};

// The mission manager's three slots, for the mission badge.
class IMissionSlots {
public:
    static constexpr int kSlotCount = 3;
    virtual ~IMissionSlots() = default;
    // Whether the mission in `slot` (0..2) is finished and waits to be collected.
    virtual bool IsMissionFinished(int slot) const = 0;
};

// The achievement manager, for the achievement badge.
class IAchievementRedPoints {
public:
    virtual ~IAchievementRedPoints() = default;
    // Finished and not yet claimed achievements of the farm.
    virtual int RedPointCount(FactoryType ft) = 0;
};

}  // namespace zorbel
