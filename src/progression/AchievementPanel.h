#pragma once
// The achievement screen: the four achievements of one farm, opened for the farm the
// farm screen shows. Rows are made on demand from the template and reused across farms.
//
// Fields are set by the screen's builder (scenes/AchievementPanelBuilder).
#include <vector>

#include "economy/FactoryType.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "progression/MainPanelInterfaces.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class AchievementItem;

class AchievementPanel : public BasePanelUI, public IAchievementPanel {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> gridTsf;
    engine::Ref<AchievementItem> itemTemplate;
    std::vector<engine::Ref<AchievementItem>> itemList;
    FactoryType curFactoryType = FactoryType::Chicken;

    // Binds the buttons and hides the template.
    void Init() override;
    void BtnEvent() override;
    using BasePanelUI::Show;
    void Show(FactoryType factoryType) override;
    void UpdateItemList();
};

}  // namespace zorbel
