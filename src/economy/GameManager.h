#pragma once
// The hub of the main scene: owns the player's data, starts the managers and first
// screens in a fixed order, runs one output tick per second of frame time, the three
// boosts, the flying-reward countdown and the offline-earnings offer. It also holds
// the price and output formulas of lines, farms and research, the wallet operations
// and the farm accessors.
//
// Calls up to the screens and managers of higher layers go through UpwardInterfaces.h.
#include <cstdint>
#include <memory>
#include <string>

#include "economy/BigAmount.h"
#include "economy/FactoryData.h"
#include "economy/FactoryType.h"
#include "economy/PlayerData.h"
#include "economy/UpwardInterfaces.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "ui/Singleton.h"

namespace zorbel {

class ScienceManager;

class GameManager : public Singleton<GameManager> {
public:
    GameManager() = default;
    GameManager(const GameManager&) = delete;

    // ----- formulas (pure; f farm index, n line index, L level)
    // Coins per second of line 0 of a level-0 chicken farm at level L; 5.5 outside 1..25.
    static float GetUnitOutPutBaseData(int32_t level);
    // c × 10^e as an amount: (c × 10^(e mod 3) in single precision, e div 3).
    static BigAmount PowerOfTen(float c, int32_t e);
    static BigAmount OutPut(int32_t f, int32_t n, int32_t level);
    static BigAmount OpenUse(int32_t f, int32_t n);
    static BigAmount UpgradeUse(int32_t f, int32_t n, int32_t level);
    static BigAmount FactoryOpenUse(int32_t f);
    static BigAmount FactoryLevelUpUse(int32_t f);

    // ----- wallet (callers pay first and act only on success)
    void AddMoney(const BigAmount& amount);
    bool UseMoney(const BigAmount& amount);
    void AddDiamond(int32_t count);
    bool UseDiamond(int32_t count);

    // ----- farms
    FactoryData* GetFactoryData(FactoryType ft) const;
    static std::string GetFactoryName(FactoryType ft);
    static std::string GetFactoryAnimalName(FactoryType ft);
    BigAmount GetFactorySpeed(FactoryType ft) const;
    // Sum over the built farms, chicken, duck, goose.
    BigAmount GetTotalFactorySpeed() const;

    // ----- boosts: end ← max(now, end) + seconds
    void AddSpeedx2Time(int64_t seconds);
    void AddSpeedx3Time(int64_t seconds);
    void AddAutoCollectTime(int64_t seconds);
    void Speedx2End();
    void Speedx3End();
    void AutoCollectEnd();
    // Ends every boost whose time is over at `now`: auto-collect, x2, x3 (the main screen's
    // countdown asks each second).
    void EndFinishedBoosts(int64_t now);
    void UpdateSpeedXAddition();
    void AutoCollect();

    // ----- absence
    // The offline check at start-up: an absence of 10 minutes or more (and any absence
    // offered before but never taken) opens the offline screen.
    void GetOfflineStartTime();
    // The same check when the game comes back to the foreground. Only time in which the
    // game did not run counts as absence: ticks already paid the rest.
    void CheckOfflineOnResume();
    void SetOfflineStartTime();
    // The offline screen paid the absence it offered: it is off the books.
    void TakeOfflineReward();
    // What `seconds` of absence earn: each second at the farms' output of now.
    BigAmount OfflineEarnings(int64_t seconds) const;
    void FirstLoadRewardVideo();

    // ----- tutorial
    // The tutorial step reached; the saved step while the scene has no tutorial.
    int CurGuideIndex() const;

    // ----- managers of the scene (null while absent; research is made when missing)
    ScienceManager* GetScienceManager() const;
    IAchievements* Achievements() const;
    IMissions* Missions() const;
    IGameTips* GameTips() const;
    IGuide* Guide() const;
    IAdverts* Adverts() const;

    std::unique_ptr<PlayerData> playerData;
    float outPutTime = 0.0f;
    int32_t curFlyRewardTriggerTime = 180;
    float curAutoCollectCDTime = 0.0f;
    int64_t offlineStartTime = 0;
    int64_t autoCollectEndTime = 0;
    int64_t speedx2EndTime = 0;
    int64_t speedx3EndTime = 0;
    bool autoCollect = false;
    bool speedx2 = false;
    bool speedx3 = false;
    engine::Color colorGreen = engine::Color::FromHex(0x36812A);
    engine::Color colorGray = engine::Color::FromHex(0x4C4C4C);

    // Screens of the main scene, set by the scene builder.
    engine::Ref<engine::Component> mainPnael;
    engine::Ref<engine::Component> factoryPanel;
    engine::Ref<engine::Component> settingPanel;
    engine::Ref<engine::Component> shopPanel;
    engine::Ref<engine::Component> missionPanel;
    engine::Ref<engine::Component> sciencePanel;
    engine::Ref<engine::Component> achievementPanel;
    engine::Ref<engine::Component> offlinePanel;
    engine::Ref<engine::Component> flyCoinPanel;
    engine::Ref<engine::Component> luckWheelPanel;
    engine::Ref<engine::Component> flyRewardPanel;
    engine::Ref<engine::Component> flyRewardBtn;
    engine::Ref<engine::Component> tipPanel;
    engine::Ref<engine::Component> gameTipPanel;
    engine::Ref<engine::Component> freeCoinDiamondPanel;
    engine::Ref<engine::Component> newsPanel;

protected:
    // Start-up, before the first frame: every scene component has woken by then.
    void Start() override;
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void OutPutTick();
    // Offers what the absence ledger holds plus a new absence of at least ten minutes;
    // `resumed` counts only the time the game did not run since the stamp.
    void CheckOffline(bool resumed);
    void ExtendBoost(int64_t& endTime, bool& flag, int64_t seconds, std::string_view key);
    // The boosts still running from the saved state: each runs on to its saved end.
    void RestoreBoosts();

    // Frame time run since the absence stamp was last written.
    double ranSinceStamp_ = 0.0;
    // Frame time since the last output tick, for the time played.
    double playSinceTick_ = 0;
    mutable InterfaceFinder<IAchievements> achievements_;
    mutable InterfaceFinder<IMissions> missions_;
    mutable InterfaceFinder<IGameTips> gameTips_;
    mutable InterfaceFinder<IGuide> guide_;
    mutable InterfaceFinder<IAdverts> adverts_;
};

}  // namespace zorbel
