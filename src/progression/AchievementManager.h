#pragma once
// The twelve achievements, four per farm, fed by the eggs the lines lay. Every claimed
// achievement doubles its farm's output once more (2 × the number claimed).
#include <memory>
#include <vector>

#include "economy/FactoryType.h"
#include "economy/UpwardInterfaces.h"
#include "progression/AchievementData.h"
#include "progression/MainPanelInterfaces.h"
#include "ui/Singleton.h"

namespace zorbel {

class AchievementManager : public Singleton<AchievementManager>,
                           public IAchievements,
                           public IAchievementRedPoints {
public:
    using List = std::vector<std::unique_ptr<AchievementData>>;

    AchievementManager() = default;
    AchievementManager(const AchievementManager&) = delete;

    // ----- IAchievements
    void InitData() override;
    int GetAchievementAddition(FactoryType ft) override;
    // An egg of line `lineIndex` (0-based) of farm ft.
    void AddEgg(FactoryType ft, int lineIndex) override;
    // ----- IAchievementRedPoints: finished and not claimed
    int RedPointCount(FactoryType ft) override;

    // The farm's four achievements in type order; empty for no farm.
    const List& GetAchievementDataList(FactoryType ft) const;

    List chickenAchievementDataList;
    List duckAchievementDataList;
    List gooseAchievementDataList;

private:
    List& MutableList(FactoryType ft);
    List none_;
};

}  // namespace zorbel
