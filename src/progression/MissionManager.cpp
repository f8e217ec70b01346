/*
 * Holds the three mission slots, decides which kind a slot gets next and turns a kind's level into
 * its target and reward. InitMission checks the saved values, loads the finished levels and fills
 * the queue before it sets up the slots, which rely on all three. Afterwards coins earned or
 * spent, farm changes and a self-renewing timer are passed on to the slots holding the matching
 * kind. Collecting a mission comes back through MissionFinished, which raises the kind's finished
 * level and with it the level that the target functions are asked for.
 */
#include "progression/MissionManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "economy/FactoryData.h"
#include "economy/GameManager.h"
#include "economy/PlayerData.h"
#include "economy/StoredAmount.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "progression/MissionTable.h"
#include "ui/UConst.h"

namespace zorbel {

// These checks tie the limits of the saved values to the limits used here, so changing one side
// alone stops the build. The second also matters to CheckSavedValues, which uses a stored kind as
// an array index.
static_assert(SavedKeys::Row(UConst::Key_FinishedMission).max == MissionManager::kMaxFinishedLevel);
static_assert(SavedKeys::Row(UConst::Key_CurMissionType).max ==
              static_cast<int32_t>(MissionType::PlayTime));

namespace {

// A new kind must be added here as well: the startup check and the loading of finished levels both
// walk this list, and the size of the duplicate check comes from it.
constexpr MissionType kKinds[] = {MissionType::FactoryCount, MissionType::FactoryUnitCount,
                                  MissionType::UseCoin, MissionType::GetCoin,
                                  MissionType::PlayTime};

int32_t Mod(int32_t level, int32_t n) {
    // In C++ the remainder takes the sign of the dividend: -1 % 3 is -1, which becomes 2 here and
    // is a valid index.
    const int32_t r = level % n;
    return r < 0 ? r + n : r;
}

// The entry of a cycle that `level` picks.
template <class T, size_t N>
T ByLevel(const T (&cycle)[N], int32_t level) {
    // Levels start at 1, so the cycle is entered at its second entry: with four entries level 1
    // picks index 1, level 3 index 3 and level 4 index 0.
    return cycle[Mod(level, static_cast<int32_t>(N))];
}

// base × 10^power: the power of ten in single precision, then into an amount built from
// the base. Where single precision runs out (10^39 and above) the power is taken exactly
// in the amount's own scale, so a target never collapses to zero or infinity.
BigAmount BaseTimesPowerOfTen(float base, int32_t power) {
    const float scale = std::pow(10.0f, static_cast<float>(power));
    // Infinity marks a power too large for a float, zero one too small. In the normal range a base
    // of 2.5 and a power of 3 give 2500.
    if (std::isfinite(scale) && scale > 0.0f) {
        return BigAmount(static_cast<double>(base)) * static_cast<double>(scale);
    }
    return GameManager::PowerOfTen(base, power);
}

}  // namespace

// Arms only the first tick. A tick that comes before InitMission changes nothing, because the
// slots still hold no kind.
void MissionManager::Start() {
    Invoke("PlayTimeMission", kPlayTimeStep, [this] { PlayTimeMission(); });
}

void MissionManager::CheckSavedValues() {
    for (MissionType mt : kKinds) {
        const int kind = static_cast<int>(mt);
        // The results of these reads are dropped on purpose: the loop only passes each saved value
        // through StoredValues before anything relies on it.
        StoredValues::ReadInt(UConst::Key(UConst::Key_FinishedMission, kind));
        StoredValues::ReadInt(UConst::Key(UConst::Key_CurMissionInt, kind));
        if (mt == MissionType::UseCoin || mt == MissionType::GetCoin)
            StoredValues::ReadAmount(UConst::Key(UConst::Key_CurMissionB, kind));
    }
    // An unknown kind reads as none (-1); two slots must not share one kind's progress.
    bool held[std::size(kKinds)] = {};
    for (int id = 1; id <= kSlotCount; ++id) {
        const std::string key = UConst::Key(UConst::Key_CurMissionType, id);
        const int32_t kind = StoredValues::ReadInt(key);
        // An empty slot is skipped, which also keeps a negative number from being used as an index
        // below.
        if (kind < 0) continue;
        if (!held[kind]) {
            held[kind] = true;
            continue;
        }
        LogError("Missions: slot " + std::to_string(id) + " (\"" + key + "\") holds kind " +
                 std::to_string(kind) + ", which an earlier slot holds; it gets a new mission");
        // The lower slot keeps the kind. If slots 1 and 3 both hold it, slot 3 is emptied here and
        // draws another when its Init runs.
        Platform::Store().SetInt(key, -1);
    }
}

void MissionManager::InitMission() {
    CheckSavedValues();
    InitFinishedMissionLevel();
    // Needed before the slots are set up: with an empty queue the draw makes no attempts and
    // returns None.
    missionQueue.assign(std::begin(MissionTable::kQueue), std::end(MissionTable::kQueue));
    missionData1.Init(1);
    missionData2.Init(2);
    missionData3.Init(3);
}

void MissionManager::InitFinishedMissionLevel() {
    finishedMissionLevel.clear();
    for (MissionType mt : kKinds) {
        finishedMissionLevel[mt] =
            StoredValues::ReadInt(UConst::Key(UConst::Key_FinishedMission, static_cast<int>(mt)));
    }
}

int32_t MissionManager::GetCurMissionLevel(MissionType mt) const {
    const auto found = finishedMissionLevel.find(mt);
    // A kind with no record counts as 0 finished and starts at level 1; after finishing level 4
    // the current level is 5.
    return (found == finishedMissionLevel.end() ? 0 : found->second) + 1;
}

bool MissionManager::AnySlotHolds(MissionType mt) const {
    return missionData1.missionType == mt || missionData2.missionType == mt ||
           missionData3.missionType == mt;
}

// Returns the first queue entry, from missionQueueIndex on, that no slot holds and whose farm has
// been reached. The index is left just behind the entry returned, so a caller that wants the
// queue's order from the top sets it to 0 first, as MissionData does.
MissionType MissionManager::GetNextMissionType() {
    // Two rounds are enough: at most four of the five kinds are excluded at once.
    const size_t attempts = 2 * missionQueue.size();
    for (size_t step = 0; step < attempts; ++step) {
        if (missionQueueIndex < 0 ||
            static_cast<size_t>(missionQueueIndex) >= missionQueue.size()) {
            missionQueueIndex = 0;
        }
        const MissionType candidate = missionQueue[static_cast<size_t>(missionQueueIndex)];
        ++missionQueueIndex;
        if (AnySlotHolds(candidate)) continue;
        // A unit-count mission must not ask for a farm the player has yet to reach. At level 5 it
        // needs farm index 1, so with only index 0 reached the kind is passed over.
        if (candidate == MissionType::FactoryUnitCount &&
            MaxFactoryIndex() < GetFactoryUnitCountFactoryIndex(
                                    GetCurMissionLevel(MissionType::FactoryUnitCount))) {
            continue;
        }
        return candidate;
    }
    LogError("Missions: no kind of mission is free for a slot; the slot stays empty");
    return MissionType::None;
}

void MissionManager::GetCoin(const BigAmount& amount) {
    for (MissionData* md : {&missionData1, &missionData2, &missionData3}) {
        CoinChange(*md, amount, MissionType::GetCoin);
    }
}

void MissionManager::UseCoin(const BigAmount& amount) {
    for (MissionData* md : {&missionData1, &missionData2, &missionData3}) {
        CoinChange(*md, amount, MissionType::UseCoin);
    }
}

void MissionManager::CoinChange(MissionData& md, const BigAmount& amount, MissionType mt) {
    if (md.missionType == mt) md.CoinChange(amount);
}

// The slot reads the farms again instead of adding a step, so calling this more often than needed
// does not distort the progress.
void MissionManager::FactoryMission(MissionType mt) {
    for (MissionData* md : {&missionData1, &missionData2, &missionData3}) {
        if (md->missionType == mt) md->MissionUpdate();
    }
}

void MissionManager::PlayTimeMission() {
    for (MissionData* md : {&missionData1, &missionData2, &missionData3}) {
        if (md->missionType == MissionType::PlayTime) md->AddPlayTime();
    }
    // Each call arms just one further tick; without this line play time would stop counting after
    // the first.
    Invoke("PlayTimeMission", kPlayTimeStep, [this] { PlayTimeMission(); });
}

void MissionManager::MissionFinished(const MissionData& md) {
    // At the top the same level comes again rather than one no count can hold.
    const int32_t level = std::min(md.missionLevel, kMaxFinishedLevel);
    // Both copies are written: the slot asks GetCurMissionLevel for its next level from the map
    // right after this, while the store serves the next start.
    finishedMissionLevel[md.missionType] = level;
    Platform::Store().SetInt(
        UConst::Key(UConst::Key_FinishedMission, static_cast<int>(md.missionType)), level);
}

bool MissionManager::IsMissionFinished(int slot) const {
    // Callers count slots from 0, Slot from 1. An index outside 0..2 yields null and so reads as
    // not finished.
    const MissionData* md = Slot(slot + 1);
    return md && md->finished;
}

MissionData* MissionManager::Slot(int id) {
    // Casting const away is sound here, as this overload runs only on a manager that is itself not
    // const.
    return const_cast<MissionData*>(static_cast<const MissionManager*>(this)->Slot(id));
}

const MissionData* MissionManager::Slot(int id) const {
    switch (id) {
        case 1:
            return &missionData1;
        case 2:
            return &missionData2;
        case 3:
            return &missionData3;
        default:
            return nullptr;
    }
}

int32_t MissionManager::MaxFactoryIndex() const {
    const GameManager* game = GameManager::Instance();
    // Without a game or player data only the first farm, index 0, counts as reached.
    return game && game->playerData ? game->playerData->maxFactoryIndex : 0;
}

// ----- targets and rewards ----------------------------------------------------------

int32_t MissionManager::GetFactoryCount(int32_t level) {
    return level + 1;
}
int32_t MissionManager::GetFactoryCountReward(int32_t) {
    return MissionTable::kFactoryCountReward;
}

int32_t MissionManager::GetFactoryUnitCount(int32_t level) {
    constexpr auto& first = MissionTable::kFactoryUnitCountFirst;
    if (level >= 1 && level <= static_cast<int32_t>(std::size(first))) return first[level - 1];
    // The cycle is indexed by the full level, not by the levels since the first table ended, so
    // changing that table's length also changes where the cycle is entered.
    return ByLevel(MissionTable::kFactoryUnitCountCycle, level);
}
int32_t MissionManager::GetFactoryUnitCountReward(int32_t) {
    return MissionTable::kFactoryUnitCountReward;
}

BigAmount MissionManager::GetUseCoinCount(int32_t level) {
    // The level picks the base and is also the power of ten, so the target gains a digit per
    // level, varied by the base.
    return BaseTimesPowerOfTen(ByLevel(MissionTable::kUseCoinBase, level), level);
}
int32_t MissionManager::GetUseCoinReward(int32_t) {
    return MissionTable::kUseCoinReward;
}

BigAmount MissionManager::GetGetCoinCount(int32_t level) {
    return BaseTimesPowerOfTen(ByLevel(MissionTable::kGetCoinBase, level),
                               level + MissionTable::kGetCoinPowerAbove);
}
int32_t MissionManager::GetGetCoinReward(int32_t level) {
    return ByLevel(MissionTable::kGetCoinReward, level);
}

int32_t MissionManager::GetPlayTime(int32_t level) {
    return ByLevel(MissionTable::kPlayTimeSeconds, level);
}
int32_t MissionManager::GetPlayTimeReward(int32_t level) {
    return ByLevel(MissionTable::kPlayTimeReward, level);
}

// Chicken up to level 4, then three levels per farm: 5 to 7 give (level + 1) / 3 = 2, duck; 8 to
// 10 give 3, goose; 11 to 13 give 4, chicken again.
FactoryType MissionManager::GetFactoryUnitCountFactoryType(int32_t level) {
    if (level < 5) return FactoryType::Chicken;
    switch (Mod((level + 1) / 3, 3)) {
        case 0:
            return FactoryType::Goose;
        case 1:
            return FactoryType::Chicken;
        default:
            return FactoryType::Duck;
    }
}

FactoryData* MissionManager::GetFactoryUnitCountFactoryData(int32_t level) const {
    const GameManager* game = GameManager::Instance();
    return game ? game->GetFactoryData(GetFactoryUnitCountFactoryType(level)) : nullptr;
}

// Uses the same groups of three as GetFactoryUnitCountFactoryType: levels 5 to 7 need index 1, 8
// to 10 index 2, 11 to 13 index 3. The two must change together, or a mission would be unlocked by
// a different farm than the one it counts.
int32_t MissionManager::GetFactoryUnitCountFactoryIndex(int32_t level) {
    return level < 5 ? 0 : (level - 5) / 3 + 1;
}

}  // namespace zorbel
