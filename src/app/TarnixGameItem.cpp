/*
 * Picks a title's record, shows it and sends a press to one of two store routes. UpdateAds chooses
 * the record and Init stores it in data, which OnPress reads, so a press opens the title last
 * shown.
 */
#include "app/TarnixGameItem.h"

#include "app/Main.h"
#include "app/SorvikStoreApp.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/UIManager.h"

namespace zorbel {

void TarnixGameItem::UpdateAds() {
    Main* main = Main::Instance();
    if (!main) {
        // An empty record makes Init clear data and hide the item.
        Init(std::nullopt);
        return;
    }
    Init(adType == EGameType::None ? main->GetRandomAdGameData() : main->GetTarnixGameData(adType));
}

void TarnixGameItem::Init(const std::optional<TarnixGameData>& record) {
    data = record;
    if (!data) {
        gameObject()->SetActive(false);
        return;
    }
    if (name) name->SetText(data->GameName());
    if (introduce) introduce->SetText(data->GameIntroduce());
    UIManager* ui = UIManager::Instance();
    const std::optional<engine::Picture> picture =
        ui ? ui->GetGameIcon(data->iconName) : std::nullopt;
    if (icon) icon->sprite = picture;
    // Init only hides the object and does not show it again; it counts on being called while the
    // item is active, as from OnEnable.
    if (!picture) gameObject()->SetActive(false);
    const bool chinese = IsChineseLanguage();
    if (adText) adText->SetText(std::string(chinese ? kAdTextChinese : kAdText));
    if (moreGameText) moreGameText->SetText(std::string(chinese ? kMoreGameChinese : kMoreGame));
}

void TarnixGameItem::BtnEvent() {
    // Adds without clearing, so a second call would make one press act twice; Start is the place
    // that calls it.
    if (btn) btn->onClick.AddListener([this] { OnPress(); });
}

void TarnixGameItem::OnPress() {
    Main* main = Main::Instance();
    if (!main) return;
    // This route needs the record for its game id; the other hands data on as it is, even when
    // empty.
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
