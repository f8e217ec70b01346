#pragma once
// The player's wallet (coins, diamonds, highest farm index) and the three farms.
// Owned by the game controller; every change of the wallet is stored at once by the
// controller's wallet operations.
#include <cstdint>
#include <memory>

#include "economy/BigAmount.h"
#include "economy/FactoryData.h"
#include "economy/FactoryType.h"

namespace zorbel {

class GameManager;

class PlayerData {
public:
    // `gameManager` (may be null) is the controller whose wallet operations the farms use.
    explicit PlayerData(GameManager* gameManager = nullptr) : gameManager(gameManager) {}
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // Loads the wallet, then builds the farms: chicken, duck, goose.
    void Init();
    void UpdateMaxFactoryIndex(int32_t index);
    // The next farm is offered (given its index) once every line of the highest farm is
    // bought, while that farm is the chicken or the duck farm at level 0.
    void UnlockNextFarm();
    // One second of output on each farm, chicken, duck, goose.
    void PlayerOutPut();

    // The farm of type ft, or null for any other value.
    FactoryData* Factory(FactoryType ft) const;

    int32_t maxFactoryIndex = 0;
    int32_t diamond = 0;
    BigAmount money;
    std::unique_ptr<FactoryData> chickenFactory;
    std::unique_ptr<FactoryData> duckFactory;
    std::unique_ptr<FactoryData> gooseFactory;
    GameManager* gameManager;  // not owned
};

}  // namespace zorbel
