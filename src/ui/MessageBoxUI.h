#pragma once
// MessageBoxUI: the modal message box with an OK and an optional Cancel button.
// Obtain the shared registered box with GetPanel<MessageBoxUI>("MessageBoxUI") or a
// fresh one each time with UIManager::GetMessageBoxUI().
#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/BasePanelUI.h"

namespace zorbel {

class MessageBoxUI : public BasePanelUI {
public:
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Text> okText;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Text> cancelText;
    BtnEventCallBack OKCallBack;
    BtnEventCallBack CancelCallBack;

    // Only the OK button; an empty `_okText` keeps the label as it is.
    void ShowMessageOneBtn(std::string_view content, BtnEventCallBack callBack,
                           std::string_view _okText = {});
    // Both buttons; an empty label text keeps that label as it is.
    void ShowMessageTwoBtn(std::string_view content, std::string_view ok, std::string_view cancel,
                           BtnEventCallBack _okCallBack, BtnEventCallBack _cancelCallBack);

    // The callback runs while the box is still shown, then the box hides.
    void OnOKBtnClick();
    void OnCancelBtnClick();

    void BtnEvent() override;
    void OnRealse() override;

private:
    void SetContent(std::string_view content);
    static void SetLabel(const engine::Ref<engine::Text>& label, std::string_view text);
};

}  // namespace zorbel
