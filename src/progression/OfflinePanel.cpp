/*
 * Prices an absence once and pays it out through a single action, whichever of the three buttons
 * is pressed. Show with the seconds fixes reward and rewardSeconds, and the action reads both when
 * it pays, so the payout follows the amount on screen and not the output at the time of the press.
 * Closing and the video go through Take at no cost; the diamond button builds the same action with
 * a price.
 */
#include "progression/OfflinePanel.h"

#include <string>
#include <utility>

#include "economy/AmountNotation.h"
#include "economy/GameManager.h"
#include "economy/PlayerAction.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "progression/RewardFeedback.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"
#include "economy/PlayerStatistics.h"

namespace zorbel {

namespace {
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void OfflinePanel::Show() {
    BasePanelUI::Show();
    SetText(titleText, Localization::Text("title_offline"));
    SetText(tipText, Localization::Text("offlineTip"));
    SetText(freeText, Localization::Text("free"));
    SetText(x2Text, "X2");
    SetText(x3Text, "X3");
    SetText(diamondText, std::to_string(UConst::Value_DiamondOfflineUse));
}

void OfflinePanel::Show(int64_t rewardTime) {
    Show();
    rewardSeconds = rewardTime;
    GameManager* game = GameManager::Instance();
    // Without a game the offer is zero, and the texts are still filled in.
    reward = game ? game->OfflineEarnings(rewardTime) : BigAmount::Zero();
    SetText(coinText, Notation::Shown(reward));
    RewardFeedback::LoadRewardVideo();
}

// The offer taken, once, free, for a video or for diamonds: cleared and paid in one commit,
// so a kill leaves the offer on the books or paid, never both and never neither.
class OfflinePanel::TakeOfflineEarnings final : public RegisteredAction<TakeOfflineEarnings> {
public:
    static constexpr std::string_view kName = "TakeOfflineEarnings";
    TakeOfflineEarnings(OfflinePanel& screen, GameManager& game, int multiple, Price price)
        : screen_(screen), game_(game), multiple_(multiple), price_(std::move(price)) {}

    // A video that ends after the offer was taken another way pays nothing more.
    Refusal CanRun() const override {
        // A successful take hides the screen, so its visibility doubles as the mark that the offer
        // is still open.
        return screen_.IsShow() ? Refusal::None : Refusal::Unavailable;
    }
    Price Cost() const override { return price_; }
    void Apply() override {
        game_.TakeOfflineReward();
        game_.AddMoney(screen_.reward * multiple_);
        // The statistics get the multiplied coins but the plain seconds: an hour's offer of 100
        // coins taken for diamonds counts as 3600 seconds and 300 coins.
        PlayerStatistics::AddAway(screen_.rewardSeconds, screen_.reward * multiple_);
    }
    void Shown() override {
        RewardFeedback::Burst(MoneyType::Coin, screen_.gameObject()->position());
        screen_.Hide();
    }
    std::string_view PaidSound() const override { return "Button"; }
    void Refused(Refusal why) const override {
        // A take that comes too late is dropped in silence; any other refusal is answered as too
        // few diamonds.
        if (why == Refusal::Unavailable) return;
        SoundManager::Play("Error");
        RewardFeedback::Tip(Localization::Text("tip_diamondNotEnough"));
    }

private:
    OfflinePanel& screen_;
    GameManager& game_;
    int multiple_;
    Price price_;
};

void OfflinePanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            SoundManager::Play("Button");
            Take(1);
        });
    }
    if (btnAd) {
        btnAd->onClick.AddListener([this] {
            SoundManager::Play("Button");
            IAdverts* adverts = RewardFeedback::Adverts("offline earnings");
            // With no advert service the press ends here, the screen stays up and the offer can
            // still be taken in the other two ways.
            if (!adverts) return;
            // The video ends at some later time, so its callback holds a Ref and not the bare
            // pointer: if the panel is gone by then, nothing is paid, but the next video is still
            // requested.
            engine::Ref<OfflinePanel> self(this);
            adverts->ShowRewardVideo([self] {
                if (OfflinePanel* panel = self.Get()) panel->Take(kVideoMultiple);
                RewardFeedback::LoadRewardVideo();
            });
        });
    }
    if (btnDiamond) {
        // Plays no sound at the press, unlike the other two buttons: the action names one for a
        // paid take and plays "Error" when diamonds are short.
        btnDiamond->onClick.AddListener([this] {
            GameManager* game = GameManager::Instance();
            if (!game) return;
            TakeOfflineEarnings action(*this, *game, kDiamondMultiple,
                                       Price::Diamonds(UConst::Value_DiamondOfflineUse));
            RunAction(action);
        });
    }
}

// Costs nothing at either multiple: 1 comes from closing, 2 from a video.
void OfflinePanel::Take(int multiple) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    TakeOfflineEarnings action(*this, *game, multiple, Price::Free());
    RunAction(action);
}

}  // namespace zorbel
