/*
 * Ties one fixed title's record to a button. Start loads the record through Init, which fills the
 * name and icon and decides whether the object shows, then makes the press open that record's
 * store page.
 */
#include "app/TarnixGameButton.h"

#include "app/Main.h"
#include "platform/engine/GameObject.h"
#include "ui/UIManager.h"

namespace zorbel {

void TarnixGameButton::Start() {
    Init();
    if (gameBtn) {
        // Clearing first keeps one press to one page opening, whatever was attached before.
        gameBtn->onClick.RemoveAllListeners();
        gameBtn->onClick.AddListener([this] { OnButtonPress(); });
    }
}

void TarnixGameButton::Init() {
    Main* main = Main::Instance();
    tarnixGameData = main ? main->GetTarnixGameData(gameType) : std::nullopt;
    if (tarnixGameData) {
        if (nameText) nameText->SetText(tarnixGameData->GameName());
        UIManager* ui = UIManager::Instance();
        if (gameIcon && ui) gameIcon->sprite = ui->GetGameIcon(tarnixGameData->iconName);
    }
    // Set both ways, so a later Init that finds a record shows the button again.
    gameObject()->SetActive(tarnixGameData.has_value());
}

void TarnixGameButton::OnButtonPress() {
    if (!tarnixGameData) return;
    if (Main* main = Main::Instance()) main->OpenGameOnMarket(tarnixGameData, false);
}

}  // namespace zorbel
