#pragma once
// One research item: a farm's normal item (bought with coins) or one of the four
// diamond items (bought with diamonds, for the whole game).
#include <cstdint>
#include <string>

#include "economy/BigAmount.h"
#include "economy/FactoryType.h"
#include "economy/ScienceType.h"

namespace zorbel {

class ScienceData {
public:
    // A normal item of farm `factoryType`, level read from the saved state.
    ScienceData(FactoryType factoryType, NormalScienceType normalType);
    // A diamond item, level read from the saved state.
    explicit ScienceData(DiamondScienceType diamondType);

    // The item's bonus: 0.02 × level for normal items, 0.03 × level for SpeedUpTime,
    // FreeCoin and NormalScienceUse, 0 for AutoCollectTime (a duration, see the manager).
    float Addition() const;
    // Coin price of the next level of a normal item at its farm's current index; also
    // kept in levelUpUseBig.
    BigAmount GetLevelUpUseBig();
    // Diamond price of the next level of a diamond item.
    int32_t GetLevelUpUseDiamond() const;
    void LevelUpNormal();
    void LevelUpDiamond();
    // Back to level 0 (normal items, at the farm's level-up).
    void ResetScienceData();

    ScienceType scienceType;
    FactoryType factoryType = FactoryType::None;
    NormalScienceType normalType = NormalScienceType::EggTransport;
    DiamondScienceType diamondType = DiamondScienceType::AutoCollectTime;
    std::string name;
    std::string desc;
    BigAmount levelUpUseBig;
    int32_t level = 0;

private:
    std::string LevelKey() const;
};

}  // namespace zorbel
