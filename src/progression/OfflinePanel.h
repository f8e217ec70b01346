#pragma once
// The offline earnings screen: the farms' output for the time away (less its first ten
// minutes), taken once for free, twice for a watched video or three times for 50
// diamonds. The game controller decides when it opens and with how many seconds.
//
// There is no way to leave without being paid at least once: closing is the free take.
// Each take first tells the controller that the offered absence is paid (it keeps the
// unpaid absence in the saved state until then), so an absence is paid exactly once, even
// when the program is killed while this screen is up.
#include <cstdint>

#include "economy/BigAmount.h"
#include "economy/UpwardInterfaces.h"
#include "platform/engine/Button.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class OfflinePanel : public BasePanelUI, public IOfflinePanel {
public:
    static constexpr int kVideoMultiple = 2;
    static constexpr int kDiamondMultiple = 3;

    // ----- layout data
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> freeText;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> x2Text;
    engine::Ref<engine::Text> x3Text;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnAd;
    engine::Ref<engine::Button> btnDiamond;

    // The coins offered while the screen is up.
    BigAmount reward;
    // The absence it pays for, in seconds.
    int64_t rewardSeconds = 0;

    using BasePanelUI::Show;
    // Shows with the fixed texts and the price.
    void Show() override;
    // Shows the earnings of `rewardTime` seconds at the current output, asks for a video.
    void Show(int64_t rewardTime) override;
    void BtnEvent() override;

private:
    // Pays `multiple` times the offer, with its burst, and hides.
    void Take(int multiple);
    class TakeOfflineEarnings;
};

}  // namespace zorbel
