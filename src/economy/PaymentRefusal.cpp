#include "economy/PaymentRefusal.h"

#include <string>

#include "platform/Log.h"
#include "platform/engine/World.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

namespace zorbel::PaymentRefusal {

namespace {
void Refuse(std::string_view key) {
    SoundManager::Play("Error");
    engine::World* world = engine::World::Current();
    // Looked up, not made: a scene without a panel manager has nowhere to show tips.
    UIManager* ui = world ? world->FindObjectOfType<UIManager>() : nullptr;
    const std::string tip = Localization::Text(key);
    if (!ui) {
        LogInfo("refused: " + tip + " (no panel manager to show the tip)");
        return;
    }
    ui->ShowMessageTip(tip, kTipSeconds);
}
}  // namespace

void NotEnoughCoins() {
    Refuse(kCoinsKey);
}

void NotEnoughDiamonds() {
    Refuse(kDiamondsKey);
}

}  // namespace zorbel::PaymentRefusal
