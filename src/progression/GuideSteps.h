#pragma once
// The tutorial's 21 steps, in order (a step's id is its index + 1): a dialog tapped away or
// a hand on one real button, and what the step waits for before it shows. The condition
// fields are the step's data as the design gives it; `waits` is what the game checks
// (GuideManager::RuleHolds), and the hints between steps follow it too.
#include <cstdint>

#include "progression/GuideData.h"

namespace zorbel {

// What a step waits for before it shows.
enum class GuideWait : int32_t {
    Nothing,           // shows at once
    CoinsToCollect,    // the chicken farm has coins to collect
    CoinsHeld,         // the wallet holds the step's conditionValue1 coins
    MissionToCollect,  // a finished mission's collect button is on the open mission screen
    LineLevel,         // the line of farm screen row `row` has reached `level`
};

struct GuideStep {
    GuideType type;
    const char* dialogKey;  // empty for hand steps
    GuideHandType hand;
    GuideCondition condition;
    int32_t value1;
    int32_t value2;
    GuideWait waits;
    int32_t row;    // LineLevel: the farm screen's row, from 0
    int32_t level;  // LineLevel: the level it waits for (1: bought)
};

namespace GuideSteps {

using GT = GuideType;
using GH = GuideHandType;
using GC = GuideCondition;
using GW = GuideWait;

inline constexpr int32_t kCount = 21;

inline constexpr GuideStep kSteps[kCount] = {
    {GT::Dialog, "guide1", GH::None, GC::CurGuideId, 0, 0, GW::Nothing, 0, 0},
    {GT::Dialog, "guide2", GH::None, GC::CurGuideId, 1, 0, GW::Nothing, 0, 0},
    {GT::Hand, "", GH::NewProductLine1, GC::CurGuideId, 2, 0, GW::Nothing, 0, 0},
    {GT::Dialog, "guide4", GH::None, GC::CoinCount, 10, 3, GW::CoinsToCollect, 0, 0},
    {GT::Hand, "", GH::CollectCoin, GC::CurGuideId, 4, 0, GW::Nothing, 0, 0},
    {GT::Dialog, "guide6", GH::None, GC::CoinCount, 120, 5, GW::CoinsHeld, 0, 0},
    {GT::Hand, "", GH::Line1Upgrade, GC::CurGuideId, 6, 0, GW::Nothing, 0, 0},
    {GT::Hand, "", GH::OpenMission, GC::CurGuideId, 7, 0, GW::Nothing, 0, 0},
    {GT::Dialog, "guide9", GH::None, GC::CurGuideId, 8, 0, GW::Nothing, 0, 0},
    {GT::Hand, "", GH::GetMissionReward, GC::CurGuideId, 9, 0, GW::MissionToCollect, 0, 0},
    {GT::Hand, "", GH::LuckWheel, GC::LineLevel, 1, 3, GW::LineLevel, 0, 3},
    {GT::Dialog, "guide12", GH::None, GC::CurGuideId, 11, 0, GW::Nothing, 0, 0},
    {GT::Hand, "", GH::FreeSpin, GC::CurGuideId, 12, 0, GW::Nothing, 0, 0},
    {GT::Hand, "", GH::Science, GC::ChickenCount, 2, 13, GW::LineLevel, 1, 1},
    {GT::Dialog, "guide15", GH::None, GC::CurGuideId, 14, 0, GW::Nothing, 0, 0},
    {GT::Hand, "", GH::Shop, GC::LineLevel, 2, 3, GW::LineLevel, 1, 3},
    {GT::Dialog, "guide17", GH::None, GC::CurGuideId, 16, 0, GW::Nothing, 0, 0},
    {GT::Hand, "", GH::Achievenment, GC::ChickenCount, 3, 17, GW::LineLevel, 2, 1},
    {GT::Dialog, "guide19", GH::None, GC::CurGuideId, 18, 0, GW::Nothing, 0, 0},
    {GT::Hand, "", GH::DuckTab, GC::CurGuideId, 19, 0, GW::LineLevel, 9, 1},
    {GT::Dialog, "guide21", GH::None, GC::CurGuideId, 18, 0, GW::Nothing, 0, 0},
};

}  // namespace GuideSteps
}  // namespace zorbel
