#include "economy/ScienceData.h"

#include "economy/FactoryData.h"
#include "economy/GameManager.h"
#include "ui/StoredValues.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"

namespace zorbel {

ScienceData::ScienceData(FactoryType factoryType_, NormalScienceType normalType_)
    : scienceType(ScienceType::Normal), factoryType(factoryType_), normalType(normalType_) {
    level = StoredValues::ReadInt(LevelKey());
    const std::string typeName(ScienceTypeName(normalType));
    name = Localization::Text("n_" + typeName);
    // Per-level percent; Incubtor's text names no animal (it is about lines 1-3).
    if (normalType == NormalScienceType::Incubtor) {
        desc = Localization::Format("d_" + typeName, 2);
    } else {
        desc = Localization::Format("d_" + typeName, GameManager::GetFactoryAnimalName(factoryType),
                                    2);
    }
}

ScienceData::ScienceData(DiamondScienceType diamondType_)
    : scienceType(ScienceType::Diamond), diamondType(diamondType_) {
    level = StoredValues::ReadInt(LevelKey());
    const std::string typeName(ScienceTypeName(diamondType));
    name = Localization::Text("n_" + typeName);
    // Minutes per level for the two durations, percent per level for the two rates.
    const bool duration = diamondType == DiamondScienceType::AutoCollectTime ||
                          diamondType == DiamondScienceType::SpeedUpTime;
    desc = Localization::Format("d_" + typeName, duration ? 0.5 : 3.0);
}

std::string ScienceData::LevelKey() const {
    if (scienceType == ScienceType::Normal) {
        return UConst::Key(UConst::Key_NormalScienceLevel, ToInt(factoryType),
                           static_cast<int>(normalType));
    }
    return UConst::Key(UConst::Key_DiamondScienceLevel, static_cast<int>(diamondType));
}

float ScienceData::Addition() const {
    const float lv = static_cast<float>(level);
    if (scienceType == ScienceType::Normal) {
        double perLevel = 0.0;
        switch (normalType) {
            case NormalScienceType::EggTransport:
                perLevel = UConst::Value_ScienceTransportSpeedAddition;
                break;
            case NormalScienceType::Stockman:
                perLevel = UConst::Value_ScienceStockmanAddition;
                break;
            case NormalScienceType::Feed:
                perLevel = UConst::Value_FeedAddition;
                break;
            case NormalScienceType::Incubtor:
                perLevel = UConst::Value_IncubtorAddition;
                break;
            case NormalScienceType::QualityCentre:
                perLevel = UConst::Value_QualityCentreAddition;
                break;
        }
        return static_cast<float>(perLevel) * lv;
    }
    switch (diamondType) {
        case DiamondScienceType::AutoCollectTime:
            return 0.0f;
        case DiamondScienceType::SpeedUpTime:
            // Its effect is the duration; this rate is shown, nothing reads it.
            return 0.03f * lv;
        case DiamondScienceType::FreeCoin:
            return static_cast<float>(UConst::Value_FreeCoinAddition) * lv;
        case DiamondScienceType::NormalScienceUse:
            return static_cast<float>(UConst::Value_NormalScienceUseReduce) * lv;
    }
    return 0.0f;
}

BigAmount ScienceData::GetLevelUpUseBig() {
    int32_t factoryIndex = 0;
    const GameManager* game = GameManager::Instance();
    if (const FactoryData* farm = game ? game->GetFactoryData(factoryType) : nullptr) {
        factoryIndex = farm->index;
    } else {
        LogError("Research price asked with no farm " + std::to_string(ToInt(factoryType)) +
                 " loaded; priced at farm index 0");
    }
    levelUpUseBig = GameManager::UpgradeUse(factoryIndex, static_cast<int>(normalType), level + 1);
    return levelUpUseBig;
}

int32_t ScienceData::GetLevelUpUseDiamond() const {
    return level + UConst::Value_DiamondScienceLevelUpUse;
}

void ScienceData::LevelUpNormal() {
    ++level;
    Platform::Store().SetInt(LevelKey(), level);
}

void ScienceData::LevelUpDiamond() {
    ++level;
    Platform::Store().SetInt(LevelKey(), level);
}

void ScienceData::ResetScienceData() {
    level = 0;
    Platform::Store().SetInt(LevelKey(), level);
}

}  // namespace zorbel
