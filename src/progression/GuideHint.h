#pragma once
// A quiet word between tutorial steps. Several steps wait on the player (coins to
// collect, lines to buy or upgrade, for minutes at a time); when the player has been
// idle for a few seconds in front of the farm, a line in the guide's style says what the
// step needs, with the progress towards it, and a small hand taps on the cheapest button
// that helps (Collect when nothing can be bought yet). It never takes a press, stays
// clear of the counters, and goes at the next touch or as soon as the step shows.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

namespace zorbel {

class GuideManager;

// What the waiting step needs, as the hint says it.
struct WaitingHint {
    std::string label;     // what to do ("Collect again")
    std::string progress;  // how far ("11.20 / 120")
    // The button that helps now; null when none can (the hand is left out).
    engine::Button* target = nullptr;
};

class GuideHint : public engine::Component {
public:
    static constexpr float kIdleSeconds = 4;
    // Progress is read again this often while the hint shows.
    static constexpr float kRefreshSeconds = 0.5f;

    engine::Ref<engine::GameObject> hintRoot;
    // The box with the two texts; it moves above the hand when the hand is low.
    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::Text> progressText;
    // The hand's fingertip and its picture, which taps towards it.
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> handPicture;
    // The box's resting height (layout units from the middle) and how far above a low
    // hand it goes.
    float boxRestY = 0;
    float boxAboveHand = 150;

    // The hint of the step the tutorial waits on now, or none (a step on screen, a step
    // that follows at once, the tutorial over).
    static std::optional<WaitingHint> Current(const GuideManager& guide);

    bool showing() const;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void Hide();
    void Show(const WaitingHint& hint);
    // Whether a press at the button's centre would reach it (no screen over it).
    bool Reachable(const engine::Button& button) const;

    uint64_t seenInputs_ = 0;
    float idle_ = 0;
    float refresh_ = 0;
    float tapTime_ = 0;
    engine::Vector3 pictureRest_;
};

}  // namespace zorbel
