#pragma once
// One achievement of one farm: eggs counted towards a target, finished once the target
// is reached, claimed once the player takes the reward. It never goes back.
//
// Saved state: "f{farm}ac{type}" the eggs counted (kept at the target once reached),
// "f{farm}acget{type}" 1 once claimed.
#include <cstdint>
#include <string>

#include "economy/FactoryType.h"
#include "progression/AchievementType.h"

namespace zorbel {

class AchievementData {
public:
    // Reads the achievement from the saved state and writes its sentences in the
    // current language.
    AchievementData(FactoryType factoryType, AchievementType achievementType);

    // One more egg; finishing refreshes the main screen's badge.
    void AddCount();
    // Claims the reward (the row checks that it is finished).
    void GetReward();

    static int32_t InitTargetCount(AchievementType type);

    FactoryType factoryType;
    AchievementType achievementType;
    int32_t targetCount = 0;
    int32_t curCount = 0;
    bool isFinished = false;
    bool isGet = false;
    std::string desc;
    std::string rewardTip;

private:
    std::string CountKey() const;
    std::string GetKey() const;
};

}  // namespace zorbel
