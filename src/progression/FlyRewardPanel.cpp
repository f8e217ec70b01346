/*
 * Presents one reward and pays it from the callback of a rewarded video. Show fills the screen and
 * fixes the coin amount, WatchVideo copies the type and amount into the callback, and Reward wraps
 * them in a TakeFlyReward action. Its Apply pays through GiveReward; its Shown starts the burst
 * and closes the screen. Boost lengths are not carried along: they are read from ScienceManager
 * when shown and again when paid, with default lengths if there is none.
 */
#include "progression/FlyRewardPanel.h"

#include <string>

#include "economy/AmountNotation.h"
#include "economy/GameManager.h"
#include "economy/PlayerAction.h"
#include "economy/ScienceManager.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "progression/RewardFeedback.h"
#include "ui/Localization.h"
#include "ui/UConst.h"
#include "ui/Util.h"

namespace zorbel {

namespace {
// The result is the end of a localization key: Speed3 gives "frt_Speed3". Changing a string here
// means changing that key too. The return after the switch covers a value outside the enum.
const char* RewardName(FlyRewardType type) {
    switch (type) {
        case FlyRewardType::AutoCollect:
            return "AutoCollect";
        case FlyRewardType::FreeCoin:
            return "FreeCoin";
        case FlyRewardType::Speed3:
            return "Speed3";
    }
    return "AutoCollect";
}

void ShowIf(const engine::Ref<engine::Image>& icon, bool shown) {
    if (icon) icon->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void FlyRewardPanel::Show(FlyRewardType frt) {
    curFlyRewardType = frt;
    ShowIf(iconAutoCollect, frt == FlyRewardType::AutoCollect);
    ShowIf(iconSpeedx3, frt == FlyRewardType::Speed3);
    ShowIf(iconFreeCoin, frt == FlyRewardType::FreeCoin);
    // The clock and the coin share the place beside timeText, so exactly one is chosen: the clock
    // for a boost's length, the coin for the lump's amount.
    ShowIf(timeClockIcon, frt != FlyRewardType::FreeCoin);
    ShowIf(timeCoinIcon, frt == FlyRewardType::FreeCoin);
    const std::string title = Localization::Text(std::string("frt_") + RewardName(frt));
    SetText(titleText, title);

    ScienceManager* science = ScienceManager::Instance();
    switch (frt) {
        case FlyRewardType::Speed3: {
            // The description uses minutes, while the line beside the clock formats SpeedUpTime;
            // each has its own default for when there is no research, so the two defaults have to
            // agree.
            const float minutes = science ? science->SpeedUpTimeMin() : 5.0f;
            SetText(descText, Localization::Format("desc_Speed3", minutes));
            SetText(adBtnText, title);
            SetText(timeText, Util::GetStringByTime(science ? science->SpeedUpTime()
                                                            : UConst::Value_DefaultSpeedUpTime));
            break;
        }
        case FlyRewardType::FreeCoin: {
            // Kept in the field because WatchVideo pays this figure; output that changes while the
            // screen is open does not alter the offer.
            freeCoinCount = FreeCoins();
            SetText(descText, Localization::Text("desc_FreeCoin"));
            SetText(adBtnText, Localization::Text("Btn_Collect"));
            SetText(timeText, Notation::Shown(freeCoinCount));
            break;
        }
        case FlyRewardType::AutoCollect: {
            const float minutes = science ? science->AutoCollectTimeMin() : 5.0f;
            SetText(descText, Localization::Format("desc_AutoCollect", minutes));
            SetText(adBtnText, title);
            SetText(timeText,
                    Util::GetStringByTime(science ? science->AutoCollectTime()
                                                  : UConst::Value_DefaultAutoCollectTime));
            break;
        }
    }
    RewardFeedback::LoadRewardVideo();
    BasePanelUI::Show();
}

void FlyRewardPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (adBtn) adBtn->onClick.AddListener([this] { WatchVideo(); });
    // Leaving pays nothing; the bubble is gone either way.
    if (btnClose) btnClose->onClick.AddListener([this] { Hide(); });
}

// Without an advert service the press does nothing and the offer stays open.
void FlyRewardPanel::WatchVideo() {
    IAdverts* adverts = RewardFeedback::Adverts("reward bubble");
    if (!adverts) return;
    // What the screen shows at the press is what the video pays.
    engine::Ref<FlyRewardPanel> self(this);
    // Copied at the press, so the callback does not depend on the fields, which another Show would
    // overwrite. The panel is held by reference and checked; if it is gone when the callback
    // comes, no reward is paid.
    const FlyRewardType type = curFlyRewardType;
    const BigAmount coins = freeCoinCount;
    adverts->ShowRewardVideo([self, type, coins] {
        if (FlyRewardPanel* panel = self.Get()) panel->Reward(type, coins);
    });
}

// The research bonus is a fraction added to 1. An output of 1,000 with a bonus of 0.5 gives 1,000
// * 300 * 1.5 = 450,000; without research the bonus is 0 and the lump is 300,000.
BigAmount FlyRewardPanel::FreeCoins() {
    ScienceManager* science = ScienceManager::Instance();
    GameManager* game = GameManager::Instance();
    const double bonus = science ? science->FreeCoinAddition() : 0.0;
    return game ? game->GetTotalFactorySpeed() * (kFreeCoinSeconds * (bonus + 1))
                : BigAmount::Zero();
}

// Static, so it works from its arguments and not from what a panel currently shows. The coins
// count only for FreeCoin; the boosts ignore them and take their lengths from research at this
// moment.
void FlyRewardPanel::GiveReward(FlyRewardType type, const BigAmount& coins) {
    GameManager* game = GameManager::Instance();
    ScienceManager* science = ScienceManager::Instance();
    if (!game) return;
    switch (type) {
        case FlyRewardType::Speed3:
            game->AddSpeedx3Time(science ? science->SpeedUpTime()
                                         : UConst::Value_DefaultSpeedUpTime);
            break;
        case FlyRewardType::FreeCoin:
            game->AddMoney(coins);
            break;
        case FlyRewardType::AutoCollect:
            game->AddAutoCollectTime(science ? science->AutoCollectTime()
                                             : UConst::Value_DefaultAutoCollectTime);
            break;
    }
}

// The reward a watched video pays, in one commit with what it moves (missions, boosts).
class FlyRewardPanel::TakeFlyReward final : public RegisteredAction<TakeFlyReward> {
public:
    static constexpr std::string_view kName = "TakeFlyReward";
    TakeFlyReward(FlyRewardPanel& panel, FlyRewardType type, const BigAmount& coins)
        : panel_(panel), type_(type), coins_(coins) {}

    // Only the game is required. Missing research is no reason to refuse, since GiveReward has
    // default lengths.
    Refusal CanRun() const override {
        return GameManager::Instance() ? Refusal::None : Refusal::Unavailable;
    }
    void Apply() override { GiveReward(type_, coins_); }
    // Holds the screen's side of the reward, apart from the state change in Apply. Only the coin
    // lump has a burst, and its place is read before Hide, from the coin icon or else from the
    // panel. The video asked for at the end is for the next offer.
    void Shown() override {
        if (type_ == FlyRewardType::FreeCoin) {
            RewardFeedback::Burst(
                MoneyType::Coin, panel_.iconFreeCoin ? panel_.iconFreeCoin->gameObject()->position()
                                                     : panel_.gameObject()->position());
        }
        panel_.Hide();
        RewardFeedback::LoadRewardVideo();
    }

private:
    // A plain reference is enough because the action is a local of Reward, which runs on this same
    // panel.
    FlyRewardPanel& panel_;
    FlyRewardType type_;
    BigAmount coins_;
};

void FlyRewardPanel::Reward(FlyRewardType type, const BigAmount& coins) {
    TakeFlyReward action(*this, type, coins);
    RunAction(action);
}

}  // namespace zorbel
