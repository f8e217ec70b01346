#pragma once
// One production line of a farm: bought once, then upgraded up to level 25. A bought
// line produces coins at its output speed and lays eggs at a level-dependent pace.
#include <cstdint>
#include <string>

#include "economy/BigAmount.h"
#include "economy/FactoryType.h"

namespace zorbel {

class FactoryData;

class UnitData {
public:
    // Reads the level and egg count of line `index` of farm `factoryType` and computes
    // the derived fields for a farm of index `factoryIndex`.
    UnitData(int32_t factoryIndex, FactoryType factoryType, int32_t index,
             FactoryData* factoryData);

    // Recomputes outputSpeed from level, research, achievements and boosts.
    void OutPutSpeed();
    // One laid egg: counted, stored and reported to the achievements.
    void AddEgg();
    // A new level (1 when bought, level + 1 when upgraded), stored at once.
    void UpdateUnitData(int32_t newLevel);

    FactoryType factoryType;
    int32_t factoryIndex;
    int32_t index;
    int32_t level = -1;
    BigAmount outputSpeed;
    BigAmount openUse;
    BigAmount updrageUse;
    std::string unitName;
    FactoryData* factoryData;  // the owning farm, not owned
    float layEggTime = 0.0f;
    int32_t eggCount = 0;

private:
    void UpdateLayEggTime();
};

}  // namespace zorbel
