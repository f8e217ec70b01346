/*
 * Runs one mission slot from drawing a kind, through counting progress, to paying out and drawing
 * the next. Init and MissionFinished end in the same chain: the level comes from the manager,
 * InitMissionData derives reward, target and progress from it, and MissionCheck follows because a
 * new goal may already be met. Coin and play-time progress is counted here and saved at each step,
 * while farm progress is read afresh from the farms. The manager must have loaded its finished
 * levels and filled its queue before Init, which draws on them.
 */
#include "progression/MissionData.h"

#include <string>

#include "economy/AmountNotation.h"
#include "economy/FactoryData.h"
#include "economy/GameManager.h"
#include "economy/StoredAmount.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/StoreTransaction.h"
#include "progression/MainPanel.h"
#include "progression/MissionManager.h"
#include "ui/Localization.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {

int Kind(MissionType mt) {
    return static_cast<int>(mt);
}

// Keyed by kind and not by slot, so the progress stays with the kind whichever slot holds it.
std::string CoinKey(MissionType mt) {
    return UConst::Key(UConst::Key_CurMissionB, Kind(mt));
}

std::string PlayTimeKey() {
    return UConst::Key(UConst::Key_CurMissionInt, Kind(MissionType::PlayTime));
}

std::string FarmNameByLevel(int32_t level) {
    static const char* const kNames[] = {"factoryChicken", "factoryDuck", "factoryGoose"};
    // Adding 3 and taking the remainder again keeps the index in 0..2 even for a negative level.
    // Level 3 gives chicken, 4 duck, 5 goose, 6 chicken again.
    const int32_t r = ((level % 3) + 3) % 3;
    return Localization::Text(kNames[r]);
}

}  // namespace

void MissionData::Init(int32_t id_) {
    id = id_;
    const std::string key = UConst::Key(UConst::Key_CurMissionType, id);
    // Checked by MissionManager::CheckSavedValues; a slot of kind −1 has none yet.
    const int32_t stored = StoredValues::ReadInt(key);
    // Cleared before the draw, because the manager passes over each kind that a slot holds, this
    // slot included.
    missionType = MissionType::None;
    if (stored < 0) {
        // The draw starts at the head of the queue, not where the last one stopped.
        manager_->missionQueueIndex = 0;
        missionType = manager_->GetNextMissionType();
        Platform::Store().SetInt(key, Kind(missionType));
    } else {
        missionType = static_cast<MissionType>(stored);
    }
    missionLevel = manager_->GetCurMissionLevel(missionType);
    InitMissionData();
    MissionCheck();
}

std::string MissionData::ShownText() const {
    const int32_t L = missionLevel;
    switch (missionType) {
        case MissionType::FactoryCount:
            if (L == 1) return Localization::Text("missionDuckFactory");
            if (L == 2) return Localization::Text("missionGooseFactory");
            // From level 3 on the goal is an upgrade round: level 3 names the chicken farm with
            // number 2, level 5 the goose farm with 2, level 6 chicken with 3.
            return Localization::Format("missionUpgradeFactory", FarmNameByLevel(L), L / 3 + 1);
        case MissionType::FactoryUnitCount: {
            const FactoryData* farm = manager_->GetFactoryUnitCountFactoryData(L);
            // Without farm data the name is taken from the farm type alone, so the sentence can
            // still be built.
            const std::string name = farm ? farm->FactoryName()
                                          : GameManager::GetFactoryName(
                                                MissionManager::GetFactoryUnitCountFactoryType(L));
            return Localization::FormatCount("missionFactoryUnitCount", targetInt, name, targetInt);
        }
        case MissionType::UseCoin:
            return Localization::Format("missionUseCoin", Notation::Shown(targetBigNum));
        case MissionType::GetCoin:
            return Localization::Format("missionGetCoin", Notation::Shown(targetBigNum));
        case MissionType::PlayTime:
            // Whole minutes, rounded down: a target of 150 seconds would read as 2.
            return Localization::FormatCount("missionPlayTime", targetInt / 60, targetInt / 60);
        case MissionType::None:
            break;
    }
    return displayStr;
}

void MissionData::InitMissionData() {
    const int32_t L = missionLevel;
    switch (missionType) {
        case MissionType::FactoryCount:
            rewardCount = MissionManager::GetFactoryCountReward(L);
            targetInt = MissionManager::GetFactoryCount(L);
            // Turns the highest farm index into a count. Level 1 asks for 2 farms, so it is met
            // once the index reaches 1.
            curInt = manager_->MaxFactoryIndex() + 1;
            break;
        case MissionType::FactoryUnitCount: {
            rewardCount = MissionManager::GetFactoryUnitCountReward(L);
            targetInt = MissionManager::GetFactoryUnitCount(L);
            const FactoryData* farm = manager_->GetFactoryUnitCountFactoryData(L);
            curInt = farm ? farm->UnitCount() : 0;
            break;
        }
        case MissionType::UseCoin:
        case MissionType::GetCoin: {
            const bool use = missionType == MissionType::UseCoin;
            rewardCount =
                use ? MissionManager::GetUseCoinReward(L) : MissionManager::GetGetCoinReward(L);
            targetBigNum =
                use ? MissionManager::GetUseCoinCount(L) : MissionManager::GetGetCoinCount(L);
            curBigNum = StoredValues::ReadAmount(CoinKey(missionType));
            break;
        }
        case MissionType::PlayTime:
            rewardCount = MissionManager::GetPlayTimeReward(L);
            targetInt = MissionManager::GetPlayTime(L);
            curInt = StoredValues::ReadInt(PlayTimeKey());
            break;
        case MissionType::None:
            return;
    }
    displayStr = ShownText();
}

// Reaching the target exactly is enough. A mission already finished passes again on later calls,
// and the badge is then refreshed each time.
void MissionData::MissionCheck() {
    bool met = false;
    switch (missionType) {
        case MissionType::FactoryCount:
        case MissionType::FactoryUnitCount:
        case MissionType::PlayTime:
            met = curInt >= targetInt;
            break;
        case MissionType::UseCoin:
        case MissionType::GetCoin:
            met = curBigNum >= targetBigNum;
            break;
        case MissionType::None:
            break;
    }
    if (!met) return;
    finished = true;
    const GameManager* game = GameManager::Instance();
    if (auto* main = game ? As<MainPanel>(game->mainPnael) : nullptr) main->UpdateMissionRedPoint();
}

// Expects a slot that holds a coin kind, which the manager checks before calling, since the key is
// built from missionType. The new total is saved on each change, so no separate save step is
// needed.
void MissionData::CoinChange(const BigAmount& amount) {
    curBigNum += amount;
    Platform::Store().SetString(CoinKey(missionType), curBigNum.ToString());
    MissionCheck();
}

void MissionData::MissionUpdate() {
    if (missionType == MissionType::FactoryUnitCount) {
        const FactoryData* farm = manager_->GetFactoryUnitCountFactoryData(missionLevel);
        // Assigned, not added: repeated calls cannot count the same unit twice, and a missing farm
        // reads as 0.
        curInt = farm ? farm->UnitCount() : 0;
    } else if (missionType == MissionType::FactoryCount) {
        curInt = manager_->MaxFactoryIndex() + 1;
    }
    MissionCheck();
}

void MissionData::AddPlayTime() {
    if (missionType == MissionType::PlayTime) {
        // Stops at the largest value, because overflowing a signed integer is undefined behaviour.
        if (curInt < INT32_MAX) ++curInt;
        Platform::Store().SetInt(PlayTimeKey(), curInt);
    }
    MissionCheck();
}

float MissionData::BarProgress() const {
    switch (missionType) {
        case MissionType::FactoryCount:
        case MissionType::FactoryUnitCount:
        case MissionType::PlayTime:
            // The cast comes before the division, as integers would give 0 until the target is
            // reached: 45 of 60 gives 0.75, 90 of 60 gives 1.5.
            return targetInt != 0 ? static_cast<float>(curInt) / static_cast<float>(targetInt)
                                  : 0.0f;
        case MissionType::UseCoin:
        case MissionType::GetCoin:
            if (targetBigNum.IsZero()) return 0.0f;
            // Divided while still in BigAmount, so that only the ratio, not the two balances, has
            // to fit a floating-point number.
            return static_cast<float>((curBigNum / targetBigNum).AsDouble());
        case MissionType::None:
            break;
    }
    return 0.0f;
}

void MissionData::MissionFinished() {
    // The level finished, the diamonds and the slot's next mission: one commit.
    StoreTransaction action;
    // Has to come before the slot changes, since the manager records the level under the kind this
    // object still holds.
    manager_->MissionFinished(*this);
    if (GameManager* game = GameManager::Instance()) {
        // rewardCount is still that of the finished mission here; InitMissionData overwrites it
        // further down.
        game->AddDiamond(rewardCount);
    } else {
        LogError("Missions: collected without a wallet; the diamonds are lost");
    }
    auto& store = Platform::Store();
    // Both progress entries of the old kind are reset, whichever of them it used. This must
    // precede InitMissionData, which reads stored progress again and may do so for the same kind
    // if the draw returns it.
    const MissionType old = missionType;
    curBigNum = BigAmount::Zero();
    store.SetString(CoinKey(old), "");
    curInt = -1;
    store.SetInt(UConst::Key(UConst::Key_CurMissionInt, Kind(old)), 0);

    missionType = MissionType::None;
    manager_->missionQueueIndex = 0;
    missionType = manager_->GetNextMissionType();
    store.SetInt(UConst::Key(UConst::Key_CurMissionType, id), Kind(missionType));

    missionLevel = manager_->GetCurMissionLevel(missionType);
    // MissionCheck only ever sets this flag, so it is cleared by hand before the new mission is
    // tested.
    finished = false;
    InitMissionData();
    MissionCheck();
}

}  // namespace zorbel
