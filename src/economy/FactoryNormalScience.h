#pragma once
// One farm's five normal research items and their cached bonuses. The query
// operations recompute and cache on every call, so they are always current.
#include <memory>
#include <vector>

#include "economy/FactoryType.h"
#include "economy/ScienceData.h"

namespace zorbel {

class FactoryNormalScience {
public:
    explicit FactoryNormalScience(FactoryType factoryType) : factoryType(factoryType) {}

    // Feed + Stockman + QualityCentre, single precision.
    float OutPutAddition();
    // Incubtor: applies to lines 0, 1 and 2 only.
    float OutPutAddition123();
    // EggTransport (no production rule reads it).
    float TransportSpeedAddition();
    ScienceData* GetScienceData(NormalScienceType type) const;

    FactoryType factoryType;
    std::vector<std::unique_ptr<ScienceData>> normalList;  // in NormalScienceType order
    float transportSpeed = 0.0f;
    float outPutAdd = 0.0f;
    float outPutAdd123 = 0.0f;
};

}  // namespace zorbel
