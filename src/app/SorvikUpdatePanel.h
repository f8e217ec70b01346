#pragma once
// SorvikUpdatePanel: the update notice inside the boot layer. Forced ("1") hides the cancel
// button, optional ("2") shows it; the message is the answer's tiptxt, or tipStr when that is
// empty (a language key: "新版本内容已更新…" in Chinese). OK opens the store app on the title's
// page (and may be pressed again and again); cancel ends the boot. The notice never hides itself:
// it goes with the boot layer. The message scrolls in its box, and a message longer than any
// notice needs is cut, so that neither the screen nor the memory it takes grows with what the
// service sends.
#include <functional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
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
    // The scrolled content the message stands in; sized to the message when shown.
    engine::Ref<engine::RectTransform> tipContent;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Button> cancelBtn;
    std::string tipStr = "update_tip";

    // The most of a message shown.
    static constexpr size_t kMaxTipCharacters = 600;

    Callback okCallBack;
    Callback cancelCallBack;

    void Show(const CheckUpdateData& cud, Callback okCB, Callback cancelCB);

protected:
    void Start() override;
};

}  // namespace zorbel
