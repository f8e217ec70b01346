#pragma once
// The game tips: seven tips, one per feature, offered one after another in a fixed cycle
// that starts at a random place at every start of the game.
#include <cstdint>
#include <optional>
#include <vector>

#include "economy/UpwardInterfaces.h"
#include "platform/engine/Resources.h"
#include "progression/GameTipData.h"
#include "ui/Singleton.h"

namespace zorbel {

class GameTipManager : public Singleton<GameTipManager>, public IGameTips {
public:
    std::vector<GameTipData> dataList;
    // The tip shown last.
    int32_t curIndex = 0;
    std::optional<engine::Picture> iconScience;
    std::optional<engine::Picture> iconAchievement;
    std::optional<engine::Picture> iconMission;
    std::optional<engine::Picture> iconShop;
    std::optional<engine::Picture> iconWheel;
    std::optional<engine::Picture> productLine;

    // One tip per type in order (texts in the language chosen now), then a random start.
    void InitGameTipManager() override;
    // The next tip of the cycle.
    const GameTipData& GetGameData();
    std::optional<engine::Picture> GetTipIcon(GameTipType type) const;
};

}  // namespace zorbel
