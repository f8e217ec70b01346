#pragma once
// SorvikUpdatePanel: the update notice inside the boot layer. Forced ("1") hides the cancel
// button, optional ("2") shows it; the message is the answer's tiptxt, or tipStr when that is
// empty (a language key: "新版本内容已更新…" in Chinese). OK opens the store app on the title's
// page (and may be pressed again and again); cancel ends the boot. The notice never hides itself:
// it goes with the boot layer.
#include <functional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

namespace zorbel {

struct CheckUpdateData;

class SorvikUpdatePanel : public engine::Component {
public:
    using Callback = std::function<void()>;

    // ----- layout data
    engine::Ref<engine::GameObject> uiRoot;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Button> cancelBtn;
    std::string tipStr = "update_tip";

    Callback okCallBack;
    Callback cancelCallBack;

    void Show(const CheckUpdateData& cud, Callback okCB, Callback cancelCB);

protected:
    void Start() override;
};

}  // namespace zorbel
