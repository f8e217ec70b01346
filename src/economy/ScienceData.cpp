/*
 * Builds a research item from its saved level and its table row, and turns the level into a bonus
 * and into the price of the next one. The constructors and every level change go through LevelKey,
 * so reading and writing meet at the same saved entry. The level-up methods neither check a limit
 * nor take payment; the caller has to settle both.
 */
#include "economy/ScienceData.h"

#include "economy/FactoryData.h"
#include "economy/GameManager.h"
#include "economy/ScienceTable.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"

namespace zorbel {

// Each table is indexed by its type.
static_assert([] {
    // ScienceTable::Of indexes by the enum value without looking at the row's type, so a row out
    // of order would give an item another one's bonus and text. Here it stops the build instead.
    for (int i = 0; i < kNormalScienceTypeCount; ++i)
        if (static_cast<int>(ScienceTable::kNormal[i].type) != i) return false;
    for (int i = 0; i < kDiamondScienceTypeCount; ++i)
        if (static_cast<int>(ScienceTable::kDiamond[i].type) != i) return false;
    return true;
}());

ScienceData::ScienceData(FactoryType factoryType_, NormalScienceType normalType_)
    : scienceType(ScienceType::Normal), factoryType(factoryType_), normalType(normalType_) {
    // LevelKey reads the kind and type fields, so the initialiser list has to set them before this
    // call.
    level = StoredValues::ReadInt(LevelKey());
    const std::string typeName(ScienceTypeName(normalType));
    name = Localization::Text("n_" + typeName);
    const NormalScienceRow& row = ScienceTable::Of(normalType);
    desc = row.namesTheAnimal
               ? Localization::Format("d_" + typeName,
                                      GameManager::GetFactoryAnimalName(factoryType), row.shown)
               : Localization::Format("d_" + typeName, row.shown);
}

ScienceData::ScienceData(DiamondScienceType diamondType_)
    : scienceType(ScienceType::Diamond), diamondType(diamondType_) {
    level = StoredValues::ReadInt(LevelKey());
    const std::string typeName(ScienceTypeName(diamondType));
    name = Localization::Text("n_" + typeName);
    desc = Localization::Format("d_" + typeName, ScienceTable::Of(diamondType).shown);
}

std::string ScienceData::LevelKey() const {
    if (scienceType == ScienceType::Normal) {
        return UConst::Key(UConst::Key_NormalScienceLevel, ToInt(factoryType),
                           static_cast<int>(normalType));
    }
    return UConst::Key(UConst::Key_DiamondScienceLevel, static_cast<int>(diamondType));
}

float ScienceData::Addition() const {
    const double perLevel = scienceType == ScienceType::Normal
                                ? ScienceTable::Of(normalType).perLevel
                                : ScienceTable::Of(diamondType).perLevel;
    // The result is a fraction: level 3 at 0.03 per level gives 0.09.
    return static_cast<float>(perLevel) * static_cast<float>(level);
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
    // Priced for the level about to be bought, so level 0 asks for level 1. It is worked out again
    // on each call because the farm's index can change the price while the level stays the same.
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
    // The saved level is overwritten too, or the old one would return at the next load.
    Platform::Store().SetInt(LevelKey(), level);
}

}  // namespace zorbel
