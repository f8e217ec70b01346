/*
 * Sets up one speed row of the shop and carries out its purchase. Init stores the offer and
 * chooses which of the two buttons shows; Awake wires both, and the handlers read the stored offer
 * when pressed. Both ways of paying end in AddSpeedx2Time, the video through a callback and the
 * diamonds through an action given to RunAction.
 */
#include "progression/ShopSpeedItem.h"

#include <string>

#include "economy/GameManager.h"
#include "economy/PlayerAction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "progression/RewardFeedback.h"
#include "progression/ShopPanel.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"

namespace zorbel {

namespace {
constexpr int64_t kSecondsPerMinute = 60;
const engine::Color kPriceShort = engine::Color::FromHex(0xD9543F);

// Colours the button's own Image; a missing button or one without an Image is left alone.
void Tint(const engine::Ref<engine::Button>& button, engine::Color color) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->color = color;
}
}  // namespace

// Exactly one button is left active, but the labels of both are filled, so the hidden one is never
// stale.
void ShopSpeedItem::Init(ShopItemType type, int32_t m, int32_t dc) {
    itemType = type;
    min = m;
    diamondCount = dc;

    const bool byVideo = type == ShopItemType::AD;
    if (adGetBtn) adGetBtn->gameObject()->SetActive(byVideo);
    if (diamondGetBtn) diamondGetBtn->gameObject()->SetActive(!byVideo);
    if (adGetText) adGetText->SetText(Localization::Text(kFreeText));
    if (diamondGetText) diamondGetText->SetText(std::to_string(dc));
    if (timeText) timeText->SetText(Localization::Format(kMinutesText, m));

    const ShopPanel* panel = shop.Get();
    if (byVideo) {
        if (panel) Tint(adGetBtn, panel->adBtnColor);
    } else {
        if (panel) Tint(diamondGetBtn, panel->colorEnable);
        GameManager* game = GameManager::Instance();
        // A balance equal to the price is enough: 99 diamonds buy a 99-diamond row. With no game
        // or player data the price shows as unaffordable.
        const bool affordable = game && game->playerData && game->playerData->diamond >= dc;
        if (diamondGetText) {
            diamondGetText->color = affordable ? engine::Color::Black() : kPriceShort;
        }
    }
}

void ShopSpeedItem::Awake() {
    if (adGetBtn) adGetBtn->onClick.AddListener([this] { GetByVideo(); });
    if (diamondGetBtn) diamondGetBtn->onClick.AddListener([this] { GetByDiamond(); });
}

void ShopSpeedItem::GetByVideo() {
    IAdverts* adverts = RewardFeedback::Adverts("shop");
    if (!adverts) return;
    // Copied because the callback runs later; it then needs neither the row nor its current offer.
    const int32_t minutes = min;
    adverts->ShowRewardVideo([minutes] {
        if (GameManager* game = GameManager::Instance()) {
            // The 64-bit constant widens the product: 10 minutes become 600 seconds.
            game->AddSpeedx2Time(minutes * kSecondsPerMinute);
            RewardFeedback::Tip(Localization::Format("shopGetSpeed", minutes));
        }
        // Asks for the next video even if the game is gone and nothing was paid out.
        RewardFeedback::LoadRewardVideo();
    });
}

// Double output bought with diamonds: one purchase, one commit, whatever the boost comes to
// save.
class ShopSpeedItem::BuyBoostWithDiamonds final : public RegisteredAction<BuyBoostWithDiamonds> {
public:
    static constexpr std::string_view kName = "BuyBoostWithDiamonds";
    BuyBoostWithDiamonds(const ShopSpeedItem& row, GameManager& game) : row_(row), game_(game) {}

    Price Cost() const override { return Price::Diamonds(row_.diamondCount); }
    void Apply() override {
        // Runs only the effect; the price is stated separately in Cost.
        game_.AddSpeedx2Time(static_cast<int64_t>(row_.min) * kSecondsPerMinute);
    }
    // The shop says no with a tip and the button's own sound.
    void Refused(Refusal) const override {
        RewardFeedback::Tip(Localization::Text("tip_diamondNotEnough"));
        SoundManager::Play("Button");
    }

private:
    // Held by reference, so the action must not outlive the row or the game. GetByDiamond keeps it
    // on its own stack for the one call.
    const ShopSpeedItem& row_;
    GameManager& game_;
};

void ShopSpeedItem::GetByDiamond() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    BuyBoostWithDiamonds action(*this, *game);
    RunAction(action);
}

}  // namespace zorbel
