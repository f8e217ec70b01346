/*
 * Builds the object trees of four message panels in code, registers each builder as a prefab, and
 * makes the root canvas that carries the panel manager. Each builder stretches the panel object,
 * adds its component, creates the root child, then hangs the graphics under that root. It stores
 * the pieces the component works with in its public fields, so a new piece must be wired there
 * too.
 */
#include "scenes/UiPrefabs.h"

#include "platform/engine/Canvas.h"
#include "platform/engine/GridLayoutGroup.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Tweener.h"
#include "platform/engine/World.h"
#include "scenes/UiBuilder.h"
#include "ui/MessageAdsTweenUI.h"
#include "ui/MessageAdsUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"
#include "ui/UIManager.h"
#include "ui/KeyTarget.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::Vector2;
namespace B = UiBuilder;

// Offsets inside the box count from its centre, so its height of 560 gives 280 up and down. The
// text (300 high at y 60) spans -90 to 210 and the buttons (96 high at y -170) span -218 to -122,
// leaving 32 between them.
constexpr Vector2 kBoxSize{620, 560};
constexpr Vector2 kButtonSize{240, 96};

void BuildMessageBox(GameObject& panelObject) {
    B::Stretch(panelObject);
    auto* box = panelObject.AddComponent<MessageBoxUI>();
    GameObject* root = B::PanelRoot(panelObject);
    box->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, kBoxSize, {0, 20})->gameObject();

    box->contentText = B::TextChild(bg, "Content", {520, 300}, {0, 60}, B::BodyStyle());

    // One row, centred: with Cancel hidden the OK button moves to the middle.
    GameObject* row = B::Child(bg, "Buttons", {560, kButtonSize.y}, {0, -170});
    // The grid places the buttons, which is why they are made with an empty position. Two cells
    // and the gap take 240 + 40 + 240 = 520 of the row's 560, so a wider button needs a wider row.
    auto* grid = row->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kButtonSize;
    grid->spacing = {40, 0};
    grid->constraint = engine::GridConstraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    const B::ButtonParts cancel =
        B::MakeButton(*row, "CancelBtn", B::ButtonColor::Yellow, kButtonSize, {}, "Btn_Cancel");
    const B::ButtonParts ok =
        B::MakeButton(*row, "OkBtn", B::ButtonColor::Green, kButtonSize, {}, "Btn_OK");
    box->okButton = ok.button;
    box->okText = ok.label;
    box->cancelButton = cancel.button;
    box->cancelText = cancel.label;
    B::KeyFor(*ok.button, KeyTarget::Confirm);
    B::KeyFor(*cancel.button, KeyTarget::Cancel);

    box->closeBtn = B::CloseButton(bg);
}

void BuildMessageTip(GameObject& panelObject) {
    B::Stretch(panelObject);
    auto* tip = panelObject.AddComponent<MessageTipUI>();
    GameObject* root = B::PanelRoot(panelObject);
    tip->rootRect = root;
    // No backdrop: a tip never stops the player's presses.
    engine::Image* pill = B::ImageChild(*root, "Bg", B::Art::Toast, B::Palette::Toast, {620, 112},
                                        {UiPrefabLayout::TipFrom.x, UiPrefabLayout::TipFrom.y});
    // The label never catches presses, so the pill is the one graphic here that could.
    pill->raycastTarget = false;
    tip->bgImage = pill;
    tip->content = B::TextChild(*pill->gameObject(), "Content", {520, 100}, {0, -4},
                                {30, B::Palette::White, engine::TextAnchor::MiddleCenter});
    // The tween starts where the pill was built, at TipFrom, so the pill does not jump when it
    // begins to move; it then rises 80 units, from -60 to 20.
    auto* tween = pill->gameObject()->AddComponent<engine::TweenPosition>();
    tween->from = UiPrefabLayout::TipFrom;
    tween->to = UiPrefabLayout::TipTo;
    tween->ease = engine::Ease::OutQuad;
    tween->SetEnabled(false);  // moves only when a tip is shown
    tip->tweenPos = tween;
}

void BuildMessageAds(GameObject& panelObject) {
    B::Stretch(panelObject);
    auto* ads = panelObject.AddComponent<MessageAdsUI>();
    GameObject* root = B::PanelRoot(panelObject);
    ads->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, {640, 480})->gameObject();
    B::ImageChild(bg, "AdsImage", "UI/Art/AdsImage/ad_0", B::Palette::Blue, {560, 280}, {0, 30});
    ads->closeBtn = B::CloseButton(bg);
}

void BuildMessageAdsTween(GameObject& panelObject) {
    B::Stretch(panelObject);
    auto* ads = panelObject.AddComponent<MessageAdsTweenUI>();
    GameObject* root = B::PanelRoot(panelObject);
    ads->rootRect = root;
    // A small card at the lower right that slides in from beyond the right edge.
    GameObject* card = root->CreateUIChild("Card");
    engine::RectTransform* rect = card->rectTransform();
    // With anchors and pivot all at the lower-right corner, the position below is an inset from
    // the parent's corner: 24 in from the right and 240 up, whatever the parent's size.
    rect->SetAnchors({1, 0}, {1, 0});
    rect->pivot = {1, 0};
    rect->sizeDelta = {260, 150};
    rect->anchoredPosition = {-24, 240};
    // Raycast is on because the whole card is a button and needs a graphic that catches presses.
    B::AddImage(*card, B::Art::Panel, B::Palette::Cream, true);
    B::ImageChild(*card, "AdsImage", "UI/Art/AdsImage/ad_1", B::Palette::Blue, {220, 110}, {0, 4});
    ads->adsBtn = card->AddComponent<engine::Button>();
    ads->closeBtn = B::CloseButton(*card, 56);
    // World positions of the panel's centre for the reference layout: off to the right,
    // then in place.
    ads->fromPos = {375 + 320, 667, 0};
    // The centre of 750 x 1334 is (375, 667). The card's left edge lies 24 + 260 = 284 inside the
    // right edge, so a shift of 320 hides it with 36 to spare; a wider card needs a larger shift.
    ads->toPos = {375, 667, 0};
    // This tween moves the whole panel object rather than the card, in world space to match
    // fromPos and toPos.
    auto* tween = panelObject.AddComponent<engine::TweenPosition>();
    tween->worldSpace = true;
    tween->duration = 0.4f;
    tween->ease = engine::Ease::OutQuad;
    tween->SetEnabled(false);
    ads->tweenPosition = tween;
}

}  // namespace

// The builders are only handed over here, not called; each name is the manager's panel path plus
// the panel's class name.
void RegisterUiPrefabs(engine::Resources& resources) {
    const std::string base(UIManager::PanelPath);
    resources.RegisterPrefab(base + "MessageBoxUI", BuildMessageBox);
    resources.RegisterPrefab(base + "MessageTipUI", BuildMessageTip);
    resources.RegisterPrefab(base + "MessageAdsUI", BuildMessageAds);
    resources.RegisterPrefab(base + "MessageAdsTweenUI", BuildMessageAdsTween);
}

// The manager's two fields are filled only after AddComponent returns, so code that runs while it
// is being added must not rely on them.
UIManager* BuildUiRoot(engine::World& world, GameObject* parent) {
    GameObject* canvasObject = world.CreateUIObject("UIRootCanvas", parent);
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    canvasObject->AddComponent<engine::Canvas>();
    auto* manager = canvasObject->AddComponent<UIManager>();
    manager->rootScaler = scaler;
    manager->rootLayer = canvasObject;
    return manager;
}

}  // namespace zorbel
