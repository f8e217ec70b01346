#pragma once
// The farm screen's expand / level-up item, shown below the rows: expanding a farm
// from five to ten line slots once lines 0-4 are bought, levelling it up once all ten
// lines are bought; the offer with its price, or the running timer with its skips.
#include "economy/BigAmount.h"
#include "economy/FactoryTimerItem.h"
#include "economy/FactoryUpgradeType.h"

namespace zorbel {

class FactoryUpgradeItem : public FactoryTimerItem {
public:
    static constexpr int64_t kGrowSeconds = 300;
    static constexpr int64_t kLevelUpSeconds = 600;

    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::Text> useText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> upgradeRedPoint;
    FactoryUpgradeType factoryUpgradeType = FactoryUpgradeType::Grow;
    // The price shown.
    BigAmount upgradeUse;

    void Init(FactoryUpgradeType type, FactoryData* farm);
    void UpdateItem();
    void CDText() override;
    void BtnEvent() override;

private:
    // A level-up asks first (it empties the lines); expanding pays at once.
    void OnUpgradeBtnClick();
    void PayAndStart();
    class StartFarmUpgrade;
};

}  // namespace zorbel
