#include "progression/GuidePanel.h"

#include <cmath>

#include "economy/PlayerAction.h"
#include "platform/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Tween.h"
#include "platform/engine/World.h"
#include "progression/GuideManager.h"
#include "ui/KeyTarget.h"

namespace zorbel {

namespace {
// The picture taps this far towards the fingertip and back, this many times a second.
constexpr float kTapDistance = 10;
constexpr float kTapsPerSecond = 1.4f;
constexpr float kTwoPi = 6.28318530718f;
}  // namespace

// A tap on a dialog step: the tutorial moves on, and the step reached is saved.
class GuidePanel::EndGuideDialog final : public RegisteredAction<EndGuideDialog> {
public:
    static constexpr std::string_view kName = "EndGuideDialog";
    explicit EndGuideDialog(GuidePanel& panel) : panel_(panel) {}
    void Apply() override { panel_.Hide(); }

private:
    GuidePanel& panel_;
};

// A press on the hand step's copy of a button: the real button's own action and the step
// reached are saved together.
class GuidePanel::PressGuideButton final : public RegisteredAction<PressGuideButton> {
public:
    static constexpr std::string_view kName = "PressGuideButton";
    explicit PressGuideButton(GuidePanel& panel) : panel_(panel) {}
    void Apply() override {
        engine::Button* real = panel_.target_.Get();
        if (engine::Button* own = panel_.guideBtn.Get()) own->onClick.RemoveAllListeners();
        if (real) {
            real->gameObject()->SetActive(true);
            real->onClick.Invoke();
        }
        panel_.Hide();
    }

private:
    GuidePanel& panel_;
};

void GuidePanel::Start() {
    if (dialogBtn)
        dialogBtn->onClick.AddListener([this] {
            EndGuideDialog action(*this);
            RunAction(action);
        });
    if (handPicture) {
        pictureRest_ = handPicture->localPosition();
        pictureRestKnown_ = true;
    }
}

void GuidePanel::Update(float dt) {
    if (!inGuide || !handPicture || !pictureRestKnown_) return;
    tapTime_ += dt;
    // Away from the fingertip and back (the hand's mirroring turns it with the picture).
    const float phase = 0.5f - 0.5f * std::cos(tapTime_ * kTapsPerSecond * kTwoPi);
    const float d = kTapDistance * phase;
    handPicture->SetLocalPosition({pictureRest_.x + d * 0.6f, pictureRest_.y - d, pictureRest_.z});
}

void GuidePanel::LateUpdate(float /*dt*/) {
    if (!inGuide || curGuideData.guideType != GuideType::Hand) return;
    engine::Button* real = target_.Get();
    engine::Button* copy = guideBtn.Get();
    if (!real || !copy || !real->gameObject() || !copy->gameObject()) return;
    const engine::Vector3 where = real->gameObject()->position();
    if (where == placedAt_) return;
    placedAt_ = where;
    copy->gameObject()->SetPosition(where);
    if (engine::GameObject* hand = handGuideRoot.Get()) {
        if (engine::World* w = world()) w->tweens().Kill(hand);
        hand->SetPosition(where);
    }
}

void GuidePanel::Show(const GuideData& gd, engine::Button* btn) {
    inGuide = true;
    curGuideData = gd;
    const bool dialog = gd.guideType == GuideType::Dialog;
    if (gameObject()) gameObject()->SetAsLastSibling();  // over every screen
    if (dialogRoot) dialogRoot->SetActive(dialog);
    if (handRoot) handRoot->SetActive(!dialog);
    if (dialog) {
        if (dialogText) dialogText->SetText(gd.dialog);
        return;
    }
    if (btn) ShowHand(*btn);
}

void GuidePanel::ShowHand(engine::Button& target) {
    engine::World* w = world();
    engine::GameObject* original = target.gameObject();
    if (!w || !original || !handGuideBtnRoot) {
        LogError("GuidePanel: no place for the button copy of step " +
                 std::to_string(curGuideData.id));
        return;
    }
    const engine::Vector3 where = original->position();
    engine::GameObject* copy = w->Instantiate(*original, handGuideBtnRoot.Get());
    if (!copy) return;
    copy->SetName(kGuideBtnName);
    copy->SetActive(true);
    // The step is taken with Enter or Space too, whatever key the real button answers to.
    auto* key = copy->GetComponent<KeyTarget>();
    if (!key) key = copy->AddComponent<KeyTarget>();
    key->roles = KeyTarget::Confirm;
    key->digit = 0;
    key->armed = true;
    // Same size and place as the real button, whatever its anchors were.
    if (engine::RectTransform* rect = copy->rectTransform()) {
        const engine::Vector2 size =
            original->rectTransform() ? original->rectTransform()->size() : rect->size();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->sizeDelta = size;
    }
    copy->SetPosition(where);
    placedAt_ = where;
    copy->SetAsFirstSibling();
    guideBtn = copy->GetComponent<engine::Button>();
    target_ = &target;
    original->SetActive(false);

    if (engine::Button* button = guideBtn.Get()) {
        button->onClick = engine::Signal<>();  // none of the original's handlers
        button->interactable = true;
        button->onClick.AddListener([this] {
            PressGuideButton action(*this);
            RunAction(action);
        });
    }

    if (handGuideRoot) {
        // The hand comes from where there is room: from the left on the right half of the
        // screen, and from below: above the menu's buttons are the coin and diamond
        // counters, which the player watches while the hand shows.
        const engine::Vector3 local =
            handGuideRoot->parent() ? handGuideRoot->parent()->InverseTransformPoint(where) : where;
        const float side = local.x > 0 ? -1.0f : 1.0f;
        handGuideRoot->SetLocalScale({side, 1, 1});
        tapTime_ = 0;
        if (handGuideRoot->activeInHierarchy()) {
            w->tweens().Kill(handGuideRoot.Get());
            w->tweens().Move(handGuideRoot.Get(), where, kHandMoveSeconds);
        } else {
            handGuideRoot->SetPosition(where);
        }
    }
}

void GuidePanel::Hide() {
    if (!inGuide) return;
    inGuide = false;
    if (curGuideData.guideType == GuideType::Hand) {
        if (engine::Button* copy = guideBtn.Get()) copy->gameObject()->Destroy();
        guideBtn = nullptr;
        // A step ended some other way leaves the real button as it found it.
        if (engine::Button* real = target_.Get()) real->gameObject()->SetActive(true);
        target_ = nullptr;
        if (handRoot) handRoot->SetActive(false);
    } else if (dialogRoot) {
        dialogRoot->SetActive(false);
    }
    if (GuideManager* guide = GuideManager::Instance()) {
        guide->UpdateCurGuide(curGuideData.id);
        guide->TriggerGuide();
    }
}

}  // namespace zorbel
