#pragma once
// The research items: what a level of each adds, and the figure its description shows
// per level. Their names and descriptions are the language keys "n_<Type>" and
// "d_<Type>"; the prices are formulas of the game controller.
#include <cstdint>

#include "economy/ScienceType.h"
#include "ui/UConst.h"

namespace zorbel {

struct NormalScienceRow {
    NormalScienceType type;
    double perLevel;      // output (or transport speed) added per level, as a fraction
    int32_t shown;        // percent per level, as the description writes it
    bool namesTheAnimal;  // the description names the farm's animal
};

struct DiamondScienceRow {
    DiamondScienceType type;
    double perLevel;  // the rate a level adds (0: its effect is a duration)
    double shown;     // minutes or percent per level, as the description writes it
};

namespace ScienceTable {

using NT = NormalScienceType;
using DT = DiamondScienceType;

inline constexpr NormalScienceRow kNormal[kNormalScienceTypeCount] = {
    {NT::EggTransport, UConst::Value_ScienceTransportSpeedAddition, 2, true},
    {NT::Stockman, UConst::Value_ScienceStockmanAddition, 2, true},
    {NT::Feed, UConst::Value_FeedAddition, 2, true},
    // About lines 1-3, of any animal.
    {NT::Incubtor, UConst::Value_IncubtorAddition, 2, false},
    {NT::QualityCentre, UConst::Value_QualityCentreAddition, 2, true},
};

inline constexpr DiamondScienceRow kDiamond[kDiamondScienceTypeCount] = {
    // The two durations: 30 s a level (UConst's additions), shown in minutes.
    {DT::AutoCollectTime, 0.0, 0.5},
    // Its effect is the duration; this rate is shown, nothing reads it.
    {DT::SpeedUpTime, 0.03, 0.5},
    {DT::FreeCoin, UConst::Value_FreeCoinAddition, 3.0},
    {DT::NormalScienceUse, UConst::Value_NormalScienceUseReduce, 3.0},
};

constexpr const NormalScienceRow& Of(NormalScienceType type) {
    return kNormal[static_cast<int>(type)];
}
constexpr const DiamondScienceRow& Of(DiamondScienceType type) {
    return kDiamond[static_cast<int>(type)];
}

}  // namespace ScienceTable
}  // namespace zorbel
