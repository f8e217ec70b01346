#pragma once
// AdsPanel: the promotion slideshow. It shows the panel manager's records one at a time as
// a picture across the screen, pages left and right with wrap-around, and offers one
// button: "免费玩" opens the shown title's page, "加群" joins the players' chat group. That
// button also ends the panel (it is destroyed); the close button only hides it.
//
//   AdsPanel::Open();   // the registered panel, made when missing, showing a random record
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/AdsPanelData.h"
#include "ui/BackgroundFitter.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class AdsPanel : public BasePanelUI {
public:
    // Language keys of the button's two labels ("免费玩", "加群" in Chinese).
    static constexpr std::string_view kFreePlay = "promo_freePlay";
    static constexpr std::string_view kJoinGroup = "promo_joinGroup";

    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::Button> freePlayButton;
    engine::Ref<engine::Text> freeButtonText;
    // Fits each record's picture across the screen.
    engine::Ref<BackgroundFitter> background;
    std::vector<AdsPanelData> data;
    int32_t curIndex = 0;

    // The panel of the manager ("AdsPanel") with ShowAds() done; null when it cannot be made.
    static AdsPanel* Open();

    // With at least one record: shows the panel at a random one.
    void ShowAds();
    void UpdateBackground(int32_t index);
    void UpdateFreeButton(int32_t index);
    void MoveNext();
    void MovePrevious();
    void FreePlayBtnClick();

    void BtnEvent() override;

protected:
    // The records are read as soon as the panel is made, so one opened in the frame it was
    // made in shows at once.
    void Awake() override { ReadRecords(); }

private:
    void ReadRecords();
};

}  // namespace zorbel
