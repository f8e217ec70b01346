/*
 * Fills the wheel with prizes, turns it on a press and pays the segment it stops at. In free mode
 * a press leads straight to RotateWheel, otherwise a reward video runs first. The stop is chosen
 * before the tween starts, and the tween's completion hands the same number to OnSpinEnd, which
 * pays through RunAction and then shows the prize card. isSpining holds from the start of the
 * tween until the payment has been tried, and keeps the spin and close buttons from acting.
 * Labels, payment and card take their amounts from the same two index formulas.
 */
#include "progression/LuckWheelPanel.h"

#include <string>

#include "economy/AmountNotation.h"
#include "economy/GameManager.h"
#include "economy/PlayerAction.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/World.h"
#include "progression/LuckWheelItem.h"
#include "ui/Celebration.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"

namespace zorbel {

namespace {
// Coin segment i pays (i / 2 x 1800 + 1800) seconds of output.
constexpr double kCoinSecondsStep = 1800;
constexpr int kSecondsPerMinute = 60;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

int LuckWheelPanel::CurGuideIndex() {
    GameManager* game = GameManager::Instance();
    const IGuide* guide = game ? game->Guide() : nullptr;
    // Without a tutorial in the scene the wheel behaves as for a new player.
    return guide ? guide->CurGuideIndex() : 0;
}

// Prizes are worked out again on every opening, because the coin amounts follow the current output
// rate.
void LuckWheelPanel::Show() {
    BasePanelUI::Show();
    InitWheel();
    if (titleText) titleText->SetText(Localization::Text("title_luck"));
    if (btnText) btnText->SetText(Localization::Text("btn_wheel"));
    if (freeText) freeText->SetText(Localization::Text("btn_wheelFree"));
    UpdateGuideMode();
}

void LuckWheelPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (btnSpin) {
        btnSpin->onClick.AddListener([this] {
            if (isSpining) return;
            if (isFree) {
                RotateWheel();
                return;
            }
            GameManager* game = GameManager::Instance();
            IAdverts* adverts = game ? game->Adverts() : nullptr;
            if (!adverts) {
                LogError("LuckWheelPanel: no advert service; the spin needs a video");
                return;
            }
            // The turn starts only in the reward callback. That callback looks the manager up
            // again instead of keeping the pointer from the press, and asks for the next video
            // once the wheel is turning.
            adverts->ShowRewardVideo([this] {
                RotateWheel();
                GameManager* g = GameManager::Instance();
                if (IAdverts* a = g ? g->Adverts() : nullptr) a->LoadRewardVideo();
            });
        });
    }
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            SoundManager::Play("Button");
            // A press during a spin still sounds but leaves the screen open.
            if (!isSpining) Hide();
        });
    }
}

void LuckWheelPanel::InitWheel() {
    if (wheelTsf) wheelTsf->SetLocalEulerAngles({0, 0, 0});
    if (static_cast<int>(itemList.size()) != kSegmentCount) {
        LogError("LuckWheelPanel: the wheel has " + std::to_string(itemList.size()) +
                 " segments instead of 8");
    }
    for (size_t i = 0; i < itemList.size(); ++i) {
        LuckWheelItem* item = itemList[i].Get();
        if (!item) continue;
        const bool coinSegment = i % 2 == 0;
        if (item->icon) item->icon->sprite = coinSegment ? coin : diamond;
        if (item->text) {
            const int index = static_cast<int>(i);
            item->text->SetText(coinSegment ? Notation::Shown(GetItemRewardCoin(index))
                                            : std::to_string(GetItemRewardDiamond(index)));
        }
    }
    KeepLabelsUpright();
}

void LuckWheelPanel::LateUpdate(float) {
    // Comparing floats exactly works here because labelsSetFor_ was read from the same getter: a
    // resting wheel gives the same value and the labels are left alone.
    if (wheelTsf && wheelTsf->localEulerAngles().z != labelsSetFor_) KeepLabelsUpright();
}

void LuckWheelPanel::KeepLabelsUpright() {
    if (!wheelTsf) return;
    const float turn = wheelTsf->localEulerAngles().z;
    labelsSetFor_ = turn;
    // A label turned against the wheel reads the right way up wherever it is.
    for (const engine::Ref<LuckWheelItem>& item : itemList) {
        if (LuckWheelItem* label = item.Get())
            label->gameObject()->SetLocalEulerAngles({0, 0, -turn});
    }
}

std::string LuckWheelPanel::PrizeText(int i, const BigAmount& coins) {
    if (i % 2 == 1) return Localization::Format("prizeDiamonds", GetItemRewardDiamond(i));
    // i / 2 is an integer division, so segment 4 gives 2 x 1800 + 1800 = 5400 seconds, shown as 90
    // minutes. This must stay in step with GetItemRewardCoin, or the card would name the wrong
    // time.
    const int minutes = static_cast<int>(((i / 2) * kCoinSecondsStep + kCoinSecondsStep) /
                                         kSecondsPerMinute);
    return Localization::Format("prizeCoins", Notation::Shown(coins), minutes);
}

void LuckWheelPanel::ShowPrize(int segment, const BigAmount& coins) {
    Celebration* card = Celebration::Find(world());
    // The prize has been paid by now, so a scene without a card loses only the message.
    if (!card) return;
    card->Show(Localization::Text("celebratePrize"), PrizeText(segment, coins),
               segment % 2 == 1 ? "UI/Art/Common/diamond" : "UI/Art/Common/coin");
}

BigAmount LuckWheelPanel::GetItemRewardCoin(int i) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->playerData) return BigAmount::Zero();
    return game->GetTotalFactorySpeed() * ((i / 2) * kCoinSecondsStep + kCoinSecondsStep);
}

int32_t LuckWheelPanel::GetItemRewardDiamond(int i) {
    // Integer division again: segment 3 gives 3 / 2 + 5 = 6 diamonds.
    return i / 2 + 5;
}

void LuckWheelPanel::UpdateGuideMode() {
    const int step = CurGuideIndex();
    // With no guide the index is 0, which is below the limit, so the spin is free.
    isFree = step < kFreeBeforeGuideStep;
    SetActive(btnText ? btnText->gameObject() : nullptr, !isFree);
    SetActive(adImage.Get(), !isFree);
    SetActive(freeText ? freeText->gameObject() : nullptr, isFree);
}

void LuckWheelPanel::RotateWheel() {
    engine::World* w = world();
    if (!wheelTsf || !w) {
        LogError("LuckWheelPanel: there is no wheel to turn");
        return;
    }
    // The target angle below is counted from zero, so the wheel must start there whatever segment
    // the last spin left under the pointer.
    wheelTsf->SetLocalEulerAngles({0, 0, 0});
    int turn = Platform::Random().Range(0, static_cast<int32_t>(itemList.size()));
    if (isFree) turn = kFreeTurn;
    isSpining = true;
    // The angle is at least 720, hence the rotate mode. A turn of 3 ends at 3 x 45 + 720 = 855
    // degrees, which is 135 past two whole turns; PaidSegment then gives 8 - 3 = 5, a diamond
    // segment paying 7.
    running_.spin =
        w->tweens().LocalRotate(wheelTsf.Get(), {0, 0, turn * kSegmentDegrees + kExtraDegrees},
                                kSpinSeconds, engine::RotateMode::FastBeyond360);
    running_.spin->OnComplete([this, turn] { OnSpinEnd(turn); });
}

// The prize of the segment the wheel stopped at, and whatever it moves (coin missions), in
// one commit.
class LuckWheelPanel::PayWheelPrize final : public RegisteredAction<PayWheelPrize> {
public:
    static constexpr std::string_view kName = "PayWheelPrize";
    PayWheelPrize(const LuckWheelPanel& wheel, GameManager& game, int segment)
        : wheel_(wheel), game_(game), segment_(segment) {}

    // Without player data the action is refused, so OnSpinEnd sees no payment and shows no card.
    Refusal CanRun() const override {
        return game_.playerData ? Refusal::None : Refusal::Unavailable;
    }
    void Apply() override {
        const engine::Vector3 from =
            wheel_.wheelTsf ? wheel_.wheelTsf->position() : engine::Vector3{};
        auto* fly = As<IFlyCoinPanel>(game_.flyCoinPanel);
        if (segment_ % 2 == 1) {
            game_.AddDiamond(GetItemRewardDiamond(segment_));
            if (fly) fly->ShowFlyMoney(MoneyType::Diamond, from);
        } else {
            // The output rate at this moment, which may differ from the label's.
            game_.AddMoney(GetItemRewardCoin(segment_));
            if (fly) fly->ShowFlyMoney(MoneyType::Coin, from);
        }
    }

private:
    const LuckWheelPanel& wheel_;
    GameManager& game_;
    int segment_;
};

void LuckWheelPanel::OnSpinEnd(int turn) {
    const int segment = PaidSegment(turn);
    bool paid = false;
    BigAmount coins;
    if (GameManager* game = GameManager::Instance()) {
        // What the payment adds, at this moment's rate.
        coins = GetItemRewardCoin(segment);
        PayWheelPrize action(*this, *game, segment);
        paid = RunAction(action);
    }
    // Cleared whether or not the payment went through; otherwise a refused one would leave both
    // buttons dead.
    isSpining = false;
    // The tutorial step may have changed since the spin began, so the next spin's mode is decided
    // afresh.
    UpdateGuideMode();
    if (paid) ShowPrize(segment, coins);
}

}  // namespace zorbel
