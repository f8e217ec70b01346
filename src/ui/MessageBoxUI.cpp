/*
 * Fills and shows a message box and runs the callback of the button pressed. The two Show methods
 * store callbacks and set texts before the base panel is shown, and BtnEvent connects the buttons
 * to the click methods that use them. Callbacks stay stored after a click, until another call
 * replaces them or OnRealse clears them.
 */
#include "ui/MessageBoxUI.h"

#include <string>

#include "platform/engine/GameObject.h"

namespace zorbel {

void MessageBoxUI::ShowMessageOneBtn(std::string_view content, BtnEventCallBack callBack,
                                     std::string_view _okText) {
    OKCallBack = std::move(callBack);
    SetContent(content);
    if (cancelButton) cancelButton->gameObject()->SetActive(false);
    SetLabel(okText, _okText);
    BasePanelUI::Show();
}

void MessageBoxUI::ShowMessageTwoBtn(std::string_view content, std::string_view ok,
                                     std::string_view cancel, BtnEventCallBack _okCallBack,
                                     BtnEventCallBack _cancelCallBack) {
    OKCallBack = std::move(_okCallBack);
    CancelCallBack = std::move(_cancelCallBack);
    SetContent(content);
    // The same box may last have been shown with one button, which switched this one off.
    if (cancelButton) cancelButton->gameObject()->SetActive(true);
    SetLabel(okText, ok);
    SetLabel(cancelText, cancel);
    BasePanelUI::Show();
}

void MessageBoxUI::OnOKBtnClick() {
    // A copy: the callback may show this box again with other callbacks.
    if (BtnEventCallBack callback = OKCallBack) callback();
    Hide();
}

void MessageBoxUI::OnCancelBtnClick() {
    // An empty callback is allowed: the press then just hides the box.
    if (BtnEventCallBack callback = CancelCallBack) callback();
    Hide();
}

void MessageBoxUI::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (okButton) okButton->onClick.AddListener([this] { OnOKBtnClick(); });
    if (cancelButton) cancelButton->onClick.AddListener([this] { OnCancelBtnClick(); });
}

void MessageBoxUI::OnRealse() {
    BasePanelUI::OnRealse();
    // Dropping the callbacks also releases whatever they captured.
    OKCallBack = nullptr;
    CancelCallBack = nullptr;
}

void MessageBoxUI::SetContent(std::string_view content) {
    if (contentText) contentText->SetText(std::string(content));
}

void MessageBoxUI::SetLabel(const engine::Ref<engine::Text>& label, std::string_view text) {
    // An empty text keeps the current label, which may come from an earlier message.
    if (label && !text.empty()) label->SetText(std::string(text));
}

}  // namespace zorbel
