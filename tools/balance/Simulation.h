#pragma once
// A player's game without a screen: the game's own controller, research, missions,
// achievements and tutorial in a world of their own, stepped at the game's frame time
// (two frames per output tick: the frames between change nothing but time), on a device
// clock that moves with the simulated time. The player's presses are the calls the
// screens' actions make, through the same economy. One simulation at a time: it installs
// the platform's store, clock and random source for its life.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SimPlatform.h"
#include "economy/BigAmount.h"
#include "economy/FactoryType.h"
#include "economy/ScienceType.h"
#include "platform/engine/World.h"

namespace zorbel {
class AchievementManager;
class FactoryData;
class GameManager;
class GuideManager;
class MissionManager;
class ScienceManager;
}  // namespace zorbel

namespace zorbel::balance {

class SimScreens;

struct Milestone {
    double seconds = 0;
    std::string what;
};

// Where the farm's build timers stand, by what the timer builds.
enum class FarmWork { None, Building, Expanding, LevellingUp };

class Simulation {
public:
    // `frameSeconds`: the game's frame time (1/30 s); `seed`: the random draws (bubbles);
    // `saved`: whole numbers in the saved state before the first start (say the tutorial's
    // step, "guideIndex").
    explicit Simulation(float frameSeconds = 1.0f / 30.0f, uint32_t seed = 1,
                        const std::map<std::string, int32_t>& saved = {});
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // ----- time
    // Seconds since the first start, played or away.
    double Seconds() const { return seconds_; }
    // Frame time of one output tick (the frames it takes the game to count past a second).
    double TickSeconds() const { return tickSeconds_; }
    // The game's frames in one output tick.
    int TickFrames() const { return tickFrames_; }
    // One output tick of play, and what the screens do in it: eggs of the farm on screen,
    // build timers and boosts that end.
    void Tick();
    // The game quits, `seconds` pass, and it starts again (the offline offer, if any, is
    // then waiting in OfflineOffer()).
    void Away(int64_t seconds);

    // ----- presses (true when it ran; a refused press changes nothing)
    void Collect();
    bool BuyLine(FactoryType ft, int line);
    bool UpgradeLine(FactoryType ft, int line);
    bool Research(FactoryType ft, NormalScienceType type);
    bool StartFarm(FactoryType ft);
    bool ExpandFarm(FactoryType ft);
    bool LevelUpFarm(FactoryType ft);
    int ClaimMissions();
    int ClaimAchievements();
    // The offline offer taken (×1 free, ×2 for a video); false with none on offer.
    bool TakeOffline(int multiple);
    int64_t OfflineOffer() const;
    // Double output for the shop's video (10 minutes).
    void SpeedBoostByVideo();
    // The flying bubble's offer taken for a video; false when none is flying.
    bool TakeFlyReward();
    // The lucky wheel turned: free (the tutorial's spin, on its fixed segment) or for a
    // video (a drawn segment); its prize paid.
    void SpinWheel(bool free);
    // A running build timer of the farm ended for a video.
    bool SkipTimerByVideo(FactoryType ft);

    // ----- the tutorial: the steps whose rule holds are played as a player who reads
    // every dialog and presses where the hand points.
    enum class Tutorial { Over, Waiting };
    // Over, or Waiting for a step's rule (meanwhile the player may press anything the
    // menu shows).
    Tutorial PlayTutorial();
    int TutorialStep() const;
    // The menu buttons the tutorial has shown.
    bool MissionsOpen() const;
    bool ResearchOpen() const;
    bool ShopOpen() const;
    bool WheelOpen() const;
    bool AchievementsOpen() const;

    // ----- state
    GameManager& Game() const { return *game_; }
    FactoryData& Farm(FactoryType ft) const;
    ScienceManager& Science() const { return *science_; }
    FarmWork Work(FactoryType ft) const;
    BigAmount Coins() const;
    BigAmount Output() const;
    int32_t Diamonds() const;
    // The farm the player looks at (its lines lay the eggs).
    FactoryType shownFarm = FactoryType::Chicken;

    const std::vector<Milestone>& Milestones() const { return milestones_; }
    void Note(std::string what);

private:
    void Start();
    void Stop();
    void Frame(float dt);
    void LayEggs(double seconds);
    // Slot `id`'s finished mission claimed; false when it is not finished.
    bool ClaimMission(int id);
    void EndTimersAndBoosts();

    float frame_;
    float firstFrame_ = 0;
    double tickSeconds_ = 0;
    int tickFrames_ = 0;
    double seconds_ = 0;
    SimStore store_;
    SimClock clock_;
    SeededRandom random_;
    std::unique_ptr<engine::World> world_;
    GameManager* game_ = nullptr;
    ScienceManager* science_ = nullptr;
    AchievementManager* achievements_ = nullptr;
    MissionManager* missions_ = nullptr;
    GuideManager* guide_ = nullptr;
    SimScreens* screens_ = nullptr;
    // Seconds each line of the farm on screen has laid towards its next egg.
    std::array<double, 10> eggTime_{};
    FactoryType eggFarm_ = FactoryType::Chicken;
    int32_t eggFarmIndex_ = 0;
    bool firstMission_ = false;
    int tutorialNoted_ = -1;
    std::vector<Milestone> milestones_;
};

const char* FarmName(FactoryType ft);

}  // namespace zorbel::balance
