#pragma once
// Every player action (buy a line, research, claim a mission, take the offline coins, ...) is
// a small type that says whether it can run, what it costs and what it does. RunAction() is
// the one path they all take: it opens the store transaction, pays, applies and gives the
// feedback, so no action can forget its commit or leave a refused press silent.
//
// An action registers its name by deriving from RegisteredAction<Self>; the
// kill-between-writes test has a row for every registered name and fails on one it lacks.
#include <cstdint>
#include <string_view>
#include <vector>

#include "economy/BigAmount.h"

namespace zorbel {

// Why an action did not run.
enum class Refusal {
    None,
    Unavailable,  // nothing to do right now (hidden, at its highest level, already running)
    NotEnoughCoins,
    NotEnoughDiamonds,
};

// What an action costs before it applies.
struct Price {
    enum class In { Nothing, Coins, Diamonds };
    In in = In::Nothing;
    BigAmount coins;
    int32_t diamonds = 0;

    static Price Free() { return {}; }
    static Price Coins(const BigAmount& amount) { return {In::Coins, amount, 0}; }
    static Price Diamonds(int32_t count) { return {In::Diamonds, BigAmount::Zero(), count}; }
};

class PlayerAction {
public:
    virtual ~PlayerAction() = default;

    // The registered name (see RegisteredAction).
    virtual std::string_view Name() const = 0;
    // Refusal::None when it can run now; the price is checked after this, by the runner.
    virtual Refusal CanRun() const { return Refusal::None; }
    virtual Price Cost() const { return Price::Free(); }
    // The change itself, after the price is paid, inside the same commit.
    virtual void Apply() = 0;
    // What follows the commit on screen (a burst, a closed dialog).
    virtual void Shown() {}

    // The sound of a paid action, played after the payment; none when empty or free.
    virtual std::string_view PaidSound() const { return "UseMoney"; }
    // What the player sees and hears when it is refused. By default nothing for an
    // unavailable action, and the "Error" sound with a tip for missing coins or diamonds.
    virtual void Refused(Refusal why) const;
};

// Runs `action` in one commit: true when it ran, false when it was refused (with its
// refusal feedback given).
bool RunAction(PlayerAction& action);

namespace PlayerActions {
// Adds `name` to the registry (at start-up, through RegisteredAction); true.
bool Register(std::string_view name);
// Every registered name, in registration order.
const std::vector<std::string_view>& Registered();
// The name of the last action that ran (not refused), for tests and logs; empty when none.
std::string_view LastRun();
// How many actions have run (not refused) since the start.
int Runs();
}  // namespace PlayerActions

// The base of every action type: `Action` names itself with a `static constexpr
// std::string_view kName`, which is registered whenever the type is used.
template <class Action>
class RegisteredAction : public PlayerAction {
public:
    RegisteredAction() { (void)registered_; }
    std::string_view Name() const final { return Action::kName; }

private:
    static inline const bool registered_ = PlayerActions::Register(Action::kName);
};

}  // namespace zorbel
