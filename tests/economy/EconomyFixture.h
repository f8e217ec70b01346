/*
 * Runs the economy frame by frame without a real screen. Boot builds the scene, connects the fakes
 * to the controller and steps one frame of zero seconds, and from then on frames pass only when a
 * test steps the world. Calls that reach the fakes end up in the shared journal, in a list on the
 * fake, or in both, and tests read them back from there. The world owns the objects, so the
 * fixture's raw pointers last only until the world is reset; a restart replaces the world and
 * keeps the store.
 */
#pragma once
// A headless main scene for economy tests: a fresh world with the game controller and
// stand-ins for the screens and managers above the economy. Every stand-in writes
// its calls to one journal ("main.UpdateMoneyText", "mission.GetCoin 56.00", ...).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/FactoryData.h"
#include "economy/GameManager.h"
#include "economy/PlayerData.h"
#include "economy/ScienceManager.h"
#include "economy/UpwardInterfaces.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "support/HeldAdvert.h"
#include "support/PlatformFixture.h"
#include "ui/Localization.h"

namespace zorbel::testing {

using Journal = std::vector<std::string>;

// The journal belongs to the fixture and is only pointed at here. The pointer is null until Add
// sets it, and calls made before that leave no line.
class JournalComponent : public engine::Component {
public:
    Journal* journal = nullptr;

protected:
    void Note(const std::string& line) const {
        if (journal) journal->push_back(line);
    }
};

class FakeMainPanel : public JournalComponent, public IMainPanel {
public:
    void Show() override { Note("main.Show"); }
    void UpdateMoneyText() override { Note("main.UpdateMoneyText"); }
    void UpdateDiamondText() override { Note("main.UpdateDiamondText"); }
    void UpdateCD() override { Note("main.UpdateCD"); }
    void UpdateCDItem() override { Note("main.UpdateCDItem"); }
    void UpdateAchievementRedPoint() override { Note("main.UpdateAchievementRedPoint"); }
};

class FakeFactoryPanel : public JournalComponent, public IFactoryPanel {
public:
    // The farm the economy is told is on screen; a test changes it to play another tab.
    FactoryType shown = FactoryType::Chicken;
    void Show() override { Note("factory.Show"); }
    void UpdateItemList() override { Note("factory.UpdateItemList"); }
    void UpdateFactoryOPSpeed() override { Note("factory.UpdateFactoryOPSpeed"); }
    void UpdateUnGetMoney() override { Note("factory.UpdateUnGetMoney"); }
    FactoryType CurFactoryType() const override { return shown; }
};

class FakeOfflinePanel : public JournalComponent, public IOfflinePanel {
public:
    // The seconds are kept as numbers too, so tests can compare them without reading the journal's
    // text.
    std::vector<int64_t> shown;
    void Show(int64_t seconds) override {
        shown.push_back(seconds);
        Note("offline.Show " + std::to_string(seconds));
    }
};

class FakeFlyReward : public JournalComponent, public IFlyReward {
public:
    std::vector<FlyRewardType> launches;
    // Set by a test to make the economy see a flight in progress.
    bool flying = false;
    void ShowRewardBtn(FlyRewardType type) override {
        launches.push_back(type);
        Note("fly.ShowRewardBtn " + std::to_string(static_cast<int>(type)));
    }
    bool IsFlightPlaying() const override { return flying; }
};

class FakeAchievements : public JournalComponent, public IAchievements {
public:
    // One value for every farm, since the farm asked about is ignored.
    int addition = 0;
    // Eggs are kept only here and leave no line in the journal.
    std::vector<std::pair<FactoryType, int>> eggs;
    void InitData() override { Note("achievement.InitData"); }
    int GetAchievementAddition(FactoryType) override { return addition; }
    void AddEgg(FactoryType ft, int line) override { eggs.emplace_back(ft, line); }
};

class FakeMissions : public JournalComponent, public IMissions {
public:
    // Kept apart from the journal, which gets only the start-up call and the coin reports.
    std::vector<MissionType> factoryMissions;
    void InitMission() override { Note("mission.InitMission"); }
    void GetCoin(const BigAmount& a) override { Note("mission.GetCoin " + a.ToString()); }
    void UseCoin(const BigAmount& a) override { Note("mission.UseCoin " + a.ToString()); }
    void FactoryMission(MissionType type) override { factoryMissions.push_back(type); }
};

class FakeGameTips : public JournalComponent, public IGameTips {
public:
    void InitGameTipManager() override { Note("tip.InitGameTipManager"); }
};

class FakeGuide : public JournalComponent, public IGuide {
public:
    // What the economy reads as the guide's current step. Nothing in the fake moves it on, and
    // triggering the guide leaves no trace.
    int step = 0;
    void InitGuideManager() override { Note("guide.InitGuideManager"); }
    int CurGuideIndex() const override { return step; }
    void TriggerGuide() override {}
};

class EconomyFixture : public PlatformFixture {
protected:
    // Frame time of the hand-stepped frames: 0 → 0.6 → 1.2 → tick, so every output
    // tick takes exactly three frames.
    static constexpr float kFrame = 0.6f;
    // Ticks multiplies by this, so it has to change together with kFrame.
    static constexpr int kFramesPerTick = 3;

    void SetUp() override {
        // The platform comes up before the world and goes down after it, so it is there for the
        // world's whole life.
        PlatformFixture::SetUp();
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        // The world goes while the journal its fakes point at is still alive.
        world.reset();
        PlatformFixture::TearDown();
    }

    // Builds the scene and runs its first frame (start-up). With `withStandIns` false
    // the controller is alone, as before the higher layers exist.
    GameManager* Boot(bool withStandIns = true) {
        // The texts go in before the controller is created, so whatever it looks up while starting
        // already finds them.
        UseKeyTexts();
        engine::GameObject* holder = world->CreateObject("GameManager");
        game = holder->AddComponent<GameManager>();
        if (withStandIns) {
            main = Add<FakeMainPanel>("MainPanel");
            factoryPanel = Add<FakeFactoryPanel>("FactoryPanel");
            offline = Add<FakeOfflinePanel>("OfflinePanel");
            fly = Add<FakeFlyReward>("FlyRewardBtn");
            achievements = Add<FakeAchievements>("AchievementManager");
            missions = Add<FakeMissions>("MissionManager");
            tips = Add<FakeGameTips>("GameTipManager");
            guide = Add<FakeGuide>("GuideManager");
            advert = Add<HeldAdvert>("SDKManager");
            advert->rewardAtOnce = true;
            guide->step = guideStep;
            achievements->addition = achievementAddition;
            // These links, like the fakes' values above, must be in place before the first frame,
            // because start-up may already call through them.
            game->mainPnael = main;
            game->factoryPanel = factoryPanel;
            game->offlinePanel = offline;
            game->flyRewardBtn = fly;
        }
        // A step of zero seconds runs the start-up and leaves the output timer at 0, which Ticks
        // counts on.
        world->Step(0.0f);
        return game;
    }

    // The app ends and starts again on the same saved state.
    GameManager* Restart(bool withStandIns = true) {
        // Pointers taken from the old world are dead after this. The journal is not cleared, so
        // counts run on across the restart.
        world.reset();
        world = std::make_unique<engine::World>();
        return Boot(withStandIns);
    }

    // Texts that name their key and arguments ("d_Feed:duck,2"), so tests see which key
    // and which arguments the economy used.
    void UseKeyTexts() {
        Localization* loc = world->CreateObject("Localization")->AddComponent<Localization>();
        // Clearing first leaves just the keys listed below in the dictionary.
        loc->curLanguageDic.clear();
        for (const char* key :
             {"chicken", "duck", "goose", "chickenFarm", "duckFarm", "gooseFarm", "factoryChicken",
              "factoryDuck", "factoryGoose", "n_EggTransport", "n_Stockman", "n_Feed", "n_Incubtor",
              "n_QualityCentre", "n_AutoCollectTime", "n_SpeedUpTime", "n_FreeCoin",
              "n_NormalScienceUse"}) {
            loc->curLanguageDic[key] = key;
        }
        // These texts take two arguments and the next group takes one; the placeholders make the
        // arguments visible in the result.
        for (const char* key : {"d_EggTransport", "d_Stockman", "d_Feed", "d_QualityCentre"}) {
            loc->curLanguageDic[key] = std::string(key) + ":{0},{1}";
        }
        for (const char* key : {"factoryLevel", "d_Incubtor", "d_AutoCollectTime", "d_SpeedUpTime",
                                "d_FreeCoin", "d_NormalScienceUse"}) {
            loc->curLanguageDic[key] = std::string(key) + ":{0}";
        }
    }

    // Ticks(2) runs six frames of 0.6 s. It lands on whole ticks only if the timer starts on one,
    // so frames of other lengths stepped before it shift the count.
    void Ticks(int count) {
        for (int i = 0; i < count * kFramesPerTick; ++i) world->Step(kFrame);
    }

    FactoryData& Farm(FactoryType ft) { return *game->GetFactoryData(ft); }
    ScienceManager& Science() { return *game->GetScienceManager(); }

    // Buys or upgrades a line the way the farm screen does: pay, raise, re-sum.
    bool BuyLine(FactoryType ft, int line) {
        FactoryData& farm = Farm(ft);
        UnitData& unit = *farm.unitList[line];
        // Paying comes first, and a refused payment returns before the line or the farm is
        // touched.
        if (!game->UseMoney(unit.openUse)) return false;
        unit.UpdateUnitData(1);
        // The farm's total is summed again after the line has changed, so that it includes the new
        // level.
        farm.UpdateFactoryOutputSpeed();
        return true;
    }
    // The caller picks a line that is already open and below the top level; this helper checks
    // only the payment.
    bool UpgradeLine(FactoryType ft, int line) {
        FactoryData& farm = Farm(ft);
        UnitData& unit = *farm.unitList[line];
        if (!game->UseMoney(unit.updrageUse)) return false;
        unit.UpdateUnitData(unit.level + 1);
        farm.UpdateFactoryOutputSpeed();
        return true;
    }

    // Matches part of a line, whereas JournalCount needs the whole line, including the amount in
    // "mission.GetCoin 56.00".
    bool Logged(const std::vector<std::string>& lines, const std::string& part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }
    int JournalCount(const std::string& line) const {
        int n = 0;
        for (const auto& l : journal) n += l == line;
        return n;
    }

    std::unique_ptr<engine::World> world;
    Journal journal;
    // This and the next value are copied into the fakes during Boot, so a test sets them before
    // it; later changes have to go to the fakes themselves.
    int guideStep = 0;
    int achievementAddition = 0;

    // Not owned, and null until Boot. The fakes stay null when the controller is booted alone.
    GameManager* game = nullptr;
    FakeMainPanel* main = nullptr;
    FakeFactoryPanel* factoryPanel = nullptr;
    FakeOfflinePanel* offline = nullptr;
    FakeFlyReward* fly = nullptr;
    FakeAchievements* achievements = nullptr;
    FakeMissions* missions = nullptr;
    FakeGameTips* tips = nullptr;
    FakeGuide* guide = nullptr;
    HeldAdvert* advert = nullptr;

private:
    template <class T>
    T* Add(const char* name) {
        // Each fake gets an object of its own, owned by the world. T needs a journal member, which
        // is set only once the component exists.
        T* c = world->CreateObject(name)->AddComponent<T>();
        c->journal = &journal;
        return c;
    }
};

// Relative closeness for amounts built from single-precision factors. Compares the
// values, not the representation: (0.97, 3) and (970, 2) are the same amount.
inline ::testing::AssertionResult AmountNear(const BigAmount& actual, double coefficient,
                                             int32_t magnitude, double relative = 1e-6) {
    const BigAmount expected(coefficient, magnitude);
    // The smaller is taken from the larger, so the difference is never negative.
    const BigAmount diff = actual >= expected ? actual - expected : expected - actual;
    // For an expected 1000 the default allows 0.001 either way; an expected zero allows nothing,
    // so only an exact zero passes.
    BigAmount tolerance = expected * relative;
    // A negative expected amount gives a negative tolerance that no difference could meet, so its
    // sign is turned.
    if (tolerance.coefficient < 0) tolerance = tolerance * -1.0;
    if (diff <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.coefficient << ", " << actual.magnitude << "), expected ("
           << expected.coefficient << ", " << expected.magnitude << ")";
}

}  // namespace zorbel::testing
