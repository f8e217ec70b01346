/*
 * Finds the tip layer, the coin flight and the adverts through the current GameManager, looked up
 * afresh at every call, so callers hold no references to them. When the game or the wanted object
 * is missing, nothing is shown: Tip and Adverts log it, Burst and LoadRewardVideo stay silent.
 */
#include "progression/RewardFeedback.h"

#include "economy/GameManager.h"
#include "platform/Log.h"
#include "progression/TipPanel.h"

namespace zorbel::RewardFeedback {

void Tip(const std::string& text) {
    GameManager* game = GameManager::Instance();
    if (auto* tips = game ? As<TipPanel>(game->tipPanel) : nullptr) {
        tips->ShowTip(text);
    } else {
        LogInfo("no tip layer in this scene; the tip '" + text + "' is not shown");
    }
}

void Burst(MoneyType type, engine::Vector3 from) {
    GameManager* game = GameManager::Instance();
    if (auto* fly = game ? As<IFlyCoinPanel>(game->flyCoinPanel) : nullptr) {
        fly->ShowFlyMoney(type, from);
    }
}

IAdverts* Adverts(std::string_view who) {
    GameManager* game = GameManager::Instance();
    IAdverts* adverts = game ? game->Adverts() : nullptr;
    if (!adverts) LogError(std::string(who) + ": there is no advert service; no video is shown");
    // Null stands for no game as well as for a game without adverts, so callers test it before
    // use.
    return adverts;
}

void LoadRewardVideo() {
    GameManager* game = GameManager::Instance();
    if (IAdverts* adverts = game ? game->Adverts() : nullptr) adverts->LoadRewardVideo();
}

}  // namespace zorbel::RewardFeedback
