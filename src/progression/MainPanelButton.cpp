/*
 * Shows one offer on the main screen and, when pressed, passes the player on to the screen behind
 * that offer. Show stores the kind in buttonType, and picture, word and the later press all follow
 * from that single value. OnClick looks its target screen up at the moment of the press, so a
 * screen missing from the scene costs only a log line. With or without a target the press ends in
 * Hide, which also clears isShow.
 */
#include "progression/MainPanelButton.h"

#include "economy/GameManager.h"
#include "economy/UpwardInterfaces.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "progression/MainPanel.h"
#include "progression/MainPanelInterfaces.h"
#include "progression/NewsPanel.h"

namespace zorbel {

void MainPanelButton::Awake() {
    if (btn) {
        btn->onClick.AddListener([this] { OnClick(); });
    } else {
        LogError("MainPanelButton '" + gameObject()->name() +
                 "' has no button; it cannot be pressed");
    }
}

void MainPanelButton::Show(MainPanelButtonType type) {
    buttonType = type;
    GameManager* game = GameManager::Instance();
    const auto* main = game ? As<MainPanel>(game->mainPnael) : nullptr;
    if (icon) {
        // Both failures below only log: the icon keeps its earlier picture and the button still
        // appears, word and press working as usual.
        if (!main) {
            LogError("MainPanelButton: no main screen to take the icon from");
        } else if (auto picture = main->GetButtonIcon(type)) {
            icon->sprite = *picture;
        } else {
            LogError("MainPanelButton: no icon for side-button kind " +
                     std::to_string(static_cast<int>(type)));
        }
    }
    if (LocalizedText* word = label.Get()) {
        // The key has to be set first, so that Refresh works with the new word and not the
        // previous one.
        word->key = LabelKey(type);
        word->Refresh();
    }
    gameObject()->SetAsLastSibling();
    gameObject()->SetActive(true);
    isShow = true;
}

const char* MainPanelButton::LabelKey(MainPanelButtonType type) {
    switch (type) {
        case MainPanelButtonType::GameTip:
            return "sideTip";
        case MainPanelButtonType::FreeCoin:
            return "sideCoins";
        case MainPanelButtonType::FreeDiamond:
            return "sideDiamonds";
        case MainPanelButtonType::News:
            return "sideNews";
        // The kinds are listed without a default, so a compiler that warns about incomplete
        // switches points here when a kind is added. Eggs share the key after the switch, which
        // also covers a value outside the enum.
        case MainPanelButtonType::ChickenEgg:
        case MainPanelButtonType::DuckEgg:
        case MainPanelButtonType::GooseEgg:
            break;
    }
    return "sideEggs";
}

void MainPanelButton::Hide() {
    gameObject()->SetActive(false);
    isShow = false;
}

void MainPanelButton::OnClick() {
    GameManager* game = GameManager::Instance();
    switch (buttonType) {
        case MainPanelButtonType::FreeCoin:
        case MainPanelButtonType::FreeDiamond:
            if (auto* offer =
                    game ? As<IFreeCoinDiamondPanel>(game->freeCoinDiamondPanel) : nullptr) {
                offer->Show(buttonType);
            } else {
                LogInfo("MainPanelButton: there is no free-offer screen in this scene yet");
            }
            break;
        case MainPanelButtonType::News:
            if (auto* news = game ? As<NewsPanel>(game->newsPanel) : nullptr) {
                news->Show();
            } else {
                LogInfo("MainPanelButton: there is no news screen in this scene");
            }
            break;
        case MainPanelButtonType::GameTip:
            if (auto* tips = game ? As<IGameTipPanel>(game->gameTipPanel) : nullptr) {
                tips->ShowNextGameTip();
            } else {
                LogInfo("MainPanelButton: there is no game-tip screen in this scene yet");
            }
            break;
        case MainPanelButtonType::ChickenEgg:
        case MainPanelButtonType::DuckEgg:
        case MainPanelButtonType::GooseEgg:
            break;
    }
    // Reached from every case, so a kind that opened nothing still takes its button off the
    // screen.
    Hide();
}

}  // namespace zorbel
