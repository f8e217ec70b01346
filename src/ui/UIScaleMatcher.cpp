/*
 * Picks the canvas scaler's match value from the screen's proportions. Start fills in the refs
 * left unset, then Apply records the screen size and sets the match; Update compares that record
 * with the current size and calls Apply again on a difference. A turned window first gets its
 * other reference resolution from the UIManager on the same object.
 */
#include "ui/UIScaleMatcher.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/UIManager.h"

namespace zorbel {

std::optional<float> UIScaleMatcher::MatchFor(float width, float height, float middleRate) {
    // With a middle rate of 1.778, 1080x2400 gives 2.22 and matches width (0), while 1536x2048
    // gives 1.33 and matches height (1). Landscape mirrors the two results.
    if (height > width) return height / width >= middleRate ? 0.0f : 1.0f;
    if (width > height) return width / height >= middleRate ? 1.0f : 0.0f;
    return std::nullopt;
}

void UIScaleMatcher::Start() {
    if (!rootScaler) rootScaler = GetComponent<engine::CanvasScaler>();
    if (!layerRect && gameObject()) layerRect = gameObject()->rectTransform();
    Apply();
}

void UIScaleMatcher::Update(float /*dt*/) {
    const engine::World* w = world();
    if (w && (w->screenWidth() != appliedWidth_ || w->screenHeight() != appliedHeight_)) Apply();
}

void UIScaleMatcher::Apply() {
    engine::World* w = world();
    if (!w) return;
    // A zero width marks the first Apply, which has no earlier orientation to compare with. This
    // must be worked out before the two fields are overwritten.
    const bool turned = appliedWidth_ > 0 &&
                        (appliedWidth_ > appliedHeight_) != (w->screenWidth() > w->screenHeight());
    appliedWidth_ = w->screenWidth();
    appliedHeight_ = w->screenHeight();
    // A window turned between portrait and landscape takes the other reference.
    if (turned) {
        if (auto* manager = GetComponent<UIManager>()) manager->ApplyReferenceResolution();
    }
    if (!rootScaler) return;
    const auto match = MatchFor(static_cast<float>(appliedWidth_),
                                static_cast<float>(appliedHeight_), ScreenMiddleRate);
    if (match && *match != rootScaler->matchWidthOrHeight()) {
        rootScaler->SetMatchWidthOrHeight(*match);
    }
}

float UIScaleMatcher::LayerWidth() const {
    return layerRect ? layerRect->size().x : 0.0f;
}

float UIScaleMatcher::LayerHeight() const {
    return layerRect ? layerRect->size().y : 0.0f;
}

}  // namespace zorbel
