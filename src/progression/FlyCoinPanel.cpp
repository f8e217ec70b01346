#include "progression/FlyCoinPanel.h"

#include "platform/engine/GameObject.h"
#include "progression/FlyCoin.h"
#include "ui/UtilObjects.h"

namespace zorbel {

void FlyCoinPanel::ShowFlyMoney(MoneyType mt, engine::Vector3 startPos) {
    if (FlyCoin* burst = Util::CreateItem<FlyCoin>(flyTemplate.Get(), gameObject())) {
        burst->gameObject()->SetName("FlyCoin");
        burst->Show(mt, startPos);
    }
}

}  // namespace zorbel
