#pragma once
// The three open missions and their rotation. Each kind of mission has its own level,
// raised by one at every collection; targets and rewards are functions of kind and
// level, so the missions never run out. Progress comes from the economy's events:
// income and payments, farm stages and lines, and one second of play every second.
//
// Saved state: "mid{slot}t" the kind held by a slot, "m{kind}f" the highest collected
// level of a kind, "mid{kind}curB" the progress of a coin kind, "mid{kind}curI" that of
// play time.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "economy/BigAmount.h"
#include "economy/FactoryType.h"
#include "economy/MissionType.h"
#include "economy/UpwardInterfaces.h"
#include "progression/MainPanelInterfaces.h"
#include "progression/MissionData.h"
#include "ui/Singleton.h"

namespace zorbel {

class FactoryData;

class MissionManager : public Singleton<MissionManager>, public IMissions, public IMissionSlots {
public:
    static constexpr float kPlayTimeStep = 1.0f;
    static constexpr int kSlotCount = 3;
    // The highest collected level of a kind that is read as such: targets are computed up
    // to three levels above it.
    static constexpr int32_t kMaxFinishedLevel = INT32_MAX - 3;

    // Checks the saved missions against their meaning before they are read: collected
    // levels and play time not negative, a slot's kind one of the five or none, and no kind
    // in two slots (the later slot then gets a new mission). A value that fails is
    // replaced by the nearest valid one, with one log line, and saved so.
    static void CheckSavedValues();

    MissionManager() = default;
    // Copies would share the slots' owner; the manager is never copied.
    MissionManager(const MissionManager&) = delete;

    // ----- IMissions
    void InitMission() override;
    void GetCoin(const BigAmount& amount) override;
    void UseCoin(const BigAmount& amount) override;
    void FactoryMission(MissionType mt) override;
    // ----- IMissionSlots (slot 0..2)
    bool IsMissionFinished(int slot) const override;

    void InitFinishedMissionLevel();
    int32_t GetCurMissionLevel(MissionType mt) const;
    MissionType GetNextMissionType();
    void CoinChange(MissionData& md, const BigAmount& amount, MissionType mt);
    // One second of play for every play-time slot, then again a second later.
    void PlayTimeMission();
    // Records the collection of `md`'s level of its kind.
    void MissionFinished(const MissionData& md);

    // The slot with number `id` (1..3), or null.
    MissionData* Slot(int id);
    const MissionData* Slot(int id) const;

    // ----- targets and rewards by level
    static int32_t GetFactoryCount(int32_t level);
    static int32_t GetFactoryCountReward(int32_t level);
    static int32_t GetFactoryUnitCount(int32_t level);
    static int32_t GetFactoryUnitCountReward(int32_t level);
    static BigAmount GetUseCoinCount(int32_t level);
    static int32_t GetUseCoinReward(int32_t level);
    static BigAmount GetGetCoinCount(int32_t level);
    static int32_t GetGetCoinReward(int32_t level);
    static int32_t GetPlayTime(int32_t level);
    static int32_t GetPlayTimeReward(int32_t level);
    // The farm whose lines a FactoryUnitCount mission of `level` counts, and the farm
    // stage (highest farm index) the player needs before it is offered.
    static FactoryType GetFactoryUnitCountFactoryType(int32_t level);
    FactoryData* GetFactoryUnitCountFactoryData(int32_t level) const;
    static int32_t GetFactoryUnitCountFactoryIndex(int32_t level);

    // The player's highest farm index (0 without a game).
    int32_t MaxFactoryIndex() const;

    std::map<MissionType, int32_t> finishedMissionLevel;
    std::vector<MissionType> missionQueue;
    int32_t missionQueueIndex = 0;
    MissionData missionData1{*this};
    MissionData missionData2{*this};
    MissionData missionData3{*this};

protected:
    void Start() override;

private:
    bool AnySlotHolds(MissionType mt) const;
};

}  // namespace zorbel
