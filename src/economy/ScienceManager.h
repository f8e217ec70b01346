#pragma once
// All research items and the bonus queries of the other parts. A scene component,
// reached through its Singleton accessor.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/FactoryNormalScience.h"
#include "economy/ScienceData.h"
#include "economy/ScienceType.h"
#include "platform/engine/Component.h"
#include "ui/Singleton.h"

namespace zorbel {

class GameManager;

class ScienceManager : public Singleton<ScienceManager> {
public:
    ScienceManager() = default;
    ScienceManager(const ScienceManager&) = delete;

    // Builds every item from the saved state (before the farms are built).
    void InitScienceData();

    FactoryNormalScience* GetFactoryScience(FactoryType ft) const;
    ScienceData* GetDiamondScienceData(DiamondScienceType type) const;

    // Boost lengths from diamond research: 300 + 30 × level seconds; in minutes for display.
    int32_t AutoCollectTime();
    float AutoCollectTimeMin() const;
    int32_t SpeedUpTime();
    float SpeedUpTimeMin() const;
    float FreeCoinAddition();
    float NormalScienceUseReduce();

    // A farm's level-up: its five normal items back to 0. Diamond items stay.
    void ResetFacotryNormalScience(FactoryType ft);

    // Picture resource paths of the item kinds.
    const std::string& GetScienceImage(NormalScienceType type) const;
    const std::string& GetScienceImage(DiamondScienceType type) const;

    std::string icon_EggTransport = "UI/Art/Research/EggTransport";
    std::string icon_Stockman = "UI/Art/Research/Stockman";
    std::string icon_Feed = "UI/Art/Research/Feed";
    std::string icon_Incubtor = "UI/Art/Research/Incubtor";
    std::string icon_QualityCentre = "UI/Art/Research/QualityCentre";
    std::string icon_AutoCollectTime = "UI/Art/Research/AutoCollectTime";
    std::string icon_SpeedUpTime = "UI/Art/Research/SpeedUpTime";
    std::string icon_FreeCoin = "UI/Art/Research/FreeCoin";
    std::string icon_NormalScienceUse = "UI/Art/Research/NormalScienceUse";

    std::vector<std::unique_ptr<FactoryNormalScience>> normalScienceList;  // by farm type
    std::vector<std::unique_ptr<ScienceData>> diamondScienceList;          // by diamond type
    int32_t autoCollectTime = 0;
    int32_t speedUpTime = 0;
    float freeCoinAddition = 0.0f;
    float normalUseReduce = 0.0f;

private:
    int32_t DiamondLevel(DiamondScienceType type) const;
};

}  // namespace zorbel
