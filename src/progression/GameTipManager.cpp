/*
 * Builds the list of tips, walks through it in a circle and picks the picture for a tip type.
 * GetGameData moves curIndex on before it returns a tip, so that field names the last tip handed
 * out.
 */
#include "progression/GameTipManager.h"

#include "platform/Log.h"
#include "platform/Platform.h"

namespace zorbel {

void GameTipManager::InitGameTipManager() {
    dataList.clear();
    // This needs the types to run from 0 without gaps, with None last.
    for (int32_t t = 0; t < static_cast<int32_t>(GameTipType::None); ++t) {
        dataList.emplace_back(static_cast<GameTipType>(t));
    }
    curIndex = Platform::Random().Range(0, static_cast<int32_t>(dataList.size()));
}

const GameTipData& GameTipManager::GetGameData() {
    if (dataList.empty()) {
        // Asked before the start-up: build the tips now rather than fail.
        LogError("GameTipManager: tips asked for before they were set up");
        InitGameTipManager();
    }
    // With seven tips, index 6 is followed by 0. After a random start of 2, the first tip given is
    // index 3.
    curIndex = curIndex + 1 >= static_cast<int32_t>(dataList.size()) ? 0 : curIndex + 1;
    return dataList[static_cast<size_t>(curIndex)];
}

std::optional<engine::Picture> GameTipManager::GetTipIcon(GameTipType type) const {
    switch (type) {
        case GameTipType::ScienceNormal:
        case GameTipType::ScienceDiamond:
            return iconScience;
        case GameTipType::Achievement:
            return iconAchievement;
        case GameTipType::Mission:
            return iconMission;
        case GameTipType::Shop:
            return iconShop;
        case GameTipType::LuckWheel:
            return iconWheel;
        case GameTipType::ProductLineUpgrade:
            return productLine;
        case GameTipType::None:
            break;
    }
    return std::nullopt;
}

}  // namespace zorbel
