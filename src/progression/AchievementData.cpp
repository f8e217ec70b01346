/*
 * Keeps one achievement's egg count and claim in the key-value store, under two keys built from
 * the farm and the type. The constructor loads both and works out the finished flag from the
 * count, so that flag is never stored. AddCount writes the count through on each egg until the
 * target is reached, and GetReward writes the claim. The two sentences are built once, in the
 * language current at construction.
 */
#include "progression/AchievementData.h"

#include <algorithm>

#include "economy/GameManager.h"
#include "economy/UpwardInterfaces.h"
#include "platform/Platform.h"
#include "progression/AchievementTable.h"
#include "ui/Localization.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"

namespace zorbel {

AchievementData::AchievementData(FactoryType factoryType_, AchievementType achievementType_)
    : factoryType(factoryType_), achievementType(achievementType_) {
    targetCount = InitTargetCount(achievementType);
    // Progress is a count of eggs or levels: never below 0 (one log line, saved so).
    curCount = StoredValues::ReadInt(CountKey());
    isGet = StoredValues::ReadInt(GetKey()) > 0;
    isFinished = curCount >= targetCount;

    const std::string animal = GameManager::GetFactoryAnimalName(factoryType);
    const int32_t line = AchievementTable::Of(achievementType).line;
    desc = line < 0 ? Localization::Format("achievementDesc", targetCount, animal)
                    : Localization::Format("achievementLineDesc", line + 1, animal, targetCount);
    rewardTip = Localization::Format("achievementReward", animal);
}

int32_t AchievementData::InitTargetCount(AchievementType type) {
    return AchievementTable::Of(type).target;
}

std::string AchievementData::CountKey() const {
    return UConst::Key(UConst::Key_AchievementCurCount, ToInt(factoryType),
                       static_cast<int>(achievementType));
}

std::string AchievementData::GetKey() const {
    return UConst::Key(UConst::Key_AchievementGetReward, ToInt(factoryType),
                       static_cast<int>(achievementType));
}

void AchievementData::AddCount() {
    if (isFinished) return;
    ++curCount;
    // The flag is set before the badge is refreshed, because RedPointCount reads it. From then on
    // the early return keeps the count at the target.
    if (curCount >= targetCount) {
        curCount = targetCount;
        isFinished = true;
        const GameManager* game = GameManager::Instance();
        if (auto* main = game ? As<IMainPanel>(game->mainPnael) : nullptr) {
            main->UpdateAchievementRedPoint();
        }
    }
    Platform::Store().SetInt(CountKey(), curCount);
}

void AchievementData::GetReward() {
    isGet = true;
    Platform::Store().SetInt(GetKey(), 1);
}

}  // namespace zorbel
