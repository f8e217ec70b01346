/*
 * Plays the game as one of four kinds of player and records what happens. Run ticks a Simulation
 * and decides when its Player looks at the game; the Player keeps one planned Purchase, obtained
 * from BestPurchase, and hands it to Make once the coins cover it. BestPurchase passes a single
 * Offer through the farms, which keeps the candidate with the shortest payback. The plan is a
 * cache, so whatever changes income, prices or what is on offer has to reset it. Amounts are
 * compared as log10, which turns divisions into subtractions and keeps huge values within a
 * double.
 */
#include "Policy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/FactoryData.h"
#include "economy/FactoryNormalScience.h"
#include "economy/FactoryOpenItem.h"
#include "economy/FactoryUpgradeItem.h"
#include "economy/GameManager.h"
#include "economy/PlayerData.h"
#include "economy/ScienceData.h"
#include "economy/ScienceManager.h"
#include "economy/UnitData.h"
#include "economy/UpwardInterfaces.h"
#include "ui/UConst.h"

namespace zorbel::balance {

namespace {
constexpr FactoryType kFarms[] = {FactoryType::Chicken, FactoryType::Duck, FactoryType::Goose};
// Doubles as a wait that never ends and, negated, as the log10 of nothing.
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr NormalScienceType kOutputResearch[] = {
    NormalScienceType::Stockman, NormalScienceType::Feed, NormalScienceType::Incubtor,
    NormalScienceType::QualityCentre};

// Divides by subtracting logs: 10^6 coins at 10^4 a second give 10^(6-4) = 100 seconds. A rate of
// zero, minus infinity here, gives an infinite wait.
double Seconds(double logAmount, double logRate) {
    return std::pow(10.0, logAmount - logRate);
}
}  // namespace

// The magnitude counts groups of three decimal digits: coefficient 2.5 with magnitude 2 gives
// 0.398 + 6 = 6.398. Negative amounts give minus infinity just as zero does, so callers test with
// isfinite.
double Log10(const BigAmount& amount) {
    if (amount.coefficient <= 0) return -kNever;
    return std::log10(amount.coefficient) + 3.0 * amount.magnitude;
}

std::string Policy::Name() const {
    switch (kind) {
        case PolicyKind::Greedy:
            return "greedy";
        case PolicyKind::Idle:
            return "idle-" + std::to_string(minutes);
        case PolicyKind::Ads:
            return "ads";
        case PolicyKind::Away:
            // The default hour goes unnumbered, so "away" and "away:60" share one name while
            // "away:90" becomes "away-90". Parse wants a colon and does not read the hyphen form
            // back.
            return minutes == 60 ? "away" : "away-" + std::to_string(minutes);
    }
    return "?";
}

std::optional<Policy> Policy::Parse(const std::string& text) {
    const size_t colon = text.find(':');
    const std::string name = text.substr(0, colon);
    int minutes = 0;
    if (colon != std::string::npos) {
        const std::string number = text.substr(colon + 1);
        // Digits only, which rules out signs and spaces, and four at most, so stoi can neither
        // throw nor overflow. A bare "idle:" fails here too.
        if (number.empty() || number.size() > 4 ||
            number.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        minutes = std::stoi(number);
        // Refusing 0 leaves it free to mean "no number given" in the defaults below. 1440 is a
        // whole day.
        if (minutes < 1 || minutes > 1440) return std::nullopt;
    }
    Policy p;
    if (name == "greedy" || name == "ads") {
        if (colon != std::string::npos) return std::nullopt;
        p.kind = name == "greedy" ? PolicyKind::Greedy : PolicyKind::Ads;
    } else if (name == "idle") {
        p.kind = PolicyKind::Idle;
        p.minutes = minutes > 0 ? minutes : 10;
    } else if (name == "away") {
        p.kind = PolicyKind::Away;
        p.minutes = minutes > 0 ? minutes : 60;
    } else {
        return std::nullopt;
    }
    return p;
}

// ----- what pays back soonest -----------------------------------------------------------

namespace {

// The running best over one ranking, with wallet and income fixed at its start. logBest is the
// log10 of best.payback, so the two change together.
struct Offer {
    Simulation& sim;
    double logMoney;
    double logIncome;
    Purchase best;
    double logBest = kNever;

    // The wait for the coins, then the price over what it adds per second.
    void Consider(Purchase p, double logGain, double extraSeconds = 0) {
        // A gain of zero arrives as minus infinity. Let through, it would pay back never and yet
        // be accepted as the first candidate.
        if (!std::isfinite(logGain)) return;
        const double logCost = Log10(p.cost);
        // Its price over its gain alone already pays back later than the best so far.
        if (best.kind != Purchase::Kind::None && logCost - logGain > logBest) return;
        double wait = 0;
        // With 400 coins, a price of 1000, an income of 20 and a gain of 5 a second, the wait is
        // 600 / 20 = 30 seconds and the payback 30 + 200 = 230.
        if (logCost > logMoney) {
            const BigAmount missing = p.cost - sim.Coins();
            wait = std::isfinite(logIncome) ? Seconds(Log10(missing), logIncome) : kNever;
        }
        p.payback = wait + Seconds(logCost, logGain) + extraSeconds;
        if (p.cost.IsZero()) p.payback = extraSeconds;
        // Strictly less, so of two equal paybacks the one considered first stays.
        if (best.kind == Purchase::Kind::None || p.payback < best.payback) {
            best = p;
            // A free purchase without build time pays back in 0 seconds; the floor keeps logBest
            // finite, at -300.
            logBest = std::log10(std::max(p.payback, 1e-300));
        }
    }
};

// The factor research and achievements give every line of the farm (Incubtor aside).
double LogFarmFactor(Simulation& sim, FactoryType ft, bool firstThree) {
    // Research shares are summed before the achievements multiply: 1 + 0.10 + 0.06 = 1.16, doubled
    // to 2.32, returned as 0.365.
    double factor = 1.0;
    if (FactoryNormalScience* science = sim.Science().GetFactoryScience(ft)) {
        factor += science->OutPutAddition();
        if (firstThree) factor += science->OutPutAddition123();
    }
    if (IAchievements* achievements = sim.Game().Achievements()) {
        const int k = achievements->GetAchievementAddition(ft);
        // A multiplier below 1 is ignored, since a factor of 0 would make the log minus infinity
        // and Consider would drop the farm's line gains.
        if (k >= 1) factor *= k;
    }
    return std::log10(factor);
}

// The achievements' share alone, for research: a research level adds to the sum inside
// LogFarmFactor, so that sum must not multiply its gain again.
double LogAchievementFactor(Simulation& sim, FactoryType ft) {
    IAchievements* achievements = sim.Game().Achievements();
    const int k = achievements ? achievements->GetAchievementAddition(ft) : 0;
    return k >= 1 ? std::log10(k) : 0.0;
}

// A farm with a negative isOpen offers nothing but its start. Otherwise it offers one step of
// growth (the next line, the expansion or the level-up), then an upgrade of each owned line, then
// research.
void ConsiderFarm(Offer& offer, Simulation& sim, FactoryType ft) {
    FactoryData& farm = sim.Farm(ft);
    if (farm.index < 0) return;
    const int32_t f = farm.index;
    Purchase p;
    p.farm = ft;
    if (farm.isOpen < 0) {
        if (farm.upgradeIng > 0) return;
        p.kind = Purchase::Kind::StartFarm;
        p.cost = GameManager::FactoryOpenUse(f);
        // A new farm is valued by its first line at level 1, and the building time is added to the
        // payback because nothing is earned during it.
        offer.Consider(p, Log10(GameManager::OutPut(f, 0, 1)), FactoryOpenItem::kBuildSeconds);
        return;
    }
    const int next = farm.maxOpenUnitIndex + 1;
    if (next < UConst::Value_UnitCount) {
        const double logGain =
            Log10(GameManager::OutPut(f, next, 1)) + LogFarmFactor(sim, ft, next <= 2);
        if (next < farm.unitMaxCount) {
            p.kind = Purchase::Kind::BuyLine;
            p.line = next;
            p.cost = farm.unitList[static_cast<size_t>(next)]->openUse;
            offer.Consider(p, logGain);
        } else if (farm.upgradeIng <= 0 && farm.UnitCount() == 5) {
            // The expansion adds nothing by itself: it is worth the line it opens.
            p.kind = Purchase::Kind::ExpandFarm;
            p.cost = GameManager::OpenUse(f, 5);
            // The copy is ranked at both prices while p keeps the expansion's own: 300 for the
            // expansion and 500 for the line rank as 800.
            Purchase both = p;
            both.cost = p.cost + farm.unitList[5]->openUse;
            offer.Consider(both, logGain, FactoryUpgradeItem::kGrowSeconds);
            if (offer.best.kind == Purchase::Kind::ExpandFarm) offer.best.cost = p.cost;
        }
    } else if (farm.upgradeIng <= 0) {
        // A level-up empties the farm for lines worth 10^30 times more.
        const BigAmount gain = GameManager::OutPut(f + 3, 0, 1) - farm.factoryOutputSpeed;
        // The level-up gives up what the farm makes now, so only a net gain is offered.
        if (gain > BigAmount::Zero()) {
            p.kind = Purchase::Kind::LevelUpFarm;
            p.cost = GameManager::FactoryLevelUpUse(f);
            offer.Consider(p, Log10(gain), FactoryUpgradeItem::kLevelUpSeconds);
        }
    }
    for (size_t n = 0; n < farm.unitList.size(); ++n) {
        const UnitData& unit = *farm.unitList[n];
        // Level 0 is a line not owned yet, which is offered above as a purchase instead.
        if (unit.level <= 0 || unit.level >= UConst::Value_LevelMax) continue;
        // Only the step between two levels counts: 40 at this level and 50 at the next is a gain
        // of 10.
        const BigAmount gain = GameManager::OutPut(f, static_cast<int>(n), unit.level + 1) -
                               GameManager::OutPut(f, static_cast<int>(n), unit.level);
        Purchase u;
        u.kind = Purchase::Kind::UpgradeLine;
        u.farm = ft;
        u.line = static_cast<int>(n);
        u.cost = unit.updrageUse;
        offer.Consider(u, Log10(gain) + LogFarmFactor(sim, ft, n <= 2));
    }
    // Research comes last because these returns leave the function; an offer added below them
    // would be missed while research is closed.
    if (!sim.ResearchOpen()) return;
    FactoryNormalScience* science = sim.Science().GetFactoryScience(ft);
    if (!science) return;
    for (NormalScienceType type : kOutputResearch) {
        ScienceData* item = science->GetScienceData(type);
        if (!item || item->level >= UConst::Value_NormalScienceMaxLevel) continue;
        // Each level adds 2 % of the lines' output before the achievements' factor.
        BigAmount base;
        for (size_t n = 0; n < farm.unitList.size(); ++n) {
            const UnitData& unit = *farm.unitList[n];
            if (unit.level <= 0) continue;
            // Incubtor raises the first three lines only, so the others must not count towards its
            // gain.
            if (type == NormalScienceType::Incubtor && n > 2) continue;
            base += GameManager::OutPut(f, static_cast<int>(n), unit.level);
        }
        if (base.IsZero()) continue;
        Purchase r;
        r.kind = Purchase::Kind::Research;
        r.farm = ft;
        r.research = type;
        r.cost = item->GetLevelUpUseBig();
        // A sum of logs for a product: lines worth 1000 a second, a 2 % level and achievements of
        // 3 give 1000 * 0.02 * 3 = 60 a second more.
        offer.Consider(r, Log10(base) + std::log10(UConst::Value_FeedAddition) +
                              LogAchievementFactor(sim, ft));
    }
}

}  // namespace

Purchase BestPurchase(Simulation& sim) {
    // Filled by position, so the order must match the fields of Offer. The farms are then taken in
    // the order of kFarms, which settles ties.
    Offer offer{sim, Log10(sim.Coins()), Log10(sim.Output()), {}, kNever};
    for (FactoryType ft : kFarms) ConsiderFarm(offer, sim, ft);
    return offer.best;
}

bool Make(Simulation& sim, const Purchase& p) {
    switch (p.kind) {
        case Purchase::Kind::BuyLine:
            return sim.BuyLine(p.farm, p.line);
        case Purchase::Kind::UpgradeLine:
            return sim.UpgradeLine(p.farm, p.line);
        case Purchase::Kind::Research:
            return sim.Research(p.farm, p.research);
        case Purchase::Kind::StartFarm:
            return sim.StartFarm(p.farm);
        case Purchase::Kind::ExpandFarm:
            return sim.ExpandFarm(p.farm);
        case Purchase::Kind::LevelUpFarm:
            return sim.LevelUpFarm(p.farm);
        case Purchase::Kind::None:
            break;
    }
    return false;
}

// ----- a run --------------------------------------------------------------------------

namespace {

// An empty planned_ means the ranking has to be done; a planned_ of kind None means it was done
// and found nothing. The simulation is held by reference and must outlive the player.
class Player {
public:
    Player(Simulation& sim, const Policy& policy) : sim_(sim), policy_(policy) {}

    // One look at the game: the tutorial, the claims, the offers, then the purchases.
    void Look() {
        // Coins gathered since the plan: something dearer may now come sooner.
        if (++looks_ % kReplanLooks == 0) planned_.reset();
        const bool tutorial = sim_.PlayTutorial() == Simulation::Tutorial::Waiting;
        // During the tutorial the steps want the coins in the wallet; later the player
        // collects for the next purchase, and at least once a minute.
        if (tutorial || ++sinceCollect_ >= kCollectLooks || Collectable()) {
            sim_.Collect();
            sinceCollect_ = 0;
        }
        if (sim_.OfflineOffer() >= 0) sim_.TakeOffline(policy_.kind == PolicyKind::Ads ? 2 : 1);
        // Added rather than joined with ||, so both claims run even when the first one succeeds.
        if (sim_.ClaimMissions() + sim_.ClaimAchievements() > 0) planned_.reset();
        if (policy_.kind == PolicyKind::Ads) TakeVideos();
        // The guard ends a look after 1000 purchases, should they never run out. Each purchase
        // changes income and prices, so the next one is ranked afresh.
        for (int guard = 0; guard < 1000; ++guard) {
            if (!planned_) planned_ = BestPurchase(sim_);
            // A plan that is still too dear is kept, which spares the next looks a full ranking
            // while the coins gather.
            if (planned_->kind == Purchase::Kind::None || sim_.Coins() < planned_->cost) break;
            const bool made = Make(sim_, *planned_);
            planned_.reset();
            // A refused purchase ends the look; ranking again at once could pick the same one.
            if (!made) break;
            sim_.PlayTutorial();
        }
    }
    // Output, boosts, timers or the tutorial changed what is on offer.
    void Replan() { planned_.reset(); }

private:
    void TakeVideos() {
        const GameManager& game = sim_.Game();
        // The shop's double output whenever it is not running, and a turn of the wheel
        // with it (a wheel always on offer would be nothing but videos).
        if (sim_.ShopOpen() && !game.speedx2) {
            sim_.SpeedBoostByVideo();
            if (sim_.WheelOpen()) sim_.SpinWheel(false);
            // Income changed, and with it each wait behind the plan.
            planned_.reset();
        }
        if (sim_.TakeFlyReward()) planned_.reset();
        for (FactoryType ft : kFarms) {
            // The timer is tested first, so no video is spent on a farm that has none running.
            if (sim_.Farm(ft).upgradeIng > 0 && sim_.SkipTimerByVideo(ft)) planned_.reset();
        }
    }

    // Whether collecting now would pay for the plan: 300 coins with 100 and 50 waiting on the
    // farms make 450, too little for a price of 500. Without a plan it says yes, so the next
    // ranking starts from a full wallet.
    bool Collectable() const {
        if (!planned_ || planned_->kind == Purchase::Kind::None) return true;
        BigAmount total = sim_.Coins();
        for (FactoryType ft : kFarms) total += sim_.Farm(ft).unGetMoney;
        return total >= planned_->cost;
    }

    // Both limits count looks, not seconds: Greedy and Ads look once a tick, Idle once every
    // policy.minutes.
    static constexpr int kReplanLooks = 30;
    static constexpr int kCollectLooks = 60;
    Simulation& sim_;
    Policy policy_;
    std::optional<Purchase> planned_;
    int looks_ = 0;
    int sinceCollect_ = 0;
};

}  // namespace

RunResult Run(const RunOptions& options) {
    RunResult result;
    Simulation sim(options.frameSeconds);
    Player player(sim, options.policy);
    const Policy& policy = options.policy;
    double nextSample = 0;
    // Minus infinity makes the first look of an idle player due at the first tick.
    double lastLook = -kNever;
    double dayStart = 0;
    int step = -1;
    int farmsOpen = 1;
    auto sample = [&] {
        result.samples.push_back({sim.Seconds(), sim.Coins(), sim.Output(), sim.Diamonds()});
    };
    while (sim.Seconds() < options.seconds) {
        if (sim.Seconds() >= nextSample) {
            sample();
            nextSample += options.sampleEvery;
        }
        sim.Tick();
        ++result.ticks;
        int open = 0;
        for (FactoryType ft : kFarms) open += sim.Farm(ft).isOpen > 0 ? 1 : 0;
        // A farm that finished building or a new tutorial step changes the offers without any
        // purchase by the player, so the old plan cannot stand.
        if (open != farmsOpen || sim.TutorialStep() != step) player.Replan();
        farmsOpen = open;
        step = sim.TutorialStep();
        // Leaves before this tick's look, but the closing sample below is still taken.
        if (options.untilThirdFarm && open == 3) break;

        switch (policy.kind) {
            case PolicyKind::Greedy:
            case PolicyKind::Ads:
                player.Look();
                break;
            case PolicyKind::Idle:
                if (sim.Seconds() - lastLook >= policy.minutes * 60.0) {
                    lastLook = sim.Seconds();
                    player.Replan();
                    player.Look();
                }
                break;
            case PolicyKind::Away:
                player.Look();
                if (sim.Seconds() - dayStart >= policy.minutes * 60.0) {
                    sample();
                    // What is left of the 24 hours since dayStart: after 60 minutes of play, 86400
                    // - 3600 = 82800 seconds. At 1440 minutes nothing is left and play goes
                    // straight on.
                    const double rest = dayStart + 86400.0 - sim.Seconds();
                    if (rest >= 1.0) sim.Away(static_cast<int64_t>(rest));
                    dayStart = sim.Seconds();
                    sample();
                    player.Replan();
                    // Looks at once on return, so the offline earnings are taken before the next
                    // tick.
                    player.Look();
                }
                break;
        }
    }
    // MilestoneTable reports the last sample as the state at the end of the run.
    sample();
    result.milestones = sim.Milestones();
    return result;
}

}  // namespace zorbel::balance
