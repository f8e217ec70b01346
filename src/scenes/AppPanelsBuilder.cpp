#include "scenes/AppPanelsBuilder.h"

#include <algorithm>
#include <string>

#include "app/PrivacyHyperText.h"
#include "app/PrivacyUI.h"
#include "app/RateUsPanel.h"
#include "platform/engine/RectMask2D.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ScrollRect.h"
#include "scenes/UiBuilder.h"
#include "ui/TextHeight.h"
#include "ui/UIManager.h"
#include "ui/KeyTarget.h"

namespace zorbel {

namespace AppPanelTexts {
const std::string_view kPrivacyTitle = "用户协议与隐私政策";
const std::string_view kPrivacyTerms =
    "欢迎来到GameName！\n"
    "我们非常重视你的个人信息和隐私保护。开始游戏前，请仔细阅读并充分理解《用户协议》和"
    "《隐私政策》的全部条款，特别是以下内容：\n"
    "1. 为了提供看视频领奖励、游戏统计和防沉迷服务，我们会在你同意后启用相应的第三方组件，"
    "它们可能会读取设备标识和网络状态等必要信息。\n"
    "2. 你的游戏进度只保存在本机，我们不会把存档上传到任何服务器。\n"
    "3. 你可以随时在设置中再次查看《隐私政策》和《用户协议》。\n"
    "点击“同意”即表示你已阅读并同意上述协议的全部内容；如果不同意，你将无法进入游戏。";
}  // namespace AppPanelTexts

namespace {

using engine::GameObject;
using engine::Vector2;
namespace B = UiBuilder;

constexpr Vector2 kPrivacySize{640, 1060};
constexpr Vector2 kScrollSize{560, 730};
constexpr Vector2 kButtonSize{240, 96};
constexpr int kTermsFontSize = 28;
constexpr float kTermsInset = 22;

engine::Text* ButtonLabel(const B::ButtonParts& parts, B::ButtonColor color,
                          std::string_view text) {
    GameObject& button = *parts.button->gameObject();
    GameObject* label = B::Child(button, "Text", {kButtonSize.x - 24, kButtonSize.y - 16}, {0, 3});
    return B::AddText(*label, B::ButtonLabelStyle(color), {}, std::string(text));
}

void BuildPrivacyUI(GameObject& panelObject) {
    B::Stretch(panelObject);
    auto* dialog = panelObject.AddComponent<PrivacyUI>();
    GameObject* root = B::PanelRoot(panelObject);
    dialog->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, kPrivacySize)->gameObject();
    B::TextChild(bg, "Title", {560, 70}, {0, kPrivacySize.y / 2 - 88}, B::TitleStyle())
        ->SetText(std::string(AppPanelTexts::kPrivacyTitle));

    // The terms scroll inside a lighter well.
    GameObject* scroll = B::Child(bg, "Scroll", kScrollSize, {0, 20});
    B::AddImage(*scroll, {}, engine::Color::FromHex(0xFFFDF6), true);
    scroll->AddComponent<engine::RectMask2D>();
    auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();

    GameObject* content = scroll->CreateUIChild("Content");
    engine::RectTransform* rt = content->rectTransform();
    rt->SetAnchors({0, 1}, {1, 1});
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, 0};
    const float textWidth = kScrollSize.x - 2 * kTermsInset;
    const float textHeight =
        EstimatedTextHeight(AppPanelTexts::kPrivacyTerms, kTermsFontSize, textWidth) +
        2 * kTermsInset;
    rt->sizeDelta = {0, std::max(textHeight, kScrollSize.y)};
    scrollRect->content = rt;

    GameObject* terms = content->CreateUIChild("Terms");
    engine::RectTransform* termsRect = terms->rectTransform();
    termsRect->SetAnchors({0, 0}, {1, 1});
    termsRect->pivot = {0.5f, 0.5f};
    termsRect->sizeDelta = {-2 * kTermsInset, -2 * kTermsInset};
    termsRect->anchoredPosition = {0, 0};
    auto* text = terms->AddComponent<PrivacyHyperText>();
    text->fontSize = kTermsFontSize;
    text->color = B::Palette::DarkBrown;
    text->alignment = engine::TextAnchor::UpperLeft;
    text->raycastTarget = true;  // its phrases take clicks
    text->SetText(std::string(AppPanelTexts::kPrivacyTerms));
    dialog->hyperText = text;
    dialog->privacyText = text;
    dialog->hyperColor = engine::Color::FromHex(0x2F7FD0);

    const float buttonsY = -kPrivacySize.y / 2 + 90;
    const B::ButtonParts cancel =
        B::MakeButton(bg, "CancelBtn", B::ButtonColor::Yellow, kButtonSize, {-140, buttonsY});
    const B::ButtonParts ok =
        B::MakeButton(bg, "OkBtn", B::ButtonColor::Green, kButtonSize, {140, buttonsY});
    dialog->cancelButton = cancel.button;
    dialog->cancelText = ButtonLabel(cancel, B::ButtonColor::Yellow, AppPanelTexts::kRefuse);
    dialog->okButton = ok.button;
    dialog->okText = ButtonLabel(ok, B::ButtonColor::Green, AppPanelTexts::kAgree);
    B::KeyFor(*ok.button, KeyTarget::Confirm);
}

void BuildRateUsPanel(GameObject& panelObject) {
    B::Stretch(panelObject);
    auto* panel = panelObject.AddComponent<RateUsPanel>();
    GameObject* root = B::PanelRoot(panelObject);
    panel->rootRect = root;
    B::Backdrop(*root);
    const Vector2 size{580, 440};
    GameObject& bg = *B::PanelBackground(*root, size)->gameObject();
    B::TextChild(bg, "Title", {480, 70}, {0, size.y / 2 - 70}, B::TitleStyle())
        ->SetText(std::string(AppPanelTexts::kRateTitle));
    panel->contentText = B::TextChild(bg, "Content", {500, 140}, {0, 20}, B::BodyStyle());
    const B::ButtonParts rate =
        B::MakeButton(bg, "RateBtn", B::ButtonColor::Green, kButtonSize, {0, -size.y / 2 + 90});
    ButtonLabel(rate, B::ButtonColor::Green, AppPanelTexts::kRate);
    panel->rateButton = rate.button;
    panel->closeBtn = B::CloseButton(bg);
}

}  // namespace

void RegisterAppPanelPrefabs(engine::Resources& resources) {
    const std::string base(UIManager::PanelPath);
    resources.RegisterPrefab(base + "PrivacyUI", BuildPrivacyUI);
    resources.RegisterPrefab(base + "RateUsPanel", BuildRateUsPanel);
}

}  // namespace zorbel
