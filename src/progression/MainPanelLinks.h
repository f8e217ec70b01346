#pragma once
// How the main screen reaches the screens and managers that are built after it.
//
// Each callee implements the small interface below next to its component base. Screens
// are found through the game controller's screen references (Link<L>(ref) of
// GameLinks.h), managers with a LinkFinder. Until a callee exists its calls do nothing.
#include "economy/FactoryType.h"
#include "progression/MainPanelButtonType.h"

namespace zorbel {

// The shop keeps its own copies of the two balances.
class ShopPanelLink {
public:
    virtual ~ShopPanelLink() = default;
    virtual void UpdateMoneyText() = 0;
    virtual void UpdateDiamondText() = 0;
};

// The achievement screen opens on one farm.
class AchievementPanelLink {
public:
    virtual ~AchievementPanelLink() = default;
    virtual void Show(FactoryType ft) = 0;
};

// The free coin / free diamond offer opened by a side button.
class FreeCoinDiamondPanelLink {
public:
    virtual ~FreeCoinDiamondPanelLink() = default;
    virtual void Show(MainPanelButtonType offer) = 0;
};

// The game-tip screen: shows the tip manager's next tip (GetGameData).
class GameTipPanelLink {
public:
    virtual ~GameTipPanelLink() = default;
    virtual void ShowNextGameTip() = 0;
};

// The mission manager's three slots, for the mission badge.
class MissionSlotsLink {
public:
    static constexpr int kSlotCount = 3;
    virtual ~MissionSlotsLink() = default;
    // Whether the mission in `slot` (0..2) is finished and waits to be collected.
    virtual bool IsMissionFinished(int slot) const = 0;
};

// The achievement manager, for the achievement badge.
class AchievementRedPointLink {
public:
    virtual ~AchievementRedPointLink() = default;
    // Finished and not yet claimed achievements of the farm.
    virtual int RedPointCount(FactoryType ft) = 0;
};

}  // namespace zorbel
