#pragma once
// The farm screen's build item for a farm that is unlocked but not built: the offer
// with its price, or the 30-minute build timer with its skips.
#include "economy/BigAmount.h"
#include "economy/FactoryTimerItem.h"

namespace zorbel {

class FactoryOpenItem : public FactoryTimerItem {
public:
    static constexpr int64_t kBuildSeconds = 1800;

    FactoryOpenItem() { reloadVideoAfterSkip = true; }

    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Text> openText;
    engine::Ref<engine::GameObject> openRedPoint;
    engine::Ref<engine::Text> tipText;
    // The price shown.
    BigAmount openUse;

    void Init(FactoryData* farm);
    void UpdateItem();
    void CDText() override;
    void BtnEvent() override;

private:
    class StartBuildingFarm;
    void OnOpenBtnClick();
};

}  // namespace zorbel
