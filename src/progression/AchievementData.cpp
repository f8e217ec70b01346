#include "progression/AchievementData.h"

#include <algorithm>

#include "economy/GameManager.h"
#include "economy/StoredValues.h"
#include "economy/UpwardInterfaces.h"
#include "platform/Platform.h"
#include "ui/Localization.h"
#include "ui/UConst.h"

namespace zorbel {

AchievementData::AchievementData(FactoryType factoryType_, AchievementType achievementType_)
    : factoryType(factoryType_), achievementType(achievementType_) {
    auto& store = Platform::Store();
    targetCount = InitTargetCount(achievementType);
    // Progress is a count of eggs or levels: never below 0 (one log line, saved so).
    curCount = StoredValues::ReadInt(CountKey(), 0, 0, INT32_MAX);
    isGet = store.GetInt(GetKey(), -1) > 0;
    isFinished = curCount >= targetCount;

    const std::string animal = GameManager::GetFactoryAnimalName(factoryType);
    switch (achievementType) {
        case AchievementType::Egg5000:
        case AchievementType::Egg50000:
            desc = Localization::Format("achievementDesc", targetCount, animal);
            break;
        case AchievementType::Line5_1000:
        case AchievementType::Line10_1000: {
            const int line = achievementType == AchievementType::Line5_1000 ? 5 : 10;
            desc = Localization::Format("achievementLineDesc", line, animal, targetCount);
            break;
        }
    }
    rewardTip = Localization::Format("achievementReward", animal);
}

int32_t AchievementData::InitTargetCount(AchievementType type) {
    switch (type) {
        case AchievementType::Egg5000:
            return 5000;
        case AchievementType::Egg50000:
            return 50000;
        case AchievementType::Line5_1000:
        case AchievementType::Line10_1000:
            break;
    }
    return 1000;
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
