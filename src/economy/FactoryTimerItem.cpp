#include "economy/FactoryTimerItem.h"

#include <string>

#include "economy/FactoryData.h"
#include "economy/GameManager.h"
#include "economy/PaymentRefusal.h"
#include "economy/PlayerAction.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"
#include "ui/Util.h"

namespace zorbel {

namespace {
// Booking and cancelling must use the same name, or CancelCountdown would miss the pending step.
constexpr const char* kCountdown = "CDText";

// The skip is stored with the end time, so a skip paid just before the app ends is not
// lost: an end of 0 completes the timer at the first countdown after the restart.
void EndTimerNow(FactoryData& farm) {
    farm.cdEndTime = 0;
    Platform::Store().SetString(UConst::Key(UConst::Key_FactoryCDEndTime, ToInt(farm.factoryType)),
                                "0");
}
}  // namespace

// A farm's timer ended at once for diamonds: the diamonds and the ended timer are saved
// together.
class FactoryTimerItem::SkipTimerByDiamonds final : public RegisteredAction<SkipTimerByDiamonds> {
public:
    static constexpr std::string_view kName = "SkipTimerByDiamonds";
    SkipTimerByDiamonds(const FactoryTimerItem& item, FactoryData& farm)
        : item_(item), farm_(farm) {}

    Price Cost() const override { return Price::Diamonds(item_.diamondSkipUse); }
    void Apply() override { EndTimerNow(farm_); }

private:
    const FactoryTimerItem& item_;
    FactoryData& farm_;
};

GameManager* FactoryTimerItem::Game() {
    return GameManager::Instance();
}

void FactoryTimerItem::BtnEvent() {
    if (adBtn) adBtn->onClick.AddListener([this] { SkipByVideo(); });
    if (diamondBtn) diamondBtn->onClick.AddListener([this] { SkipByDiamond(); });
}

void FactoryTimerItem::ShowItem() {
    if (gameObject()) gameObject()->SetActive(true);
}

void FactoryTimerItem::HideItem() {
    CancelCountdown();
    if (gameObject()) gameObject()->SetActive(false);
}

bool FactoryTimerItem::IsShown() const {
    return gameObject() && gameObject()->activeSelf();
}

bool FactoryTimerItem::ShowTimerState(const char* nameKey) {
    const bool running = factoryData && factoryData->upgradeIng > 0;
    if (ingRoot) ingRoot->SetActive(running);
    if (startRoot) startRoot->SetActive(!running);
    if (!running) {
        CancelCountdown();
        return false;
    }
    if (nameIngText) nameIngText->SetText(Localization::Text(nameKey));
    if (adText) adText->SetText(Localization::Text("Btn_Skip"));
    if (diamondText) diamondText->SetText(std::to_string(diamondSkipUse));
    // A redraw can come while a step is pending. Without the cancel, two chains of steps would run
    // side by side, each booking its own successor.
    CancelCountdown();
    CDText();
    // Stays true even if CDText has just found the time used up, so the caller does not draw an
    // offer over what that step did.
    return true;
}

int64_t FactoryTimerItem::Remaining() const {
    // An end of 1000 at time 940 leaves 60. After a skip the end is 0 and the result is far below
    // zero, so callers have to test for <= 0, not for 0.
    return factoryData ? factoryData->cdEndTime - Util::NowSeconds() : 0;
}

void FactoryTimerItem::ScheduleNextStep() {
    Invoke(kCountdown, 1.0f, [this] { CDText(); });
}

void FactoryTimerItem::CancelCountdown() {
    CancelInvoke(kCountdown);
}

// Shows affordability without enforcing it: the button is not disabled here, so the payment itself
// still has to be checked on a press.
void FactoryTimerItem::TintByAffordability(engine::Button* button, engine::GameObject* redPoint,
                                           bool affordable) {
    GameManager* game = Game();
    if (button && game) {
        if (auto* image = button->GetComponent<engine::Image>()) {
            image->color = affordable ? game->colorGreen : game->colorGray;
        }
    }
    if (redPoint) redPoint->SetActive(affordable);
}

void FactoryTimerItem::SkipByVideo() {
    SoundManager::Play("Button");
    GameManager* game = Game();
    IAdverts* adverts = game ? game->Adverts() : nullptr;
    if (!adverts || !factoryData) {
        LogError("No advert service: the build timer cannot be skipped by video");
        return;
    }
    // The reward may come much later, when this item shows another farm: it goes to the
    // farm whose timer was on screen at the press, found again when it arrives.
    const FactoryType farmType = factoryData->factoryType;
    const bool reloadVideo = reloadVideoAfterSkip;
    adverts->ShowRewardVideo([farmType, reloadVideo] {
        GameManager* rewardGame = GameManager::Instance();
        FactoryData* farm = rewardGame ? rewardGame->GetFactoryData(farmType) : nullptr;
        if (!farm) {
            LogError("Video reward for a build timer arrived without its farm; ignored");
            return;
        }
        EndTimerNow(*farm);
        if (reloadVideo) {
            if (IAdverts* again = rewardGame->Adverts()) again->LoadRewardVideo();
        }
    });
}

void FactoryTimerItem::SkipByDiamond() {
    GameManager* game = Game();
    if (!game || !factoryData) {
        LogError("Diamond skip pressed without a game or a farm; ignored");
        return;
    }
    SkipTimerByDiamonds action(*this, *factoryData);
    RunAction(action);
}

}  // namespace zorbel
