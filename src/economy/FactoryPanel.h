#pragma once
// The farm screen, the game's main working surface: one farm at a time, chosen with
// three tabs, with its uncollected coins and the collect button, its total output and
// the list of its production lines (UnitItem rows); below the rows the build item of
// the farm (FactoryOpenItem) or its expand / level-up item (FactoryUpgradeItem).
//
// Fields are set by the screen's builder (scenes/FactoryPanelBuilder).
#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "economy/BulkBuy.h"
#include "economy/FactoryType.h"
#include "economy/UpwardInterfaces.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GridLayoutGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ScrollRect.h"
#include "platform/engine/Text.h"
#include "ui/BasePanelUI.h"
#include "ui/EventManager.h"

namespace zorbel {

class FactoryData;
class FactoryOpenItem;
class FactoryUpgradeItem;
class GameManager;
class UnitItem;

// Moments of a farm that the screen celebrates.
enum class FarmMoment { LineBought, Expanded, LevelledUp, Built };

class FactoryPanel : public BasePanelUI, public IFactoryPanel {
public:
    using BasePanelUI::Show;
    using Pictures = std::vector<std::optional<engine::Picture>>;

    // Grid cells are as wide as the screen's root less this margin (the main screen's
    // edge columns sit beside the list), and this high.
    static constexpr float kCellWidthMargin = 180;
    static constexpr float kCellHeight = 125;

    FactoryType curFactoryType = FactoryType::Chicken;
    std::vector<engine::Ref<UnitItem>> itemList;
    engine::Ref<UnitItem> itemTemplate;
    engine::Ref<engine::GameObject> gridTsf;
    int32_t openUnitCount = 0;

    engine::Ref<engine::Button> factoryChickenBtn;
    engine::Ref<engine::Button> factoryDuckBtn;
    engine::Ref<engine::Button> factoryGooseBtn;
    engine::Ref<engine::Text> chickenTabText;
    engine::Ref<engine::Text> duckTabText;
    engine::Ref<engine::Text> gooseTabText;
    engine::Ref<engine::Image> chickenIcon;
    engine::Ref<engine::Image> duckIcon;
    engine::Ref<engine::Image> gooseIcon;
    engine::Ref<engine::GameObject> chickenLevelRoot;
    engine::Ref<engine::GameObject> duckLevelRoot;
    engine::Ref<engine::GameObject> gooseLevelRoot;
    engine::Ref<engine::Text> chickenLevelText;
    engine::Ref<engine::Text> duckLevelText;
    engine::Ref<engine::Text> gooseLevelText;

    engine::Ref<engine::Button> getBtn;
    engine::Ref<engine::Text> collectText;
    engine::Ref<engine::Text> getMoneyText;
    engine::Ref<engine::Text> factorySpeedText;
    // The farm's card (it pops when the farm grows) and the layer above everything where
    // bursts fly.
    engine::Ref<engine::GameObject> infoRoot;
    engine::Ref<engine::GameObject> effectsLayer;

    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    engine::Ref<engine::RectTransform> rootTsf;

    engine::Ref<FactoryUpgradeItem> factoryUpgradeItem;
    engine::Ref<FactoryOpenItem> factoryOpenItem;

    // Egg picture of each line, per farm type (ten each).
    Pictures eggIconList;
    Pictures eggDuckIconList;
    Pictures eggGooseIconList;

    // The bulk-buy toggle: one button per mode (×1, ×10, ×100, Max), the chosen one lit.
    BulkBuyMode bulkBuyMode = BulkBuyMode::One;
    engine::Ref<engine::Button> bulkButtons[kBulkBuyModeCount];
    engine::Color bulkCurColor = engine::Color::White();
    engine::Color bulkNoCurColor = engine::Color::FromHex(0xB5A892);

    // The keyboard's mark: a ring over the row that Enter presses, moved with the arrows.
    engine::Ref<engine::GameObject> focusRing;
    engine::Ref<engine::ScrollRect> listScroll;
    int32_t focusIndex = -1;

    // The buy button of the line offered next (the tutorial points at it).
    engine::Ref<engine::Button> curOpenBtn;

    engine::Color tabCurColor = engine::Color::White();
    engine::Color tabNoCurColor = engine::Color::FromHex(0xB5A892);

    void Init() override;
    void BtnEvent() override;
    void Show() override;

    // Redraws everything for curFactoryType.
    void ShowFactory();
    // Rows and build items of the shown farm, the unlocking of the next farm, the tabs.
    void UpdateItemList() override;
    void UpdateFactoryOPSpeed() override;
    void UpdateUnGetMoney() override;
    FactoryType CurFactoryType() const override { return curFactoryType; }

    // The row showing line `index`, or null.
    UnitItem* GetUnitItem(int index) const;
    const Pictures& EggIconList(FactoryType type) const;

    // A pop and a burst for a moment of the shown farm; `row` is the line's row when a line
    // was bought. A level-up also says the new level in a tip.
    void Celebrate(FarmMoment moment, engine::GameObject* row = nullptr);

    // Tabs and collect button, as pressed.
    void OnTab(FactoryType type);
    void OnGetBtnClick();
    // The arrows: the mark moves to the row above or below (the first press marks the first
    // row), scrolled into view. Only while the farm screen is the one on top.
    void MoveFocus(int32_t step);
    // The toggle, as pressed: the mode is saved and every row re-priced.
    void OnBulkMode(BulkBuyMode mode);
    // A language switch redraws the shown farm in the new language.
    void OnLanguageChange(const std::any& sender, const Event& e);
    // A new notation: every amount of the shown farm redrawn in it.
    void OnNotationChange(const std::any& sender, const Event& e);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

private:
    // The card that names the farm just built.
    void AnnounceBuilt();
    void UpdateTabTexts();
    void ShowBulkMode();
    // The buttons the mark can stand on, top to bottom: each row's buy or upgrade button,
    // then the build or grow offer.
    std::vector<engine::Button*> Focusable() const;
    // Arms the marked button for Enter and puts the ring over its row.
    void ShowFocus();
    void ScrollIntoView(engine::GameObject& row);
    bool OnTop() const;
    EventHandler LanguageHandler();
    UnitItem* RowAt(size_t index);
    void SetCellSize();
    void ShowTabs(GameManager& game);
    void ApplyUnlockingRule(GameManager& game);
    void ShowCollectable(bool collectable);
    static GameManager* Game();

    bool warnedNoGame_ = false;
    bool warnedNoFarm_ = false;
};

}  // namespace zorbel
