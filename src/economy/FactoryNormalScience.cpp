/*
 * Adds up the research bonuses of one farm, looked up by type in its list. Each query stores its
 * sum in a field before returning it. A missing item counts as 0, so an empty list gives no bonus.
 */
#include "economy/FactoryNormalScience.h"

namespace zorbel {

ScienceData* FactoryNormalScience::GetScienceData(NormalScienceType type) const {
    // A negative type would wrap to a huge size_t, so the one bound check rejects it too.
    const auto i = static_cast<size_t>(type);
    return i < normalList.size() ? normalList[i].get() : nullptr;
}

namespace {
float AdditionOf(const FactoryNormalScience& s, NormalScienceType type) {
    const ScienceData* item = s.GetScienceData(type);
    return item ? item->Addition() : 0.0f;
}
}  // namespace

float FactoryNormalScience::OutPutAddition() {
    outPutAdd = AdditionOf(*this, NormalScienceType::Feed) +
                AdditionOf(*this, NormalScienceType::Stockman) +
                AdditionOf(*this, NormalScienceType::QualityCentre);
    return outPutAdd;
}

float FactoryNormalScience::OutPutAddition123() {
    outPutAdd123 = AdditionOf(*this, NormalScienceType::Incubtor);
    return outPutAdd123;
}

float FactoryNormalScience::TransportSpeedAddition() {
    transportSpeed = AdditionOf(*this, NormalScienceType::EggTransport);
    return transportSpeed;
}

}  // namespace zorbel
