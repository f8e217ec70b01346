#pragma once
// The simulated players and the run of one of them over days of play.
//   greedy  plays all the time and buys whatever pays back soonest
//   idle    plays all the time but looks in every N minutes: collects and buys only then
//   ads     greedy, and takes every rewarded video offered (shop boost, bubble, timers)
//   away    greedy for an hour a day, offline for the rest (takes the offline earnings)
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Simulation.h"
#include "economy/BigAmount.h"

namespace zorbel::balance {

enum class PolicyKind { Greedy, Idle, Ads, Away };

struct Policy {
    PolicyKind kind = PolicyKind::Greedy;
    // idle: minutes between two looks; away: minutes played each day.
    int minutes = 0;
    // "greedy", "idle-10", "ads", "away".
    std::string Name() const;
    // From "greedy", "idle", "idle:N", "ads", "away", "away:N"; nothing for anything else.
    static std::optional<Policy> Parse(const std::string& text);
};

// One purchase a player can make now.
struct Purchase {
    enum class Kind { None, BuyLine, UpgradeLine, Research, StartFarm, ExpandFarm, LevelUpFarm };
    Kind kind = Kind::None;
    FactoryType farm = FactoryType::Chicken;
    int line = 0;
    NormalScienceType research = NormalScienceType::Feed;
    BigAmount cost;
    // Seconds until it has paid for itself: the wait for its coins, then its price over
    // the output it adds (and the build time of what adds none at once).
    double payback = 0;
};

// What pays back soonest of everything on offer (kind None when nothing is).
Purchase BestPurchase(Simulation& sim);
bool Make(Simulation& sim, const Purchase& purchase);

struct Sample {
    double seconds = 0;
    BigAmount coins;
    BigAmount output;
    int32_t diamonds = 0;
};

struct RunResult {
    std::vector<Milestone> milestones;
    std::vector<Sample> samples;
    int64_t ticks = 0;
};

struct RunOptions {
    Policy policy;
    double seconds = 7 * 86400.0;
    float frameSeconds = 1.0f / 30.0f;
    // Seconds of play between two rows of the CSV.
    double sampleEvery = 60.0;
    // Stops at the end of the tutorial (the pacing check needs no more).
    bool untilThirdFarm = false;
};

RunResult Run(const RunOptions& options);

// log10 of a positive amount (−inf for 0).
double Log10(const BigAmount& amount);

}  // namespace zorbel::balance
