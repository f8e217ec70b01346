/*
 * Sells hours of farm income in one shop row, for a video or for diamonds. Init fixes the amount,
 * the price and which button is visible, so it has to run before a press, and again for the row to
 * follow a changed income. Both ways of buying end in Pay; the video carries its amount along from
 * the press, while the diamond purchase reads the row when its action runs.
 */
#include "progression/ShopMoneyItem.h"

#include <string>

#include "economy/AmountNotation.h"
#include "economy/GameManager.h"
#include "economy/PlayerAction.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "progression/RewardFeedback.h"
#include "progression/ShopPanel.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"

namespace zorbel {

namespace {
constexpr double kSecondsPerHour = 60.0 * 60.0;
const engine::Color kPriceShort = engine::Color::FromHex(0xD9543F);

void Tint(const engine::Ref<engine::Button>& button, engine::Color color) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->color = color;
}
}  // namespace

void ShopMoneyItem::Init(ShopItemType type, float h, int32_t dc) {
    itemType = type;
    hour = h;
    diamondCount = dc;

    GameManager* game = GameManager::Instance();
    // The speed counts per second and h in hours: at a speed of 10, 2 hours give 10 × 7200 = 72000
    // coins. Without a game the row shows zero.
    getCount = game ? game->GetTotalFactorySpeed() * (static_cast<double>(h) * kSecondsPerHour)
                    : BigAmount::Zero();
    if (getCountText) getCountText->SetText(Notation::Shown(getCount));
    if (timeText) timeText->SetText(Localization::Format("shop_hours", h));
    if (diamondText) diamondText->SetText(std::to_string(dc));

    const bool byVideo = type == ShopItemType::AD;
    if (adGetBtn) adGetBtn->gameObject()->SetActive(byVideo);
    if (diamondGetBtn) diamondGetBtn->gameObject()->SetActive(!byVideo);
    const ShopPanel* panel = shop.Get();
    if (byVideo) {
        // The tint comes from the shop panel; a row without one keeps the color its button already
        // has.
        if (panel) Tint(adGetBtn, panel->adBtnColor);
        if (adGetText) adGetText->color = engine::Color::Black();
    } else {
        if (panel) Tint(diamondGetBtn, panel->colorEnable);
        // Only colors the price; the button can still be pressed, and the purchase itself decides.
        // At a price of 50, a player with 50 diamonds can afford it and one with 49 can't; a
        // missing game or missing player data counts as short.
        const bool affordable = game && game->playerData && game->playerData->diamond >= dc;
        if (diamondText) diamondText->color = affordable ? engine::Color::Black() : kPriceShort;
    }
}

void ShopMoneyItem::Awake() {
    if (adGetBtn) adGetBtn->onClick.AddListener([this] { GetByVideo(); });
    if (diamondGetBtn) diamondGetBtn->onClick.AddListener([this] { GetByDiamond(); });
}

void ShopMoneyItem::GetByVideo() {
    IAdverts* adverts = RewardFeedback::Adverts("shop");
    if (!adverts) return;
    // The amount shown at the press is what the video pays, whenever it is earned.
    engine::Ref<ShopMoneyItem> self(this);
    const BigAmount amount = getCount;
    adverts->ShowRewardVideo([self, amount] {
        // A row that is gone when the video ends pays nothing, yet the next video is still
        // requested.
        if (ShopMoneyItem* row = self.Get()) row->Pay(amount);
        RewardFeedback::LoadRewardVideo();
    });
}

// Coins bought with diamonds: the diamonds and the coins are saved together.
class ShopMoneyItem::BuyCoinsWithDiamonds final : public RegisteredAction<BuyCoinsWithDiamonds> {
public:
    static constexpr std::string_view kName = "BuyCoinsWithDiamonds";
    explicit BuyCoinsWithDiamonds(ShopMoneyItem& row) : row_(row) {}

    // Price and coins are both read from the row, so they belong to the same Init.
    Price Cost() const override { return Price::Diamonds(row_.diamondCount); }
    void Apply() override { row_.Pay(row_.getCount); }
    // The shop says no with a tip and the button's own sound.
    void Refused(Refusal) const override {
        RewardFeedback::Tip(Localization::Text("tip_diamondNotEnough"));
        SoundManager::Play("Button");
    }

private:
    ShopMoneyItem& row_;
};

void ShopMoneyItem::GetByDiamond() {
    // Pay adds nothing without a game, so the purchase isn't even started then and no diamonds are
    // asked for.
    if (!GameManager::Instance()) return;
    BuyCoinsWithDiamonds action(*this);
    RunAction(action);
}

// Takes the amount as a parameter because a video pays the one captured at its press, which can
// differ from getCount if Init has run since.
void ShopMoneyItem::Pay(const BigAmount& amount) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->AddMoney(amount);
    RewardFeedback::Burst(MoneyType::Coin, gameObject()->position());
    RewardFeedback::Tip(Localization::Format("shopGetCoin", Notation::Shown(amount)));
}

}  // namespace zorbel
