#pragma once
// One of the three mission slots: the kind of mission it holds, that kind's level, the
// target and reward of that level, the progress and whether it is finished. Progress is
// stored per kind (no two slots hold the same kind), under the keys of MissionManager.
#include <cstdint>
#include <string>

#include "economy/BigAmount.h"
#include "economy/MissionType.h"

namespace zorbel {

class MissionManager;

class MissionData {
public:
    explicit MissionData(MissionManager& manager) : manager_(&manager) {}

    // Takes slot `id` (1..3): the kind stored for it, or the next kind of the rotation
    // when it has none yet; then the mission of that kind's current level.
    void Init(int32_t id);
    // Reward, target, progress and sentence of the kind and level held.
    void InitMissionData();
    // Sets `finished` once the progress reaches the target (never clears it).
    void MissionCheck();
    // A coin mission's progress grows by `amount`.
    void CoinChange(const BigAmount& amount);
    // A farm mission's progress is read from the farms again.
    void MissionUpdate();
    // One more second of play for a play-time mission.
    void AddPlayTime();
    // Progress over target for the bar; not clamped to 1.
    float BarProgress() const;
    // Collects a finished mission: the level is recorded, the diamonds paid and the
    // next kind of the rotation takes the slot.
    void MissionFinished();

    int32_t id = 0;
    MissionType missionType = MissionType::None;
    int32_t missionLevel = 1;
    int32_t rewardCount = 0;
    int32_t targetInt = 0;
    int32_t curInt = 0;
    BigAmount targetBigNum;
    BigAmount curBigNum;
    bool finished = false;
    // The sentence made when the mission was set up.
    std::string displayStr;
    // The goal as shown now: in the language and the notation chosen at this moment.
    std::string ShownText() const;

private:
    MissionManager* manager_;
};

}  // namespace zorbel
