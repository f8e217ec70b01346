/*
 * Fills the tip popup and routes its go button to the recommended feature. ShowNextGameTip takes a
 * tip from GameTipManager and hands it to Show, which keeps a copy and sets the texts and picture
 * before the base panel appears. BtnEvent wires the two buttons; the go button reads the kept copy
 * later and passes its type to OpenFeature, which finds the feature's screen through GameManager.
 */
#include "progression/GameTipPanel.h"

#include "economy/GameManager.h"
#include "economy/ScienceType.h"
#include "platform/Log.h"
#include "progression/GameTipManager.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"

namespace zorbel {

namespace {
// A reference that is empty or holds no BasePanelUI leads to a log line instead of a screen, so a
// scene without that screen still runs.
void ShowScreen(const engine::Ref<engine::Component>& ref, const char* what) {
    if (auto* panel = As<BasePanelUI>(ref)) {
        panel->Show();
    } else {
        LogInfo(std::string("GameTipPanel: there is no ") + what + " screen in this scene yet");
    }
}
}  // namespace

void GameTipPanel::Show(const GameTipData& gtd) {
    // The go button's listener runs long after this call returns, so it needs the panel's own copy
    // and not the caller's reference.
    gameTipData = gtd;
    if (titleText) titleText->SetText(Localization::Text("gameTipTitle"));
    if (textGo) textGo->SetText(gtd.btnDesc);
    if (contentText) contentText->SetText(gtd.desc);
    if (icon) {
        GameTipManager* tips = GameTipManager::Instance();
        icon->sprite = tips ? tips->GetTipIcon(gtd.gameTipType) : std::nullopt;
        // The native size comes from the sprite, so it is applied only when the manager had a
        // picture for this type.
        if (icon->sprite) icon->SetNativeSize();
    }
    BasePanelUI::Show();
}

void GameTipPanel::ShowNextGameTip() {
    if (GameTipManager* tips = GameTipManager::Instance()) Show(tips->GetGameData());
}

void GameTipPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            SoundManager::Play("Button");
            Hide();
        });
    }
    if (btnGo) {
        btnGo->onClick.AddListener([this] {
            SoundManager::Play("Button");
            // Empty until a tip has been shown; the button then just closes the panel.
            if (gameTipData) OpenFeature(gameTipData->gameTipType);
            Hide();
        });
    }
}

void GameTipPanel::OpenFeature(GameTipType type) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    switch (type) {
        case GameTipType::ScienceNormal:
        case GameTipType::ScienceDiamond:
            if (auto* science = As<ISciencePanel>(game->sciencePanel)) {
                science->Show(type == GameTipType::ScienceNormal ? ScienceType::Normal
                                                                 : ScienceType::Diamond);
            } else {
                LogInfo("GameTipPanel: there is no research screen in this scene yet");
            }
            break;
        case GameTipType::Achievement:
            if (auto* achievements = As<IAchievementPanel>(game->achievementPanel)) {
                // Achievements are listed per farm: the one on screen is used, and Chicken when
                // there is no farm screen to ask.
                const auto* farm = As<IFactoryPanel>(game->factoryPanel);
                achievements->Show(farm ? farm->CurFactoryType() : FactoryType::Chicken);
            } else {
                LogInfo("GameTipPanel: there is no achievement screen in this scene yet");
            }
            break;
        case GameTipType::Mission:
            ShowScreen(game->missionPanel, "mission");
            break;
        case GameTipType::Shop:
            ShowScreen(game->shopPanel, "shop");
            break;
        case GameTipType::LuckWheel:
            ShowScreen(game->luckWheelPanel, "lucky wheel");
            break;
        case GameTipType::ProductLineUpgrade:
        case GameTipType::None:
            break;
    }
}

}  // namespace zorbel
