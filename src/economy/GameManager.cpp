#include "economy/GameManager.h"

#include <algorithm>

#include "economy/AmountNotation.h"
#include "economy/PlayerStatistics.h"
#include "economy/ScienceManager.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/StoreTransaction.h"
#include "platform/engine/World.h"
#include "ui/Localization.h"
#include "ui/ReducedMotion.h"
#include "ui/SoundManager.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"
#include "ui/Util.h"

namespace zorbel {

namespace {
constexpr int kFlyRewardTicks = 300;
constexpr int kOfflineGuideStep = 18;
constexpr float kFirstRewardVideoDelay = 2.0f;
}  // namespace

// ----- start-up and tick ------------------------------------------------------------

void GameManager::Start() {
    // Each step reads what the one before built: line output uses the achievement
    // multipliers and the research bonuses, missions read the farms.
    if (IAchievements* achievements = Achievements()) achievements->InitData();

    ScienceManager* science = GetScienceManager();
    if (science) science->InitScienceData();

    playerData = std::make_unique<PlayerData>(this);
    playerData->Init();

    if (IMissions* missions = Missions()) missions->InitMission();
    if (IGameTips* tips = GameTips()) tips->InitGameTipManager();
    if (IGuide* guide = Guide()) guide->InitGuideManager();

    // The player's display choices, checked before the screens first draw.
    Notation::Load();
    ReducedMotion::Load();
    PlayerStatistics::CheckSaved();
    PlayerStatistics::StartRun();
    if (auto* p = As<IMainPanel>(mainPnael)) p->Show();
    if (auto* p = As<IFactoryPanel>(factoryPanel)) p->Show();

    if (SoundManager* sm = SoundManager::Instance()) sm->PlayMusic("Bgm", true, 1.0f);
    GetOfflineStartTime();
    // After the absence is offered: it is paid at the rate of the farms alone, as before.
    RestoreBoosts();
    Invoke("FirstLoadRewardVideo", kFirstRewardVideoDelay, [this] { FirstLoadRewardVideo(); });
}

void GameManager::Update(float dt) {
    ranSinceStamp_ += dt;
    playSinceTick_ += dt;
    if (outPutTime <= 1.0f) {
        outPutTime += dt;
        return;
    }
    OutPutTick();
}

void GameManager::OutPutTick() {
    // A second of output on every farm, and what the auto-collect moves: one commit.
    StoreTransaction action;
    if (playerData) playerData->PlayerOutPut();
    // Every frame's time counts as play, also the frames the tick's own rule leaves out.
    PlayerStatistics::AddPlayTime(Util::NowSeconds(), GetTotalFactorySpeed(), playSinceTick_);
    playSinceTick_ = 0;
    if (auto* p = As<IFactoryPanel>(factoryPanel)) p->UpdateUnGetMoney();

    --curFlyRewardTriggerTime;
    // Whatever gathered beyond the second is dropped.
    outPutTime = 0.0f;

    if (curFlyRewardTriggerTime <= 0) {
        if (auto* bubble = As<IFlyReward>(flyRewardBtn)) {
            if (!bubble->IsFlightPlaying()) {
                const int drawn = Platform::Random().Range(0, kFlyRewardTypeCount);
                bubble->ShowRewardBtn(static_cast<FlyRewardType>(drawn));
            }
        }
        curFlyRewardTriggerTime = kFlyRewardTicks;
    }

    // The counter survives boosts: the first boost of a run collects at its first tick.
    if (autoCollect) {
        curAutoCollectCDTime -= 1.0f;
        if (curAutoCollectCDTime < 1.0f) {
            AutoCollect();
            curAutoCollectCDTime = static_cast<float>(UConst::Value_AutoCollectCDTime);
        }
    }
}

// ----- wallet -------------------------------------------------------------------------

void GameManager::AddMoney(const BigAmount& amount) {
    if (!playerData) {
        LogError("Coins added before the wallet was loaded; ignored");
        return;
    }
    // The wallet and the coin missions it moves are saved together.
    StoreTransaction action;
    SoundManager::Play("GetMoney");
    playerData->money += amount;
    if (auto* p = As<IMainPanel>(mainPnael)) p->UpdateMoneyText();
    Platform::Store().SetString(UConst::Key_Money, playerData->money.ToString());
    if (IMissions* missions = Missions()) missions->GetCoin(amount);
    PlayerStatistics::AddCoins(amount);
    if (auto* p = As<IFactoryPanel>(factoryPanel)) p->UpdateItemList();
}

bool GameManager::UseMoney(const BigAmount& amount) {
    if (!playerData) {
        LogError("Payment asked before the wallet was loaded; refused");
        return false;
    }
    if (!(playerData->money >= amount)) return false;
    StoreTransaction action;
    playerData->money -= amount;
    Platform::Store().SetString(UConst::Key_Money, playerData->money.ToString());
    if (auto* p = As<IMainPanel>(mainPnael)) p->UpdateMoneyText();
    if (IMissions* missions = Missions()) missions->UseCoin(amount);
    return true;
}

void GameManager::AddDiamond(int32_t count) {
    if (!playerData) {
        LogError("Diamonds added before the wallet was loaded; ignored");
        return;
    }
    SoundManager::Play("GetMoney");
    // The count stops at the top of its integer rather than turning negative.
    const int64_t sum = int64_t{playerData->diamond} + count;
    playerData->diamond = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
    if (auto* p = As<IMainPanel>(mainPnael)) p->UpdateDiamondText();
    Platform::Store().SetInt(UConst::Key_DiamondCount, playerData->diamond);
}

bool GameManager::UseDiamond(int32_t count) {
    if (!playerData) {
        LogError("Diamond payment asked before the wallet was loaded; refused");
        return false;
    }
    if (count < 0 || playerData->diamond < count) return false;
    playerData->diamond -= count;
    Platform::Store().SetInt(UConst::Key_DiamondCount, playerData->diamond);
    if (auto* p = As<IMainPanel>(mainPnael)) p->UpdateDiamondText();
    return true;
}

// ----- farms --------------------------------------------------------------------------

FactoryData* GameManager::GetFactoryData(FactoryType ft) const {
    return playerData ? playerData->Factory(ft) : nullptr;
}

std::string GameManager::GetFactoryName(FactoryType ft) {
    switch (ft) {
        case FactoryType::Chicken:
            return Localization::Text("chickenFarm");
        case FactoryType::Duck:
            return Localization::Text("duckFarm");
        case FactoryType::Goose:
            return Localization::Text("gooseFarm");
        default:
            return "";
    }
}

std::string GameManager::GetFactoryAnimalName(FactoryType ft) {
    switch (ft) {
        case FactoryType::Chicken:
            return Localization::Text("chicken");
        case FactoryType::Duck:
            return Localization::Text("duck");
        case FactoryType::Goose:
            return Localization::Text("goose");
        default:
            return "";
    }
}

BigAmount GameManager::GetFactorySpeed(FactoryType ft) const {
    const FactoryData* farm = GetFactoryData(ft);
    return farm ? farm->factoryOutputSpeed : BigAmount::Zero();
}

BigAmount GameManager::GetTotalFactorySpeed() const {
    BigAmount total;
    for (int t = 0; t < kFactoryTypeCount; ++t) {
        const FactoryData* farm = GetFactoryData(static_cast<FactoryType>(t));
        if (farm && farm->isOpen > 0) total += farm->factoryOutputSpeed;
    }
    return total;
}

// ----- boosts -------------------------------------------------------------------------

void GameManager::ExtendBoost(int64_t& endTime, bool& flag, int64_t seconds, std::string_view key) {
    endTime = std::max(Util::NowSeconds(), endTime) + seconds;
    flag = true;
    PlayerStatistics::AddBoost();
    // Part of the purchase's commit when it has one: paid and kept, or neither.
    Platform::Store().SetString(key, std::to_string(endTime));
    if (auto* p = As<IMainPanel>(mainPnael)) {
        p->UpdateCD();
        p->UpdateCDItem();
    }
}

void GameManager::AddSpeedx2Time(int64_t seconds) {
    ExtendBoost(speedx2EndTime, speedx2, seconds, UConst::Key_Speedx2EndTime);
    UpdateSpeedXAddition();
}

void GameManager::AddSpeedx3Time(int64_t seconds) {
    ExtendBoost(speedx3EndTime, speedx3, seconds, UConst::Key_Speedx3EndTime);
    UpdateSpeedXAddition();
}

void GameManager::AddAutoCollectTime(int64_t seconds) {
    ExtendBoost(autoCollectEndTime, autoCollect, seconds, UConst::Key_AutoCollectEndTime);
}

void GameManager::RestoreBoosts() {
    const int64_t now = Util::NowSeconds();
    struct Saved {
        std::string_view key;
        int64_t GameManager::*endTime;
        bool GameManager::*flag;
    };
    const Saved saved[] = {
        {UConst::Key_Speedx2EndTime, &GameManager::speedx2EndTime, &GameManager::speedx2},
        {UConst::Key_Speedx3EndTime, &GameManager::speedx3EndTime, &GameManager::speedx3},
        {UConst::Key_AutoCollectEndTime, &GameManager::autoCollectEndTime,
         &GameManager::autoCollect},
    };
    bool running = false;
    for (const Saved& boost : saved) {
        int64_t end = 0;
        // One that ended while the game was away is simply over.
        if (!StoredValues::ReadTime(boost.key, end) || end <= now) continue;
        this->*boost.endTime = end;
        this->*boost.flag = true;
        running = true;
    }
    if (!running) return;
    UpdateSpeedXAddition();
    if (auto* p = As<IMainPanel>(mainPnael)) {
        p->UpdateCD();
        p->UpdateCDItem();
    }
}

void GameManager::Speedx2End() {
    speedx2EndTime = 0;
    speedx2 = false;
    Platform::Store().SetString(UConst::Key_Speedx2EndTime, "");
    if (auto* p = As<IMainPanel>(mainPnael)) p->UpdateCDItem();
    UpdateSpeedXAddition();
}

void GameManager::Speedx3End() {
    speedx3EndTime = 0;
    speedx3 = false;
    Platform::Store().SetString(UConst::Key_Speedx3EndTime, "");
    if (auto* p = As<IMainPanel>(mainPnael)) p->UpdateCDItem();
    UpdateSpeedXAddition();
}

void GameManager::AutoCollectEnd() {
    // The end time stays: it is in the past and the next boost replaces it.
    autoCollect = false;
    Platform::Store().SetString(UConst::Key_AutoCollectEndTime, "");
    if (auto* p = As<IMainPanel>(mainPnael)) p->UpdateCDItem();
}

void GameManager::EndFinishedBoosts(int64_t now) {
    if (autoCollect && autoCollectEndTime - now <= 0) AutoCollectEnd();
    if (speedx2 && speedx2EndTime - now <= 0) Speedx2End();
    if (speedx3 && speedx3EndTime - now <= 0) Speedx3End();
}

void GameManager::UpdateSpeedXAddition() {
    if (!playerData) return;
    for (int t = 0; t < kFactoryTypeCount; ++t) {
        if (FactoryData* farm = GetFactoryData(static_cast<FactoryType>(t))) {
            farm->OnScienceAchievementChangeUpdateOptputSpeed();
        }
    }
}

void GameManager::AutoCollect() {
    if (!playerData) return;
    StoreTransaction action;
    playerData->chickenFactory->GetFactoryMoney();
    if (playerData->duckFactory->isOpen > 0) playerData->duckFactory->GetFactoryMoney();
    if (playerData->gooseFactory->isOpen > 0) playerData->gooseFactory->GetFactoryMoney();
    if (auto* p = As<IFactoryPanel>(factoryPanel)) p->UpdateUnGetMoney();
}

// ----- absence ------------------------------------------------------------------------

void GameManager::GetOfflineStartTime() {
    CheckOffline(false);
}

void GameManager::CheckOfflineOnResume() {
    CheckOffline(true);
}

// Two saved values make sure that an absence is paid exactly once: "offlineStartTime", the
// start of the absence not yet offered, and "offlineRewardTime", the seconds offered but not
// yet taken. Offering moves the absence from the first to the second (the stamp moves to
// now); taking clears the second. A kill while the screen is up leaves the offer on the
// books for the next start; a kill after the take finds nothing left of that absence.
void GameManager::CheckOffline(bool resumed) {
    // Offline earnings only once the tutorial has taught the basics.
    if (CurGuideIndex() < kOfflineGuideStep) return;

    int64_t offered = 0;
    bool hasOffer = StoredValues::ReadTime(UConst::Key_OfflineRewardTime, offered);
    if (hasOffer && offered < 0) {
        LogError("the offered offline time '" + std::to_string(offered) + "' is negative; dropped");
        hasOffer = false;
        offered = 0;
    }

    int64_t fresh = 0;
    bool away = false;
    int64_t stamp = 0;
    if (StoredValues::ReadTime(UConst::Key_OfflineStartTime, stamp)) {
        offlineStartTime = stamp;
        // A clock set back gives a negative absence, which pays nothing.
        const int64_t ran = resumed ? static_cast<int64_t>(ranSinceStamp_) : 0;
        const int64_t elapsed = Util::NowSeconds() - offlineStartTime - ran;
        if (elapsed >= UConst::Value_BeginOfflineTime) {
            fresh = elapsed - UConst::Value_BeginOfflineTime;
            away = true;
        }
    }
    // On resume an offer still on screen stays as it is unless there is a new absence.
    if (!away && (resumed || !hasOffer)) return;

    const int64_t total = offered + fresh;
    {
        // The moved stamp and the offer in one commit: a kill leaves the absence either
        // still to be measured or on offer, never both.
        StoreTransaction action;
        if (away) SetOfflineStartTime();
        Platform::Store().SetString(UConst::Key_OfflineRewardTime, std::to_string(total));
    }
    if (auto* p = As<IOfflinePanel>(offlinePanel)) p->Show(total);
}

void GameManager::SetOfflineStartTime() {
    offlineStartTime = Util::NowSeconds();
    ranSinceStamp_ = 0.0;
    Platform::Store().SetString(UConst::Key_OfflineStartTime, std::to_string(offlineStartTime));
}

void GameManager::TakeOfflineReward() {
    Platform::Store().SetString(UConst::Key_OfflineRewardTime, "");
}

BigAmount GameManager::OfflineEarnings(int64_t seconds) const {
    return GetTotalFactorySpeed() * static_cast<double>(seconds);
}

void GameManager::FirstLoadRewardVideo() {
    if (IAdverts* adverts = Adverts()) adverts->LoadRewardVideo();
}

// Minimising and restoring the window, and its focus, are the desktop's pause and resume.
void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        PlayerStatistics::SavePlayTime();
        SetOfflineStartTime();
    } else {
        CheckOfflineOnResume();
    }
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        PlayerStatistics::SavePlayTime();
        SetOfflineStartTime();
    } else {
        CheckOfflineOnResume();
    }
}

void GameManager::OnApplicationQuit() {
    PlayerStatistics::SavePlayTime();
    SetOfflineStartTime();
}

// ----- tutorial -----------------------------------------------------------------------

int GameManager::CurGuideIndex() const {
    if (const IGuide* guide = Guide()) return guide->CurGuideIndex();
    // Until the scene has a tutorial, the saved step decides: a store past the tutorial
    // plays as a finished one.
    return StoredValues::ReadInt(UConst::Key_CurGuideIndex);
}

// ----- managers -----------------------------------------------------------------------

ScienceManager* GameManager::GetScienceManager() const {
    return ScienceManager::Instance();
}

IAchievements* GameManager::Achievements() const {
    return achievements_.Get(world());
}
IMissions* GameManager::Missions() const {
    return missions_.Get(world());
}
IGameTips* GameManager::GameTips() const {
    return gameTips_.Get(world());
}
IGuide* GameManager::Guide() const {
    return guide_.Get(world());
}
IAdverts* GameManager::Adverts() const {
    return adverts_.Get(world());
}

}  // namespace zorbel
