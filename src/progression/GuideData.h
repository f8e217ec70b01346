#pragma once
// One step of the tutorial: a dialog tapped away, or a pointing hand on one real button.
// The condition fields keep the step's condition as the design gives it; when a step shows
// is its `waits` in GuideSteps.h (only the coins it waits for are read from conditionValue1).
#include <cstdint>
#include <string>

namespace zorbel {

enum class GuideType : int32_t { Hand = 0, Dialog = 1 };

// The button a hand step points at.
enum class GuideHandType : int32_t {
    None = 0,
    NewProductLine1 = 1,
    CollectCoin = 2,
    Line1Upgrade = 3,
    OpenMission = 4,
    GetMissionReward = 5,
    LuckWheel = 6,
    FreeSpin = 7,
    Science = 8,
    Shop = 9,
    Achievenment = 10,
    DuckTab = 11,
};

enum class GuideCondition : int32_t {
    CurGuideId = 0,
    CoinCount = 1,
    LineLevel = 2,
    ChickenCount = 3
};

struct GuideData {
    int32_t id = 0;
    GuideType guideType = GuideType::Dialog;
    // The language text of a dialog step; empty for hand steps.
    std::string dialog;
    GuideHandType handType = GuideHandType::None;
    GuideCondition condition = GuideCondition::CurGuideId;
    int32_t conditionValue1 = 0;
    int32_t conditionValue2 = 0;
    int32_t conditionValue3 = 0;
};

}  // namespace zorbel
