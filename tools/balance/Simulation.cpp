/*
 * Drives the game's economy classes in a world of its own and keeps a dated list of milestones.
 * The constructor works out the length of an output tick, installs the platform facilities and
 * calls Start; after that Tick moves time, lays the shown farm's eggs and ends timers, in that
 * order. Presses that buy something test their conditions, pay through UseMoney and only then
 * change the farm. Offers from the game wait in SimScreens until a press takes them. Away destroys
 * the world and builds another, so saved progress passes through store_, and component pointers
 * taken before it are stale afterwards.
 */
#include "Simulation.h"

#include <cmath>
#include <functional>

#include "economy/FactoryData.h"
#include "economy/FactoryNormalScience.h"
#include "economy/FactoryOpenItem.h"
#include "economy/FactoryUpgradeItem.h"
#include "economy/GameManager.h"
#include "economy/PlayerData.h"
#include "economy/PlayerStatistics.h"
#include "economy/ScienceData.h"
#include "economy/ScienceManager.h"
#include "economy/UnitData.h"
#include "economy/UpwardInterfaces.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "progression/AchievementData.h"
#include "progression/AchievementManager.h"
#include "progression/FlyRewardPanel.h"
#include "progression/GuideManager.h"
#include "progression/LuckWheelPanel.h"
#include "progression/MissionManager.h"
#include "progression/ShopPanel.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"
#include "ui/Util.h"

namespace zorbel::balance {

const char* FarmName(FactoryType ft) {
    switch (ft) {
        case FactoryType::Chicken:
            return "chicken";
        case FactoryType::Duck:
            return "duck";
        case FactoryType::Goose:
            return "goose";
        default:
            return "?";
    }
}

namespace {
// The loops over the farms follow this order, so milestones noted for several farms in one call
// come chicken, duck, goose.
constexpr FactoryType kFarms[] = {FactoryType::Chicken, FactoryType::Duck, FactoryType::Goose};

// There is no default case, so a compiler can warn when a research type is added without a name;
// the return after the switch serves values outside the list.
const char* ResearchName(NormalScienceType type) {
    switch (type) {
        case NormalScienceType::EggTransport:
            return "egg transport";
        case NormalScienceType::Stockman:
            return "stockman";
        case NormalScienceType::Feed:
            return "feed";
        case NormalScienceType::Incubtor:
            return "incubator";
        case NormalScienceType::QualityCentre:
            return "quality centre";
    }
    return "?";
}

const char* AchievementName(AchievementType type) {
    switch (type) {
        case AchievementType::Egg5000:
            return "5000 eggs";
        case AchievementType::Egg50000:
            return "50000 eggs";
        case AchievementType::Line5_1000:
            return "1000 eggs of line 5";
        case AchievementType::Line10_1000:
            return "1000 eggs of line 10";
    }
    return "?";
}
}  // namespace

// What the screens would be for the controller: the offline offer waits to be taken, the
// flying bubble waits to be pressed, and a video is always watched to its end.
class SimScreens final : public engine::Component,
                         public IOfflinePanel,
                         public IFlyReward,
                         public IAdverts {
public:
    void Show(int64_t seconds) override { offered = seconds; }
    // A bubble shown before the last one was pressed replaces its type; offers do not queue.
    void ShowRewardBtn(FlyRewardType type) override {
        flying = true;
        flyType = type;
    }
    bool IsFlightPlaying() const override { return flying; }
    void LoadRewardVideo() override {}
    // The reward runs before this call returns, so callers may capture by reference and rely on
    // the result in their next statement. A video without a callback still counts.
    void ShowRewardVideo(std::function<void()> onRewarded) override {
        ++videos;
        if (onRewarded) onRewarded();
    }

    // Negative means that no offer waits; zero seconds would still count as one, since TakeOffline
    // refuses only values below zero.
    int64_t offered = -1;
    bool flying = false;
    FlyRewardType flyType = FlyRewardType::Speed3;
    int videos = 0;
};

// The frame time must be above zero, or the counting loop below never ends. The saved numbers and
// the platform facilities are in place before Start, so the first world already finds them.
Simulation::Simulation(float frameSeconds, uint32_t seed,
                       const std::map<std::string, int32_t>& saved)
    : frame_(frameSeconds), random_(seed) {
    for (const auto& [key, value] : saved) store_.SetInt(key, value);
    // The output tick comes in the frame after the one that counts past a second.
    float counted = 0.0f;
    int frames = 0;
    // Adds frames one by one, as a running count does, and a sum of exactly 1 takes one frame
    // more. With frames of 0.25 s the sum passes 1 at the fifth frame, so firstFrame_ is 1.25,
    // tickSeconds_ 1.5 and tickFrames_ 6.
    while (counted <= 1.0f) {
        counted += frame_;
        ++frames;
    }
    firstFrame_ = frame_ * static_cast<float>(frames);
    // The product can round to 1 or less although the sum went past it; the next float above 1
    // keeps the long frame longer than a second.
    if (firstFrame_ <= 1.0f) firstFrame_ = std::nextafter(1.0f, 2.0f);
    tickSeconds_ = static_cast<double>(firstFrame_) + static_cast<double>(frame_);
    tickFrames_ = frames + 1;
    Platform::SetStore(&store_);
    Platform::SetClock(&clock_);
    Platform::SetRandom(&random_);
    Start();
}

Simulation::~Simulation() {
    // The world goes first, while the facilities are still installed. Platform must then let go of
    // store_, clock_ and random_, which are destroyed right after this body.
    world_.reset();
    Platform::SetStore(nullptr);
    Platform::SetClock(nullptr);
    Platform::SetRandom(nullptr);
}

// Runs for the first start and again for each return from Away, replacing every component pointer.
// The new SimScreens holds no offer and no bubble, so one left untaken before Away is gone.
void Simulation::Start() {
    world_ = std::make_unique<engine::World>();
    // No loudspeaker: every sound of a week would look for its file.
    SoundManager::SetInstance(nullptr);
    auto add = [this](const char* name) { return world_->CreateObject(name); };
    game_ = add("GameManager")->AddComponent<GameManager>();
    science_ = add("ScienceManager")->AddComponent<ScienceManager>();
    achievements_ = add("AchievementManager")->AddComponent<AchievementManager>();
    missions_ = add("MissionManager")->AddComponent<MissionManager>();
    guide_ = add("GuideManager")->AddComponent<GuideManager>();
    screens_ = add("Screens")->AddComponent<SimScreens>();
    // The panels are connected before the first step, so an offer made during it has somewhere to
    // wait. That step has zero length and moves neither clock_ nor seconds_.
    game_->offlinePanel = screens_;
    game_->flyRewardBtn = screens_;
    world_->Step(0.0f);
    game_->playerData->UnlockNextFarm();
    eggTime_.fill(0.0);
}

void Simulation::Stop() {
    // Quitting saves the absence's start, as the game does when it is closed.
    if (world_) world_->BroadcastQuit();
    world_.reset();
}

void Simulation::Frame(float dt) {
    // The clock moves before the world, so components stepped here read the time at the end of the
    // frame.
    clock_.Advance(dt);
    seconds_ += dt;
    world_->Step(dt);
}

// One long frame stands for all the counting frames, then a normal one lets the output come. With
// frames of 0.25 s that is 1.25 s and 0.25 s, and the lines lay for the whole 1.5 s.
void Simulation::Tick() {
    Frame(firstFrame_);
    Frame(frame_);
    LayEggs(tickSeconds_);
    EndTimersAndBoosts();
}

void Simulation::Away(int64_t seconds) {
    Stop();
    // The clock jumps while no world exists, so the game meets the absence only as a gap between
    // its quit and its next start.
    clock_.Advance(static_cast<double>(seconds));
    seconds_ += static_cast<double>(seconds);
    Start();
}

void Simulation::LayEggs(double seconds) {
    FactoryData& farm = Farm(shownFarm);
    // A change of farm, or of the farm's index, starts every line's count from zero, so part of an
    // egg is not carried from one farm to another.
    if (shownFarm != eggFarm_ || farm.index != eggFarmIndex_) {
        eggFarm_ = shownFarm;
        eggFarmIndex_ = farm.index;
        eggTime_.fill(0.0);
    }
    if (farm.isOpen <= 0) return;
    for (size_t n = 0; n < farm.unitList.size() && n < eggTime_.size(); ++n) {
        UnitData& unit = *farm.unitList[n];
        if (unit.level <= 0) continue;
        // The row's countdown ends on a frame, and the next one starts there.
        const double frames = std::ceil(static_cast<double>(unit.layEggTime / frame_) - 1e-6);
        // With a lay time of 1.1 s and frames of 0.25 s, 4.4 frames round up to 5, a period of
        // 1.25 s. The 1e-6 keeps a quotient a hair above a whole number from costing another
        // frame, and the minimum of one frame lets the loop below end even for a lay time of zero.
        const double period = std::max(1.0, frames) * static_cast<double>(frame_);
        eggTime_[n] += seconds;
        // One tick may hold several eggs: 1.5 s at a period of 0.5 s lays three. What is left over
        // counts towards the next tick.
        while (eggTime_[n] >= period) {
            eggTime_[n] -= period;
            unit.AddEgg();
        }
    }
}

// The farm has one timer flag for three kinds of work, so the kind is read from its state. The
// test for an unbuilt farm must come before the line count, which would otherwise name its work
// expanding or levelling up.
FarmWork Simulation::Work(FactoryType ft) const {
    const FactoryData& farm = Farm(ft);
    if (farm.upgradeIng <= 0) return FarmWork::None;
    if (farm.isOpen < 0) return FarmWork::Building;
    return farm.unitMaxCount < 10 ? FarmWork::Expanding : FarmWork::LevellingUp;
}

void Simulation::EndTimersAndBoosts() {
    const int64_t now = Util::NowSeconds();
    for (FactoryType ft : kFarms) {
        FactoryData& farm = Farm(ft);
        // An end time equal to now counts as over, and so does the zero that SkipTimerByVideo
        // writes.
        if (farm.upgradeIng <= 0 || farm.cdEndTime - now > 0) continue;
        const std::string name = FarmName(ft);
        switch (Work(ft)) {
            case FarmWork::Building:
                farm.OpenFactoryFinish();
                Note(name + " farm built");
                break;
            case FarmWork::Expanding:
                farm.FactoryGrowFinish();
                if (farm.factoryLevel == 0) Note(name + " farm expanded to 10 lines");
                break;
            case FarmWork::LevellingUp:
                farm.FactoryLevelUpFinish();
                Note(name + " farm raised to level " + std::to_string(farm.factoryLevel));
                break;
            case FarmWork::None:
                break;
        }
    }
    game_->EndFinishedBoosts(now);
}

// ----- presses ------------------------------------------------------------------------

void Simulation::Collect() {
    for (FactoryType ft : kFarms) {
        FactoryData& farm = Farm(ft);
        if (farm.isOpen > 0 && !farm.unGetMoney.IsZero()) farm.GetFactoryMoney();
    }
}

bool Simulation::BuyLine(FactoryType ft, int line) {
    FactoryData& farm = Farm(ft);
    if (farm.isOpen <= 0 || farm.index < 0) return false;
    if (line != farm.maxOpenUnitIndex + 1 || line >= farm.unitMaxCount) return false;
    UnitData& unit = *farm.unitList[static_cast<size_t>(line)];
    if (unit.level > 0 || !game_->UseMoney(unit.openUse)) return false;
    unit.UpdateUnitData(1);
    farm.UpdateFactoryOutputSpeed();
    if (IMissions* missions = game_->Missions()) {
        missions->FactoryMission(MissionType::FactoryUnitCount);
    }
    game_->playerData->UnlockNextFarm();
    // A new line starts its first egg from zero. For another farm nothing is needed here, as
    // LayEggs clears all counts when the shown farm changes.
    if (ft == eggFarm_) eggTime_[static_cast<size_t>(line)] = 0.0;
    shownFarm = ft;
    // After a level-up the same lines come again, 10^30 times dearer: the table keeps the first.
    if (farm.factoryLevel == 0) {
        Note(std::string(FarmName(ft)) + " line " + std::to_string(line + 1) + " bought");
    }
    return true;
}

bool Simulation::UpgradeLine(FactoryType ft, int line) {
    FactoryData& farm = Farm(ft);
    if (farm.isOpen <= 0 || line < 0 || line >= static_cast<int>(farm.unitList.size()))
        return false;
    UnitData& unit = *farm.unitList[static_cast<size_t>(line)];
    if (unit.level <= 0 || unit.level >= UConst::Value_LevelMax) return false;
    if (!game_->UseMoney(unit.updrageUse)) return false;
    unit.UpdateUnitData(unit.level + 1);
    farm.UpdateFactoryOutputSpeed();
    shownFarm = ft;
    return true;
}

bool Simulation::Research(FactoryType ft, NormalScienceType type) {
    FactoryData& farm = Farm(ft);
    if (!ResearchOpen() || farm.isOpen <= 0 || farm.index < 0) return false;
    FactoryNormalScience* farmScience = science_->GetFactoryScience(ft);
    ScienceData* item = farmScience ? farmScience->GetScienceData(type) : nullptr;
    if (!item || item->level >= UConst::Value_NormalScienceMaxLevel) return false;
    if (!game_->UseMoney(item->GetLevelUpUseBig())) return false;
    item->LevelUpNormal();
    farm.OnScienceAchievementChangeUpdateOptputSpeed();
    // Milestones are kept for levels 1, 5, 10, 15 and so on, and only while the farm itself is at
    // level 0, so the list stays short.
    if (farm.factoryLevel == 0 && (item->level == 1 || item->level % 5 == 0)) {
        Note(std::string(FarmName(ft)) + " research " + ResearchName(type) + " level " +
             std::to_string(item->level));
    }
    return true;
}

bool Simulation::StartFarm(FactoryType ft) {
    FactoryData& farm = Farm(ft);
    if (farm.index < 0 || farm.isOpen > 0 || farm.upgradeIng > 0) return false;
    if (!game_->UseMoney(GameManager::FactoryOpenUse(farm.index))) return false;
    // The press only starts the timer; EndTimersAndBoosts opens the farm in the first tick that
    // finds it run out.
    farm.OpenFactory(FactoryOpenItem::kBuildSeconds);
    Note(std::string(FarmName(ft)) + " farm: building started");
    return true;
}

bool Simulation::ExpandFarm(FactoryType ft) {
    FactoryData& farm = Farm(ft);
    if (farm.isOpen <= 0 || farm.unitMaxCount >= 10 || farm.upgradeIng > 0) return false;
    // Exactly five lines must be owned, so the first half is complete before the farm grows to
    // ten.
    if (farm.UnitCount() != 5) return false;
    if (!game_->UseMoney(GameManager::OpenUse(farm.index, 5))) return false;
    farm.FactoryGrow(FactoryUpgradeItem::kGrowSeconds);
    return true;
}

bool Simulation::LevelUpFarm(FactoryType ft) {
    FactoryData& farm = Farm(ft);
    if (farm.isOpen <= 0 || farm.upgradeIng > 0 || farm.UnitCount() < UConst::Value_UnitCount) {
        return false;
    }
    if (!game_->UseMoney(GameManager::FactoryLevelUpUse(farm.index))) return false;
    farm.FactoryLevelUp(FactoryUpgradeItem::kLevelUpSeconds);
    return true;
}

int Simulation::ClaimMissions() {
    if (!MissionsOpen()) return 0;
    int claimed = 0;
    for (int id = 1; id <= MissionManager::kSlotCount; ++id) claimed += ClaimMission(id) ? 1 : 0;
    return claimed;
}

// Does not ask MissionsOpen, because the tutorial claims through here directly; ClaimMissions
// makes that test for ordinary presses.
bool Simulation::ClaimMission(int id) {
    MissionData* mission = missions_->Slot(id);
    if (!mission || !mission->finished) return false;
    mission->MissionFinished();
    if (!firstMission_) {
        firstMission_ = true;
        Note("first mission claimed");
    }
    return true;
}

int Simulation::ClaimAchievements() {
    if (!AchievementsOpen()) return 0;
    int claimed = 0;
    for (FactoryType ft : kFarms) {
        for (const auto& a : achievements_->GetAchievementDataList(ft)) {
            if (!a->isFinished || a->isGet) continue;
            a->GetReward();
            // The farm's output is worked out again after each claim, so a reward that changes it
            // counts at once.
            Farm(ft).OnScienceAchievementChangeUpdateOptputSpeed();
            ++claimed;
            Note(std::string(FarmName(ft)) +
                 " achievement claimed: " + AchievementName(a->achievementType));
        }
    }
    return claimed;
}

int64_t Simulation::OfflineOffer() const {
    return screens_->offered;
}

// The multiple scales the whole reward: 2 pays twice OfflineEarnings and counts as one video.
// Clearing the offer at the end keeps it from being paid a second time.
bool Simulation::TakeOffline(int multiple) {
    if (screens_->offered < 0) return false;
    const int64_t seconds = screens_->offered;
    const BigAmount reward = game_->OfflineEarnings(seconds) * multiple;
    if (multiple > 1) ++screens_->videos;
    game_->TakeOfflineReward();
    game_->AddMoney(reward);
    PlayerStatistics::AddAway(seconds, reward);
    screens_->offered = -1;
    return true;
}

void Simulation::SpeedBoostByVideo() {
    game_->Adverts()->ShowRewardVideo(
        [this] { game_->AddSpeedx2Time(int64_t{ShopPanel::kSpeedAdMinutes} * 60); });
}

bool Simulation::TakeFlyReward() {
    if (!screens_->flying) return false;
    // From here IsFlightPlaying answers no. The type is copied next, and the reward uses the copy,
    // so a later bubble cannot change what this one pays.
    screens_->flying = false;
    const FlyRewardType type = screens_->flyType;
    // The lump is what the offer showed when it opened: now.
    const BigAmount coins = FlyRewardPanel::FreeCoins();
    game_->Adverts()->ShowRewardVideo([type, coins] { FlyRewardPanel::GiveReward(type, coins); });
    return true;
}

void Simulation::SpinWheel(bool free) {
    // Odd segments pay diamonds and even ones coins: segment 3 gives diamonds, segment 4 coins.
    // Dropping the draw for the free spin would shift every later random number of the run.
    auto spin = [this, free] {
        // The wheel draws its turn also when the free spin's is fixed.
        int turn = Platform::Random().Range(0, LuckWheelPanel::kSegmentCount);
        if (free) turn = LuckWheelPanel::kFreeTurn;
        const int segment = LuckWheelPanel::PaidSegment(turn);
        if (segment % 2 == 1) {
            game_->AddDiamond(LuckWheelPanel::GetItemRewardDiamond(segment));
        } else {
            game_->AddMoney(LuckWheelPanel::GetItemRewardCoin(segment));
        }
    };
    if (free) {
        spin();
    } else {
        game_->Adverts()->ShowRewardVideo(spin);
    }
}

bool Simulation::SkipTimerByVideo(FactoryType ft) {
    FactoryData& farm = Farm(ft);
    if (farm.upgradeIng <= 0) return false;
    // The zero goes to the store as well as to the farm, so a restart does not bring the old end
    // time back. The callback has run when ShowRewardVideo returns, so EndTimersAndBoosts below
    // finishes the work in the same press.
    game_->Adverts()->ShowRewardVideo([&farm] {
        farm.cdEndTime = 0;
        Platform::Store().SetString(
            UConst::Key(UConst::Key_FactoryCDEndTime, ToInt(farm.factoryType)), "0");
    });
    EndTimersAndBoosts();
    return true;
}

// ----- the tutorial -------------------------------------------------------------------

int Simulation::TutorialStep() const {
    return guide_->curGuideIndex;
}

// The comparison is strict: the button appears once the step with that index has been passed, not
// while it is current. The four tests below work the same way.
bool Simulation::MissionsOpen() const {
    return guide_->curGuideIndex > GuideManager::kMissionBtnAfter;
}
bool Simulation::ResearchOpen() const {
    return guide_->curGuideIndex > GuideManager::kScienceBtnAfter;
}
bool Simulation::WheelOpen() const {
    return guide_->curGuideIndex > GuideManager::kLuckWheelBtnAfter;
}
bool Simulation::ShopOpen() const {
    return guide_->curGuideIndex > GuideManager::kShopBtnAfter;
}
bool Simulation::AchievementsOpen() const {
    return guide_->curGuideIndex > GuideManager::kAchievementBtnAfter;
}

// Plays step after step until a rule fails or the steps run out. The facts are gathered anew for
// each step, because the press before may have spent coins or raised a row. A tutorial already
// over at the call returns Over without a milestone.
Simulation::Tutorial Simulation::PlayTutorial() {
    while (guide_->curGuideIndex < GuideManager::kStepCount) {
        const int32_t index = guide_->curGuideIndex;
        // The steps read the farm screen, which shows the chicken farm until the last steps.
        GuideManager::Facts facts;
        const FactoryData& chicken = Farm(FactoryType::Chicken);
        facts.coinsToCollect = chicken.unGetMoney > BigAmount::Zero();
        facts.coins = game_->playerData->money.AsDouble();
        for (int n = 0; n < MissionManager::kSlotCount; ++n) {
            const MissionData* mission = missions_->Slot(n + 1);
            facts.missionToCollect = facts.missionToCollect || (mission && mission->finished);
        }
        for (size_t row = 0; row < facts.rowLevels.size(); ++row) {
            const int32_t level = chicken.unitList[row]->level;
            facts.rowLevels[row] = level > 0 ? level : 0;
        }
        if (!GuideManager::RuleHolds(index, facts)) return Tutorial::Waiting;
        // Start does not reset tutorialNoted_, so a step met again after Away is not noted twice.
        if (tutorialNoted_ != index) {
            tutorialNoted_ = index;
            Note("tutorial step " + std::to_string(index + 1) + ": its condition met");
        }
        const GuideData& step = guide_->guideList[static_cast<size_t>(index)];
        // A press on the hand's button passes the step, also when the button says no.
        if (step.guideType == GuideType::Hand) {
            switch (step.handType) {
                case GuideHandType::NewProductLine1:
                    BuyLine(FactoryType::Chicken, 0);
                    break;
                case GuideHandType::CollectCoin:
                    Collect();
                    break;
                case GuideHandType::Line1Upgrade:
                    UpgradeLine(FactoryType::Chicken, 0);
                    break;
                case GuideHandType::GetMissionReward:
                    // The hand points at the first finished mission's button.
                    for (int id = 1; id <= MissionManager::kSlotCount; ++id) {
                        if (ClaimMission(id)) break;
                    }
                    break;
                case GuideHandType::DuckTab:
                    shownFarm = FactoryType::Duck;
                    break;
                case GuideHandType::FreeSpin:
                    SpinWheel(true);
                    break;
                default:
                    // Opening a screen.
                    break;
            }
        }
        // The loop ends only because this call moves curGuideIndex on; it comes after the press,
        // which still belongs to the current step.
        guide_->UpdateCurGuide(step.id);
        if (guide_->curGuideIndex >= GuideManager::kStepCount) Note("tutorial over");
    }
    return Tutorial::Over;
}

// ----- state --------------------------------------------------------------------------

FactoryData& Simulation::Farm(FactoryType ft) const {
    return *game_->GetFactoryData(ft);
}

BigAmount Simulation::Coins() const {
    return game_->playerData->money;
}

BigAmount Simulation::Output() const {
    return game_->GetTotalFactorySpeed();
}

int32_t Simulation::Diamonds() const {
    return game_->playerData->diamond;
}

// The time is that of the last finished frame, so everything noted between two ticks carries the
// same seconds.
void Simulation::Note(std::string what) {
    milestones_.push_back({seconds_, std::move(what)});
}

}  // namespace zorbel::balance
