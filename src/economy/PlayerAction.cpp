/*
 * Runs a player action from check to feedback and keeps the registry of action names. RunAction()
 * asks whether the action can run, prices it, pays through the game controller, applies it and
 * shows the result; a refusal at the check or the payment ends the run before anything is applied.
 */
#include "economy/PlayerAction.h"

#include <algorithm>

#include "economy/GameManager.h"
#include "economy/PaymentRefusal.h"
#include "platform/Log.h"
#include "platform/StoreTransaction.h"
#include "ui/SoundManager.h"

namespace zorbel {

namespace {
// A static inside a function is built on first use, so names can register during start-up in
// whatever order the source files are initialised. The list holds views, so a name's characters
// must outlive it.
std::vector<std::string_view>& Names() {
    static std::vector<std::string_view> names;
    return names;
}

std::string_view& Last() {
    static std::string_view last;
    return last;
}

int& RunCount() {
    static int count = 0;
    return count;
}

Refusal Pay(const Price& price) {
    // Free actions leave before the controller is looked up, so they also run without one.
    if (price.in == Price::In::Nothing) return Refusal::None;
    GameManager* game = GameManager::Instance();
    if (!game) {
        LogError("a paid action pressed before the game was loaded; refused");
        return Refusal::Unavailable;
    }
    if (price.in == Price::In::Coins) {
        return game->UseMoney(price.coins) ? Refusal::None : Refusal::NotEnoughCoins;
    }
    return game->UseDiamond(price.diamonds) ? Refusal::None : Refusal::NotEnoughDiamonds;
}
}  // namespace

void PlayerAction::Refused(Refusal why) const {
    if (why == Refusal::NotEnoughCoins) PaymentRefusal::NotEnoughCoins();
    if (why == Refusal::NotEnoughDiamonds) PaymentRefusal::NotEnoughDiamonds();
}

bool RunAction(PlayerAction& action) {
    {
        // The payment and everything the action changes are saved together.
        StoreTransaction transaction;
        Refusal why = action.CanRun();
        // Priced only when it can run: a price past the top level may mean nothing.
        const Price price = why == Refusal::None ? action.Cost() : Price::Free();
        if (why == Refusal::None) why = Pay(price);
        if (why != Refusal::None) {
            action.Refused(why);
            return false;
        }
        if (price.in != Price::In::Nothing && !action.PaidSound().empty()) {
            SoundManager::Play(action.PaidSound());
        }
        action.Apply();
        Last() = action.Name();
        ++RunCount();
    }
    // Called after the block has closed the transaction, so what is shown follows the commit.
    action.Shown();
    return true;
}

namespace PlayerActions {

// A name already present is not added twice. The result exists so that a static member can be
// initialised by this call.
bool Register(std::string_view name) {
    auto& names = Names();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    return true;
}

const std::vector<std::string_view>& Registered() {
    return Names();
}

std::string_view LastRun() {
    return Last();
}

int Runs() {
    return RunCount();
}

}  // namespace PlayerActions

}  // namespace zorbel
