#pragma once
// One row of the farm screen's list: a production line of the shown farm. A bought
// line shows its name, level, output and upgrade price and runs its egg-laying
// countdown; the next line to buy shows its price instead (lockRoot).
//
// Rows are copies of the screen's row template; a copy starts without run-time state
// (no countdown, no bound buttons, no line).
#include <cstdint>

#include "economy/FactoryType.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "platform/engine/Tween.h"

namespace zorbel {

class FactoryData;
class FactoryPanel;
class UnitData;

class UnitItem : public engine::Component {
public:
    // The line and farm shown; not owned. The row looks its line up again by index
    // where the farm may have rebuilt its lines in between.
    UnitData* unitData = nullptr;
    FactoryData* factoryData = nullptr;

    engine::Ref<FactoryPanel> panel;

    engine::Ref<engine::GameObject> lockRoot;
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Text> openUseText;
    engine::Ref<engine::GameObject> openRedPoint;
    engine::Ref<engine::Text> lockTipText;

    engine::Ref<engine::GameObject> openRoot;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> outPutSpeedText;
    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::Image> upgradeBtnImage;
    engine::Ref<engine::Text> upgradeText;
    engine::Ref<engine::GameObject> canUpgradeTip;
    engine::Color colorNormal = engine::Color::White();
    engine::Color colorDis = engine::Color::FromHex(0x8A8A8A);
    // The finished look of a line at the top level: the coin gone, the label across the
    // button in its own ink, the button in its own tint and no longer pressable.
    engine::Ref<engine::GameObject> upgradeCoin;
    engine::Color colorMax = engine::Color::FromHex(0xF6C945);
    engine::Color upgradeTextColor = engine::Color::White();
    engine::Color maxTextColor = engine::Color::FromHex(0x5A3A22);
    // Where the label sits beside the coin (x and width), and across the whole button.
    float upgradeTextX = 0;
    float upgradeTextWidth = 0;
    float maxTextWidth = 0;
    // The levels a press buys, over the price (shown in every mode but ×1); the price and
    // its coin then sit lower by priceDrop.
    engine::Ref<engine::Text> upgradeCountText;
    float priceDrop = 0;

    engine::Ref<engine::Text> eggCount;
    engine::Ref<engine::Image> eggCDImage;
    engine::Ref<engine::Image> eggIcon;
    // The farm whose egg cycle the row runs.
    FactoryType curLayingFactory = FactoryType::None;
    // The farm index (level and type) of that cycle: a level-up gives the farm new lines.
    int32_t curLayingIndex = -1;

    void Init(UnitData* unit, FactoryData* farm);
    void UpdateUnitItem();
    // Restarts the egg cycle: a radial countdown from full to empty over the line's
    // egg time, then one egg, and again.
    void LayEgg();
    // Binds the buy and upgrade buttons, once.
    void BtnEvent();

    void OnOpenBtnClick();
    void OnUpgradeBtnClick();

    // The running egg countdown, if any.
    const engine::TweenHandle& EggTween() const { return running_.eggTween; }

private:
    class BuyLine;
    class UpgradeLine;

    // Run-time state, left behind by copies of the template.
    struct Running {
        engine::TweenHandle eggTween;
        bool bound = false;
        Running() = default;
        Running(const Running&) {}
        Running& operator=(const Running&) { return *this; }
    };

    // The line this row shows, looked up in its farm (null when there is none).
    UnitData* CurrentUnit() const;
    void StopEggCycle();
    void OnEggLaid();
    // The upgrade button's price look, or its finished look at the top level.
    void ShowUpgradeFinished(bool finished);
    // The count over the price, or none (0).
    void ShowLevelCount(int32_t levels);

    Running running_;
    int32_t lineIndex_ = -1;
    bool countShown_ = false;
};

}  // namespace zorbel
