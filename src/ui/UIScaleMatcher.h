#pragma once
// UIScaleMatcher: on the root UI layer, tells its scaler whether to match the reference
// width (0) or height (1) from the screen's ratio: screens longer than ScreenMiddleRate
// (16:9) match their short side, shorter ones their long side, squares stay as they are.
// The choice is made at start and again whenever the screen (the window) changes size.
#include <optional>

#include "platform/engine/Canvas.h"
#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"

namespace zorbel {

class UIScaleMatcher : public engine::Component {
public:
    engine::Ref<engine::CanvasScaler> rootScaler;
    engine::Ref<engine::RectTransform> layerRect;
    float ScreenMiddleRate = 1.778f;

    // The match for a screen of width x height pixels; none for a square one.
    static std::optional<float> MatchFor(float width, float height, float middleRate);

    float LayerWidth() const;
    float LayerHeight() const;
    // Chooses the match for the current screen size.
    void Apply();

protected:
    void Start() override;
    void Update(float dt) override;

private:
    int appliedWidth_ = 0;
    int appliedHeight_ = 0;
};

}  // namespace zorbel
