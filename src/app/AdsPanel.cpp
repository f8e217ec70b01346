/*
 * Shows one promotion record at a time out of a private copy of the manager's list. Opening,
 * paging left and paging right all end in UpdateBackground, which checks the index, loads the
 * picture, stores curIndex and relabels the button. FreePlayBtnClick later acts on whichever
 * record curIndex names, so records must be read before the panel is shown or its buttons used.
 */
#include "app/AdsPanel.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "ui/Localization.h"
#include "ui/UConst.h"
#include "ui/UIManager.h"
#include "ui/Util.h"

namespace zorbel {

AdsPanel* AdsPanel::Open() {
    UIManager* ui = UIManager::Instance();
    // Null when the manager is absent or gives no panel; with no records the panel is still
    // returned, but nothing is shown.
    AdsPanel* panel = ui ? ui->GetPanel<AdsPanel>(UConst::AdsPanel_TemplateName) : nullptr;
    if (panel) panel->ShowAds();
    return panel;
}

void AdsPanel::ReadRecords() {
    const UIManager* ui = UIManager::Instance();
    if (!ui) return;
    data.assign(ui->adsDataArray.begin(), ui->adsDataArray.end());
}

void AdsPanel::BtnEvent() {
    ReadRecords();
    BasePanelUI::BtnEvent();
    if (leftButton) leftButton->onClick.AddListener([this] { MovePrevious(); });
    if (rightButton) rightButton->onClick.AddListener([this] { MoveNext(); });
    if (freePlayButton) freePlayButton->onClick.AddListener([this] { FreePlayBtnClick(); });
}

void AdsPanel::ShowAds() {
    if (data.empty()) return;
    Show();
    // The upper bound is exclusive: three records draw 0, 1 or 2.
    UpdateBackground(Platform::Random().Range(0, static_cast<int32_t>(data.size())));
}

void AdsPanel::UpdateBackground(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= data.size()) return;
    const AdsPanelData& record = data[static_cast<size_t>(index)];
    if (BackgroundFitter* fitter = background.Get()) {
        engine::World* w = world();
        const auto picture = w ? w->resources().LoadPicture(record.imagePath) : std::nullopt;
        if (!picture) LogError("promotion picture '" + record.imagePath + "' is missing");
        // A panel shown in the frame it was made in: its fitter has not started yet.
        if (!fitter->m_uiLayerRect) {
            if (UIManager* ui = UIManager::Instance()) fitter->m_uiLayerRect = ui->GetRootRect();
        }
        fitter->SetImageSize(picture);
    }
    // Reached even when the picture is missing, so paging can move past a broken record.
    curIndex = index;
    UpdateFreeButton(index);
}

void AdsPanel::UpdateFreeButton(int32_t index) {
    if (!freeButtonText || index < 0 || static_cast<size_t>(index) >= data.size()) return;
    const bool group = data[static_cast<size_t>(index)].tipType == ETipType::QUN;
    freeButtonText->SetText(Localization::Text(group ? kJoinGroup : kFreePlay));
}

void AdsPanel::MoveNext() {
    const int32_t count = static_cast<int32_t>(data.size());
    // With three records, index 2 wraps to 0. With none, the 0 passed on fails UpdateBackground's
    // range check.
    UpdateBackground(curIndex + 1 < count ? curIndex + 1 : 0);
}

void AdsPanel::MovePrevious() {
    const int32_t count = static_cast<int32_t>(data.size());
    // With three records, index 0 wraps to 2. With none, -1 is passed and ignored.
    UpdateBackground(curIndex - 1 >= 0 ? curIndex - 1 : count - 1);
}

void AdsPanel::FreePlayBtnClick() {
    if (curIndex >= 0 && static_cast<size_t>(curIndex) < data.size()) {
        const AdsPanelData& record = data[static_cast<size_t>(curIndex)];
        switch (record.tipType) {
            case ETipType::OPEN_URL:
            // Both kinds open their link the same way; they differ only in the button's label.
            case ETipType::QUN:
                if (record.url.empty()) {
                    LogError("promotion record without a link; nothing opened");
                } else if (Platform::HasDevice()) {
                    Platform::Device().OpenLink(record.url);
                } else {
                    LogError("link not opened, no device: '" + record.url + "'");
                }
                break;
            case ETipType::APP_STORE:
                Util::OpenOnMarket(record.appID);
                break;
        }
    }
    // Runs on every path, including those where no link could be opened.
    OnClose();
}

}  // namespace zorbel
