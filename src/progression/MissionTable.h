#pragma once
// The numbers of the missions' targets and rewards, by kind; MissionManager turns a kind
// and a level into a target with them (a cycle of values picked by the level). Diamonds
// are the rewards.
#include <cstdint>

#include "economy/MissionType.h"

namespace zorbel::MissionTable {

// The order in which free slots are offered the kinds.
inline constexpr MissionType kQueue[] = {MissionType::FactoryCount, MissionType::FactoryUnitCount,
                                         MissionType::GetCoin, MissionType::UseCoin,
                                         MissionType::PlayTime};

// FactoryCount: reach farm index level + 1.
inline constexpr int32_t kFactoryCountReward = 8;

// FactoryUnitCount: lines of one farm; the first four levels, then a cycle of three
// picked by level % 3.
inline constexpr int32_t kFactoryUnitCountFirst[] = {1, 5, 8, 10};  // levels 1 … 4
inline constexpr int32_t kFactoryUnitCountCycle[] = {8, 10, 5};
inline constexpr int32_t kFactoryUnitCountReward = 5;

// UseCoin: base × 10^level coins spent, the base by level % 6.
inline constexpr float kUseCoinBase[] = {128, 256, 720, 22, 330, 688};
inline constexpr int32_t kUseCoinReward = 6;

// GetCoin: base × 10^(level + 2) coins earned, the base by level % 6, the reward by
// level % 4.
inline constexpr float kGetCoinBase[] = {999, 678, 12, 321, 869, 688};
inline constexpr int32_t kGetCoinPowerAbove = 2;
inline constexpr int32_t kGetCoinReward[] = {5, 7, 7, 6};

// PlayTime: seconds of play and the reward, both by level % 4.
inline constexpr int32_t kPlayTimeSeconds[] = {480, 300, 420, 360};
inline constexpr int32_t kPlayTimeReward[] = {5, 8, 7, 6};

}  // namespace zorbel::MissionTable
