/*
 * Runs one farm: its unit lines, the coins waiting on it and its single build timer, with each
 * change written to the store as it is made. The constructor restores the saved state and
 * InitUnitList builds the units, whose speeds are summed into a cached farm speed that
 * FactoryOutPut adds to the waiting coins until GetFactoryMoney moves them to the wallet. Opening,
 * growing and levelling up share the timer, and each has its own finishing method that clears it
 * and applies the result. Whatever alters a unit's speed or level must be followed by a new sum,
 * or the farm goes on earning at the old rate.
 */
#include "economy/FactoryData.h"

#include "economy/GameManager.h"
#include "economy/PlayerData.h"
#include "economy/ScienceManager.h"
#include "economy/StoredAmount.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/StoreTransaction.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"
#include "ui/Util.h"

namespace zorbel {

FactoryData::FactoryData(FactoryType factoryType_, PlayerData* playerData_)
    : factoryType(factoryType_), playerData(playerData_) {
    auto& store = Platform::Store();
    const int t = ToInt(factoryType);
    isOpen = ReadIsOpen();
    index = ReadIndex();
    unitMaxCount = ReadUnitMaxCount();
    unGetMoney = StoredValues::ReadAmount(UConst::Key(UConst::Key_UnGetMoney, t));
    // A locked farm gets no units, and its timer is not looked at.
    if (index < 0) return;

    InitUnitList();
    upgradeIng = ReadTimerRunning();
    if (upgradeIng > 0) {
        const std::string key = UConst::Key(UConst::Key_FactoryCDEndTime, t);
        // A running timer without a readable end completes at its first check.
        int64_t end = 0;
        if (StoredValues::ReadTime(key, end)) {
            cdEndTime = end;
        } else {
            if (store.GetString(key, "").empty())
                LogInfo("Build timer of farm " + std::to_string(t) +
                        " has no end time; it ends now");
            cdEndTime = Util::NowSeconds();
        }
    }
}

// ----- checked loading: each stored value read as the nearest one it can mean ----------

// The chicken farm is built from the start; the others are built (1) or not (−1).
int32_t FactoryData::ReadIsOpen() const {
    return StoredValues::ReadInt(UConst::Key(UConst::Key_FactoryIsOpen, ToInt(factoryType)));
}

// −1 while locked (never for the chicken farm), else 3 × level + type up to kMaxIndex.
int32_t FactoryData::ReadIndex() const {
    return StoredValues::ReadInt(UConst::Key(UConst::Key_FactoryIndex, ToInt(factoryType)));
}

// 5 slots, or 10 once expanded.
int32_t FactoryData::ReadUnitMaxCount() const {
    return StoredValues::ReadInt(UConst::Key(UConst::Key_FactoryUnitMaxCount, ToInt(factoryType)));
}

// StartTimer writes 1 and FinishTimer writes -1, hence the test for a value above 0 in the
// constructor.
int32_t FactoryData::ReadTimerRunning() const {
    return StoredValues::ReadInt(UConst::Key(UConst::Key_FactoryCDIng, ToInt(factoryType)));
}

std::string FactoryData::FactoryName() const {
    std::string name = Localization::Text("factory" + std::string(FactoryTypeName(factoryType)));
    // Indexes 0 to 2 are level 0 and show the bare name; from index 3 on the level text goes in
    // front.
    if (factoryLevel > 0) {
        name = Localization::Format("factoryLevel", factoryLevel) + name;
    }
    return name;
}

// Builds the units anew from the current index, so a pointer taken from the list earlier must not
// be used afterwards. Index 7, for example, gives level 2, the remainder 1 being the type.
void FactoryData::InitUnitList() {
    factoryLevel = index / 3;
    unitList.clear();
    unitList.reserve(UConst::Value_UnitCount);
    for (int i = 0; i < UConst::Value_UnitCount; ++i) {
        auto unit = std::make_unique<UnitData>(index, factoryType, i, this);
        // This mark is only ever raised here; a caller that empties the lines has to set it back
        // to -1 first.
        if (unit->level > 0 && i > maxOpenUnitIndex) maxOpenUnitIndex = i;
        unitList.push_back(std::move(unit));
    }
    UpdateFactoryOutputSpeed();
}

// Sums from zero instead of adjusting the old total, so repeated calls do no harm. Lines without a
// level are left out.
void FactoryData::UpdateFactoryOutputSpeed() {
    BigAmount sum;
    for (const auto& unit : unitList) {
        if (unit->level > 0) sum += unit->outputSpeed;
    }
    factoryOutputSpeed = sum;
}

void FactoryData::OnScienceAchievementChangeUpdateOptputSpeed() {
    // The sum reads each unit's outputSpeed, so it is taken after all of these calls.
    for (const auto& unit : unitList) unit->OutPutSpeed();
    UpdateFactoryOutputSpeed();
    GameManager* game = playerData ? playerData->gameManager : nullptr;
    if (auto* panel = game ? As<IFactoryPanel>(game->factoryPanel) : nullptr) {
        // The panel shows one farm at a time and is redrawn only if that is this one.
        if (panel->CurFactoryType() == factoryType) {
            panel->UpdateItemList();
            panel->UpdateFactoryOPSpeed();
        }
    }
}

// Each call adds the cached speed once, so the caller's rhythm sets the income. The field keeps
// the full value while the saved text is cut to hundredths: 1,234,567 coins are stored as "1.23M".
void FactoryData::FactoryOutPut() {
    if (maxOpenUnitIndex < 0) return;
    unGetMoney += factoryOutputSpeed;
    Platform::Store().SetString(UConst::Key(UConst::Key_UnGetMoney, ToInt(factoryType)),
                                unGetMoney.ToString());
}

void FactoryData::GetFactoryMoney() {
    // The coins leave the farm and reach the wallet in one commit: never twice, never lost.
    StoreTransaction action;
    if (GameManager* game = playerData ? playerData->gameManager : nullptr) {
        game->AddMoney(unGetMoney);
    } else {
        LogError("Farm " + std::to_string(ToInt(factoryType)) +
                 " collected without a wallet; its coins stay on the farm");
        return;
    }
    // Cleared only after AddMoney has been given the amount; the other way round the wallet would
    // receive zero.
    unGetMoney = BigAmount::Zero();
    Platform::Store().SetString(UConst::Key(UConst::Key_UnGetMoney, ToInt(factoryType)),
                                unGetMoney.ToString());
}

// Moves the farm to another index but, unlike FactoryLevelUpFinish, leaves the saved lines, slots
// and research as they are.
void FactoryData::UpdateFactoryIndex(int32_t newIndex) {
    StoreTransaction action;
    index = newIndex;
    Platform::Store().SetInt(UConst::Key(UConst::Key_FactoryIndex, ToInt(factoryType)), index);
    InitUnitList();
    if (playerData) playerData->UpdateMaxFactoryIndex(index);
}

// The end is saved as a point in time, not as seconds left: 600 seconds started at 1000 end at
// 1600, even if the game is closed meanwhile. A second start replaces the first, as a farm has one
// timer.
void FactoryData::StartTimer(int64_t seconds) {
    StoreTransaction action;
    auto& store = Platform::Store();
    const int t = ToInt(factoryType);
    upgradeIng = 1;
    store.SetInt(UConst::Key(UConst::Key_FactoryCDIng, t), upgradeIng);
    cdEndTime = Util::NowSeconds() + seconds;
    store.SetString(UConst::Key(UConst::Key_FactoryCDEndTime, t), std::to_string(cdEndTime));
}

// This and the next two methods save the same timer, with no record of which job is running, so
// the caller must pick the matching finishing method itself.
void FactoryData::OpenFactory(int64_t seconds) {
    StartTimer(seconds);
}
void FactoryData::FactoryGrow(int64_t seconds) {
    StartTimer(seconds);
}
void FactoryData::FactoryLevelUp(int64_t seconds) {
    StartTimer(seconds);
}

// Does not compare the clock with cdEndTime; whether the time is up must be settled before a
// finishing method is called.
void FactoryData::FinishTimer() {
    StoreTransaction action;
    auto& store = Platform::Store();
    const int t = ToInt(factoryType);
    upgradeIng = -1;
    cdEndTime = 0;
    store.SetInt(UConst::Key(UConst::Key_FactoryCDIng, t), upgradeIng);
    store.SetString(UConst::Key(UConst::Key_FactoryCDEndTime, t), "");
}

// Does nothing when the player, the game or its missions are absent.
void FactoryData::ReportFactoryCount() {
    GameManager* game = playerData ? playerData->gameManager : nullptr;
    if (IMissions* missions = game ? game->Missions() : nullptr) {
        missions->FactoryMission(MissionType::FactoryCount);
    }
}

void FactoryData::OpenFactoryFinish() {
    StoreTransaction action;
    FinishTimer();
    isOpen = 1;
    Platform::Store().SetInt(UConst::Key(UConst::Key_FactoryIsOpen, ToInt(factoryType)), isOpen);
    ReportFactoryCount();
}

void FactoryData::FactoryGrowFinish() {
    StoreTransaction action;
    FinishTimer();
    unitMaxCount = 10;
    Platform::Store().SetInt(UConst::Key(UConst::Key_FactoryUnitMaxCount, ToInt(factoryType)),
                             unitMaxCount);
}

void FactoryData::FactoryLevelUpFinish() {
    // Index, emptied lines, slots and research go back together.
    StoreTransaction action;
    FinishTimer();
    auto& store = Platform::Store();
    const int t = ToInt(factoryType);

    // The highest index stays the highest: nothing beyond it can be priced.
    if (index <= kMaxIndex - 3) index += 3;
    store.SetInt(UConst::Key(UConst::Key_FactoryIndex, t), index);
    if (playerData) playerData->UpdateMaxFactoryIndex(index);

    // Coins waiting in unGetMoney are not touched by this reset and can still be collected.
    for (int i = 0; i < UConst::Value_UnitCount; ++i) {
        store.SetInt(UConst::Key(UConst::Key_UnitLevel, t, i), -1);
        store.SetInt(UConst::Key(UConst::Key_UnitEggCount, t, i), 0);
    }
    unitMaxCount = 5;
    store.SetInt(UConst::Key(UConst::Key_FactoryUnitMaxCount, t), unitMaxCount);
    // InitUnitList would never lower the mark, and FactoryOutPut relies on -1 to skip a farm
    // without open lines.
    maxOpenUnitIndex = -1;

    GameManager* game = playerData ? playerData->gameManager : nullptr;
    if (ScienceManager* science = game ? game->GetScienceManager() : nullptr) {
        science->ResetFacotryNormalScience(factoryType);
    } else {
        // No research loaded: the stored levels must still go back to 0.
        for (int n = 0; n < kNormalScienceTypeCount; ++n) {
            store.SetInt(UConst::Key(UConst::Key_NormalScienceLevel, t, n), 0);
        }
    }
    // Runs after the index, line levels and research have been reset, so that units and farm speed
    // are not built on the old state.
    InitUnitList();
    ReportFactoryCount();
}

int FactoryData::UnitCount() const {
    int count = 0;
    for (const auto& unit : unitList) {
        if (unit->level > 0) ++count;
    }
    return count;
}

}  // namespace zorbel
