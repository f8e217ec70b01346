#pragma once
// One farm: its ten production lines, the sum of their output, the coins produced and
// not yet collected, and the build timers that build, expand and level it up.
//
// Farm index: −1 while locked, otherwise 3 × farm level + farm type. A level-up adds 3,
// which multiplies every price and output of the farm by 10^30.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/BigAmount.h"
#include "economy/FactoryType.h"
#include "economy/UnitData.h"
#include "ui/UConst.h"

namespace zorbel {

class PlayerData;

class FactoryData {
public:
    // The highest farm index the game keeps (farm level 9999).
    static constexpr int32_t kMaxIndex = UConst::Value_MaxFactoryIndex;

    // Loads the farm from the saved state. `playerData` (may be null) is the owner
    // that collecting pays into and that tracks the highest farm index.
    explicit FactoryData(FactoryType factoryType, PlayerData* playerData = nullptr);
    FactoryData(const FactoryData&) = delete;
    FactoryData& operator=(const FactoryData&) = delete;

    // "factoryChicken" etc., prefixed by "factoryLevel" with the level once above 0.
    std::string FactoryName() const;

    void InitUnitList();
    void UpdateFactoryOutputSpeed();
    // After research, achievements or boosts changed: every line and the sum, then the
    // farm screen if it shows this farm.
    void OnScienceAchievementChangeUpdateOptputSpeed();

    // One output tick: one second of output added to the uncollected coins.
    void FactoryOutPut();
    // Collect: the uncollected coins go to the wallet.
    void GetFactoryMoney();
    // Gives a locked farm its index.
    void UpdateFactoryIndex(int32_t newIndex);

    // Start a build timer of `seconds`.
    void OpenFactory(int64_t seconds);
    void FactoryGrow(int64_t seconds);
    void FactoryLevelUp(int64_t seconds);
    // Complete it.
    void OpenFactoryFinish();
    void FactoryGrowFinish();
    void FactoryLevelUpFinish();

    // Lines with a level above 0.
    int UnitCount() const;

    FactoryType factoryType;
    int32_t index = -1;
    int32_t factoryLevel = 0;
    BigAmount unGetMoney;
    BigAmount factoryOutputSpeed;
    std::vector<std::unique_ptr<UnitData>> unitList;
    int32_t unitMaxCount = 5;
    int32_t maxOpenUnitIndex = -1;
    int64_t cdEndTime = 0;
    int32_t upgradeIng = -1;
    int32_t isOpen = -1;
    PlayerData* playerData;  // the owner, not owned

private:
    int32_t ReadIsOpen() const;
    int32_t ReadIndex() const;
    int32_t ReadUnitMaxCount() const;
    int32_t ReadTimerRunning() const;
    void StartTimer(int64_t seconds);
    void FinishTimer();
    void ReportFactoryCount();
};

}  // namespace zorbel
