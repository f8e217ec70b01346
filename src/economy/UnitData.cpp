/*
 * Keeps one production line's saved level and egg count and works out what follows from them:
 * output speed, prices and laying pace. The constructor reads the store once; afterwards
 * UpdateUnitData and AddEgg change the fields and write them back. Science, achievements and
 * boosts are reached through the farm's player while OutPutSpeed runs, so a change in them shows
 * in outputSpeed only after another call.
 */
#include "economy/UnitData.h"

#include <cstdint>

#include "economy/FactoryData.h"
#include "economy/FactoryNormalScience.h"
#include "economy/GameManager.h"
#include "economy/PlayerData.h"
#include "economy/PlayerStatistics.h"
#include "economy/ScienceManager.h"
#include "platform/Platform.h"
#include "platform/StoreTransaction.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {
// Null when the farm is missing or has no player; OutPutSpeed then gives the bare output without
// bonuses.
GameManager* OwnerGame(const FactoryData* farm) {
    return farm && farm->playerData ? farm->playerData->gameManager : nullptr;
}
}  // namespace

UnitData::UnitData(int32_t factoryIndex_, FactoryType factoryType_, int32_t index_,
                   FactoryData* factoryData_)
    : factoryType(factoryType_),
      factoryIndex(factoryIndex_),
      index(index_),
      factoryData(factoryData_) {
    const int t = ToInt(factoryType);
    // −1 not bought, else 1 … 25; a level below 1 is a line not bought.
    level = StoredValues::ReadInt(UConst::Key(UConst::Key_UnitLevel, t, index));
    eggCount = StoredValues::ReadInt(UConst::Key(UConst::Key_UnitEggCount, t, index));
    if (level < 0) {
        // The constructor fills in one price: the buying price for a closed line, the upgrade
        // price for a bought one.
        openUse = GameManager::OpenUse(factoryIndex, index);
    } else {
        OutPutSpeed();
        UpdateLayEggTime();
        updrageUse = GameManager::UpgradeUse(factoryIndex, index, level);
    }
    unitName = GameManager::GetFactoryAnimalName(factoryType);
}

void UnitData::OutPutSpeed() {
    if (level < 0) {
        outputSpeed = BigAmount::Zero();
        return;
    }
    BigAmount speed = GameManager::OutPut(factoryIndex, index, level);
    GameManager* game = OwnerGame(factoryData);

    float x = 0.0f;
    if (ScienceManager* science = game ? game->GetScienceManager() : nullptr) {
        if (FactoryNormalScience* farmScience = science->GetFactoryScience(factoryType)) {
            x = farmScience->OutPutAddition();
            // Indexes count from 0, so this covers the first three lines.
            if (index <= 2) x += farmScience->OutPutAddition123();
        }
    }
    // The additions are summed before they multiply, and k and the boosts multiply on top. An
    // output of 100 with x at 0.5, k at 4 and both boosts gives 100 × 1.5 × 4 × 2 × 3 = 3600.
    const float factor = 1.0f + x;
    speed = speed * static_cast<double>(factor);

    if (IAchievements* achievements = game ? game->Achievements() : nullptr) {
        const int k = achievements->GetAchievementAddition(factoryType);
        if (k >= 1) speed = speed * static_cast<double>(k);
    }
    if (game && game->speedx2) speed = speed * 2.0;
    if (game && game->speedx3) speed = speed * 3.0;
    outputSpeed = speed;
}

void UnitData::AddEgg() {
    // The line's count and the achievements it counts towards are saved together.
    StoreTransaction transaction;
    // The count stops at the top rather than turning negative.
    if (eggCount < INT32_MAX) ++eggCount;
    Platform::Store().SetInt(UConst::Key(UConst::Key_UnitEggCount, ToInt(factoryType), index),
                             eggCount);
    GameManager* game = OwnerGame(factoryData);
    if (IAchievements* achievements = game ? game->Achievements() : nullptr) {
        achievements->AddEgg(factoryType, index);
    }
    PlayerStatistics::AddEgg();
}

void UnitData::UpdateUnitData(int32_t newLevel) {
    // Set before the calls below, since speed, pace and upgrade price are computed from the level
    // field.
    level = newLevel;
    Platform::Store().SetInt(UConst::Key(UConst::Key_UnitLevel, ToInt(factoryType), index), level);
    OutPutSpeed();
    UpdateLayEggTime();
    updrageUse = GameManager::UpgradeUse(factoryIndex, index, level);
    if (factoryData && index > factoryData->maxOpenUnitIndex) factoryData->maxOpenUnitIndex = index;
}

void UnitData::UpdateLayEggTime() {
    // Single precision on purpose: 25 × −0.1 + 3.5 comes out as exactly 1.0.
    const float step = static_cast<float>(level) * -0.1f;
    // Level 1 gives 3.4; each further level takes 0.1 off.
    layEggTime = step + 3.5f;
}

}  // namespace zorbel
