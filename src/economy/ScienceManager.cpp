/*
 * Builds and owns the research items, and turns the diamond levels into boost lengths and rates
 * for other parts. Both lists are indexed by enum value, so a lookup is a plain index check.
 * InitScienceData has to run before the queries mean anything: with empty lists the lookups give
 * null and the levels count as 0.
 */
#include "economy/ScienceManager.h"

#include "ui/UConst.h"

namespace zorbel {

// Rebuilds both lists from the store. Clearing them destroys the old items, so pointers handed out
// earlier, such as those in screen rows, become invalid.
void ScienceManager::InitScienceData() {
    diamondScienceList.clear();
    for (int d = 0; d < kDiamondScienceTypeCount; ++d) {
        diamondScienceList.push_back(
            std::make_unique<ScienceData>(static_cast<DiamondScienceType>(d)));
    }
    normalScienceList.clear();
    for (int t = 0; t < kFactoryTypeCount; ++t) {
        const auto ft = static_cast<FactoryType>(t);
        auto farm = std::make_unique<FactoryNormalScience>(ft);
        for (int n = 0; n < kNormalScienceTypeCount; ++n) {
            farm->normalList.push_back(
                std::make_unique<ScienceData>(ft, static_cast<NormalScienceType>(n)));
        }
        // These three run once all the farm's items are in its list, and again after a reset has
        // changed the levels.
        farm->OutPutAddition();
        farm->OutPutAddition123();
        farm->TransportSpeedAddition();
        normalScienceList.push_back(std::move(farm));
    }
}

FactoryNormalScience* ScienceManager::GetFactoryScience(FactoryType ft) const {
    // A negative type becomes a huge index here and fails the size test, so it gives null like one
    // past the end.
    const auto i = static_cast<size_t>(ft);
    return i < normalScienceList.size() ? normalScienceList[i].get() : nullptr;
}

ScienceData* ScienceManager::GetDiamondScienceData(DiamondScienceType type) const {
    const auto i = static_cast<size_t>(type);
    return i < diamondScienceList.size() ? diamondScienceList[i].get() : nullptr;
}

int32_t ScienceManager::DiamondLevel(DiamondScienceType type) const {
    const ScienceData* item = GetDiamondScienceData(type);
    return item ? item->level : 0;
}

int32_t ScienceManager::AutoCollectTime() {
    // In seconds: level 4 gives 300 + 30 × 4 = 420. The field is a copy of the last result and is
    // not refreshed when the level rises.
    autoCollectTime =
        UConst::Value_DefaultAutoCollectTime +
        UConst::Value_AutoCollectAddition * DiamondLevel(DiamondScienceType::AutoCollectTime);
    return autoCollectTime;
}

float ScienceManager::AutoCollectTimeMin() const {
    // The same length in minutes: level 4 gives 5 + 0.5 × 4 = 7, or 420 seconds. The numbers are
    // written out here, so a change of the constants used above needs one here too.
    return 5.0f + 0.5f * static_cast<float>(DiamondLevel(DiamondScienceType::AutoCollectTime));
}

int32_t ScienceManager::SpeedUpTime() {
    speedUpTime = UConst::Value_DefaultSpeedUpTime +
                  UConst::Value_SpeedUpAddition * DiamondLevel(DiamondScienceType::SpeedUpTime);
    return speedUpTime;
}

float ScienceManager::SpeedUpTimeMin() const {
    return 5.0f + 0.5f * static_cast<float>(DiamondLevel(DiamondScienceType::SpeedUpTime));
}

float ScienceManager::FreeCoinAddition() {
    freeCoinAddition = static_cast<float>(UConst::Value_FreeCoinAddition) *
                       static_cast<float>(DiamondLevel(DiamondScienceType::FreeCoin));
    return freeCoinAddition;
}

float ScienceManager::NormalScienceUseReduce() {
    // A positive fraction, though the row shows it with a minus: level 3 gives 0.03 × 3 = 0.09,
    // shown as "-9%".
    normalUseReduce = static_cast<float>(UConst::Value_NormalScienceUseReduce) *
                      static_cast<float>(DiamondLevel(DiamondScienceType::NormalScienceUse));
    return normalUseReduce;
}

void ScienceManager::ResetFacotryNormalScience(FactoryType ft) {
    FactoryNormalScience* farm = GetFactoryScience(ft);
    if (!farm) return;
    // Items are reset in place and not rebuilt, so pointers to them stay valid.
    for (const auto& item : farm->normalList) item->ResetScienceData();
    farm->OutPutAddition();
    farm->OutPutAddition123();
    farm->TransportSpeedAddition();
}

const std::string& ScienceManager::GetScienceImage(NormalScienceType type) const {
    switch (type) {
        case NormalScienceType::EggTransport:
            return icon_EggTransport;
        case NormalScienceType::Stockman:
            return icon_Stockman;
        case NormalScienceType::Feed:
            return icon_Feed;
        case NormalScienceType::Incubtor:
            return icon_Incubtor;
        case NormalScienceType::QualityCentre:
            break;
    }
    // QualityCentre and a value outside the enum both end here. The reference points into this
    // manager and lasts no longer than it does.
    return icon_QualityCentre;
}

const std::string& ScienceManager::GetScienceImage(DiamondScienceType type) const {
    switch (type) {
        case DiamondScienceType::AutoCollectTime:
            return icon_AutoCollectTime;
        case DiamondScienceType::SpeedUpTime:
            return icon_SpeedUpTime;
        case DiamondScienceType::FreeCoin:
            return icon_FreeCoin;
        case DiamondScienceType::NormalScienceUse:
            break;
    }
    return icon_NormalScienceUse;
}

}  // namespace zorbel
