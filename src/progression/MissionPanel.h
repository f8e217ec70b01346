#pragma once
// The mission screen: the three open missions, one row per slot. It also tells the
// tutorial which collect button to point at (canGetBtn: the last finished row's).
//
// Fields are set by the screen's builder (scenes/MissionPanelBuilder).
#include "economy/UpwardInterfaces.h"
#include "platform/engine/Button.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class MissionItem;

class MissionPanel : public BasePanelUI {
public:
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> titleText;
    engine::Ref<MissionItem> missionItem1;
    engine::Ref<MissionItem> missionItem2;
    engine::Ref<MissionItem> missionItem3;
    // The collect button of a finished mission, for the tutorial guide; none when no
    // mission is finished.
    engine::Ref<engine::Button> canGetBtn;

    void Init() override;
    using BasePanelUI::Show;
    void Show() override;
    // Each row shows its slot again; canGetBtn is rebuilt on the way.
    void UpdateMissionItem();

private:
    InterfaceFinder<IGuide> guide_;
};

}  // namespace zorbel
