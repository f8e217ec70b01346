/*
 * Defines the fixed identifiers for the two research families and turns an item into its member
 * name as text. The numeric values reach saved data, so reordering or inserting items would attach
 * stored progress to a different item.
 */
#pragma once
// The research families and items. Values are part of saved-state keys and their
// member names part of language keys ("n_Feed", "d_Feed").
#include <cstdint>
#include <string_view>

namespace zorbel {

enum class ScienceType : int32_t { Normal = 0, Diamond = 1 };

enum class NormalScienceType : int32_t {
    EggTransport = 0,
    Stockman = 1,
    Feed = 2,
    Incubtor = 3,
    QualityCentre = 4,
};
// One more than the highest value (4 + 1), which holds only while the values run from 0 without
// gaps.
inline constexpr int kNormalScienceTypeCount = 5;

enum class DiamondScienceType : int32_t {
    AutoCollectTime = 0,
    SpeedUpTime = 1,
    FreeCoin = 2,
    NormalScienceUse = 3,
};
inline constexpr int kDiamondScienceTypeCount = 4;

// The spelling must match the language keys, "Incubtor" included. A value cast from outside the
// enum falls through to an empty view.
inline constexpr std::string_view ScienceTypeName(NormalScienceType t) {
    switch (t) {
        case NormalScienceType::EggTransport:
            return "EggTransport";
        case NormalScienceType::Stockman:
            return "Stockman";
        case NormalScienceType::Feed:
            return "Feed";
        case NormalScienceType::Incubtor:
            return "Incubtor";
        case NormalScienceType::QualityCentre:
            return "QualityCentre";
    }
    return "";
}

inline constexpr std::string_view ScienceTypeName(DiamondScienceType t) {
    switch (t) {
        case DiamondScienceType::AutoCollectTime:
            return "AutoCollectTime";
        case DiamondScienceType::SpeedUpTime:
            return "SpeedUpTime";
        case DiamondScienceType::FreeCoin:
            return "FreeCoin";
        case DiamondScienceType::NormalScienceUse:
            return "NormalScienceUse";
    }
    return "";
}

}  // namespace zorbel
