/*
 * Shows a short notice by replaying its movement over the given time and scheduling the hide after
 * that same time.
 */
#include "ui/MessageTipUI.h"

#include <cmath>
#include <string>

#include "platform/Log.h"

namespace zorbel {

namespace {
constexpr std::string_view kHideCall = "Hide";
}

void MessageTipUI::ShowTip(std::string_view tip, float _hideTime) {
    // The finite test is needed because NaN < 0 is false, so NaN would otherwise reach the tween
    // and the timer.
    if (!std::isfinite(_hideTime) || _hideTime < 0) {
        LogError("MessageTipUI: tip time " + std::to_string(_hideTime) + " is not valid; using 0");
        _hideTime = 0;
    }
    if (tweenPos) {
        tweenPos->ResetToBeginning();
        tweenPos->duration = _hideTime;
        tweenPos->PlayForward();
    }
    Show();
    if (content) content->SetText(std::string(tip));
    CancelInvoke(kHideCall);
    Invoke(std::string(kHideCall), _hideTime, [this] { Hide(); });
}

}  // namespace zorbel
