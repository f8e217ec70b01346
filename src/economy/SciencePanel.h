#pragma once
// The research screen: two tabs, the normal research of the farm shown on the farm
// screen (five items, paid in coins) and the diamond research (four items, paid in
// diamonds). Each item is a ScienceItem row; rows are made on demand from the template
// and reused, and every Show and tab switch binds them to the current items again, so
// the normal tab always lists the farm selected on the farm screen.
//
// Fields are set by the screen's builder (scenes/SciencePanelBuilder).
#include <vector>

#include "economy/ScienceType.h"
#include "economy/UpwardInterfaces.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GridLayoutGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class ScienceData;
class ScienceItem;

class SciencePanel : public BasePanelUI, public ISciencePanel {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> normalTab;
    engine::Ref<engine::Image> normalSelect;
    engine::Ref<engine::Text> normalTabName;
    engine::Ref<engine::Button> diamondTab;
    engine::Ref<engine::Image> diamondSelect;
    engine::Ref<engine::Text> diamondTabName;
    // Tinted like the highlight of the selected tab.
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> normalScienceTip;
    engine::Ref<engine::GameObject> gridTsf;
    // The rows' grid, its cell height on the farm tab, and the list's height: the diamond
    // tab's few rows grow to fill the list instead of leaving its lower part empty.
    engine::Ref<engine::GridLayoutGroup> grid;
    float rowHeight = 0;
    float listHeight = 0;
    float tallestRow = 0;
    engine::Ref<ScienceItem> itemTemplate;
    std::vector<engine::Ref<ScienceItem>> itemList;
    ScienceType curScienceType = ScienceType::Normal;
    // The items shown (owned by the research manager).
    std::vector<ScienceData*> curDataList;
    // Study button tint when the price can / cannot be paid.
    engine::Color colorEnable = engine::Color::White();
    engine::Color colorDisable = engine::Color::FromHex(0x8A8A8A);
    // Emblem of the farm whose normal research is shown.
    engine::Ref<engine::Image> iconChicken;
    engine::Ref<engine::Image> iconDuck;
    engine::Ref<engine::Image> iconGoose;

    // Base set-up, then the row template is hidden.
    void Init() override;
    void BtnEvent() override;
    using BasePanelUI::Show;
    // Opens on a tab.
    void Show(ScienceType tab) override;

    void UpdateItemList();
    void UpdateTabBtn();
    // The rows' height for the shown tab.
    void FitRows();
    // Every shown row's study button, after a purchase changed the wallet.
    void UpdateBtn();

    void OnTab(ScienceType tab);

private:
    ScienceItem* RowAt(size_t index);
    // The farm the farm screen shows; chicken without one.
    static FactoryType ShownFactory();
};

}  // namespace zorbel
