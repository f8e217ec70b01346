/*
 * Shows a promoted title and opens its page on a press. Each enable picks a record through
 * UpdateAds and passes it to Init, which keeps it in data; the texts, the language handler and the
 * press all work from that copy, so a random title stays the same until the next enable.
 */
#include "app/TarnixGameItem.h"

#include "app/Main.h"
#include "app/SorvikStoreApp.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/Localization.h"
#include "ui/UConst.h"
#include "ui/UIManager.h"

namespace zorbel {

void TarnixGameItem::UpdateAds() {
    Main* main = Main::Instance();
    if (!main) {
        Init(std::nullopt);
        return;
    }
    Init(adType == EGameType::None ? main->GetRandomAdGameData() : main->GetTarnixGameData(adType));
}

void TarnixGameItem::Init(const std::optional<TarnixGameData>& record) {
    data = record;
    if (!data) {
        // Nothing here switches the object on again; once something else does, OnEnable picks a
        // title anew.
        gameObject()->SetActive(false);
        return;
    }
    UpdateText();
    UIManager* ui = UIManager::Instance();
    const std::optional<engine::Picture> picture =
        ui ? ui->GetGameIcon(data->iconName) : std::nullopt;
    if (icon) icon->sprite = picture;
    // A missing UIManager also leaves the picture empty and hides the item.
    if (!picture) gameObject()->SetActive(false);
}

void TarnixGameItem::UpdateText() {
    if (data) {
        if (name) name->SetText(data->GameName());
        if (introduce) introduce->SetText(data->GameIntroduce());
    }
    if (adText) adText->SetText(Localization::Text(kAdText));
    if (moreGameText) moreGameText->SetText(Localization::Text(kMoreGame));
}

void TarnixGameItem::OnEnable() {
    EventManager::Instance().Register(UConst::Event_LanguageChanage,
                                      EventHandler::Of<&TarnixGameItem::OnLanguageChange>(this));
    // Comes after the registration because it can switch the object off, and a handler added after
    // that would belong to an item already hidden.
    UpdateAds();
}

void TarnixGameItem::OnDisable() {
    EventManager::Instance().UnRegister(UConst::Event_LanguageChanage,
                                        EventHandler::Of<&TarnixGameItem::OnLanguageChange>(this));
}

void TarnixGameItem::OnLanguageChange(const std::any& /*sender*/, const Event& /*e*/) {
    UpdateText();
}

void TarnixGameItem::BtnEvent() {
    // Adds without clearing, so a second call would make one press open the page twice.
    if (btn) btn->onClick.AddListener([this] { OnPress(); });
}

void TarnixGameItem::OnPress() {
    Main* main = Main::Instance();
    if (!main) return;
    // Both conditions are needed: in Chinese, a marked item takes the channel's route below like
    // the others.
    if (!IsChineseLanguage() && isSorvik) {
        if (!data) {
            LogError("data is null");
            return;
        }
        SorvikStoreApp::OpenOnSorvikApp(SorvikStoreApp::GetSorvikGameId(data->gameType),
                                        main->links.sorvikGamePage);
        return;
    }
    main->OpenGameOnMarket(data, false);
}

}  // namespace zorbel
