/*
 * Turns a tip type into its language key and looks up the tip's texts. They are stored as strings,
 * so a later change of language does not reach tips already built.
 */
#include "progression/GameTipData.h"

#include "ui/Localization.h"

namespace zorbel {

std::string_view GameTipTypeName(GameTipType type) {
    switch (type) {
        case GameTipType::ScienceNormal:
            return "ScienceNormal";
        case GameTipType::ScienceDiamond:
            return "ScienceDiamond";
        case GameTipType::Achievement:
            return "Achievement";
        case GameTipType::Mission:
            return "Mission";
        case GameTipType::Shop:
            return "Shop";
        case GameTipType::LuckWheel:
            return "LuckWheel";
        case GameTipType::ProductLineUpgrade:
            return "ProductLineUpgrade";
        // There is no default case, which lets a compiler warn when a new type has no name here.
        case GameTipType::None:
            break;
    }
    return "None";
}

GameTipData::GameTipData(GameTipType type)
    : gameTipType(type),
      desc(Localization::Text("tip_" + std::string(GameTipTypeName(type)))),
      btnDesc(Localization::Text("gameTipGo")) {}

}  // namespace zorbel
