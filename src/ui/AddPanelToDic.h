#pragma once
// AddPanelToDic: registers panels placed in the scene with the panel manager, one
// second after it starts, each under its object's name.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class AddPanelToDic : public engine::Component {
public:
    static constexpr float RegisterDelay = 1.0f;

    std::vector<engine::Ref<BasePanelUI>> panelList;

    // Registers every panel of panelList, in list order.
    void Add2Dic();

protected:
    void Start() override;
};

}  // namespace zorbel
