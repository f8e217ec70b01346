#pragma once
// BackgroundFitter: sizes a background image so that it covers the root UI layer without
// distortion: on a wide layer either full height (a relatively wider picture, centred)
// or full width from the top; on a tall or square one full width, centred. It fits at
// start, with every new picture (SetImageSize) and whenever the layer changes size.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Image.h"
#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

namespace zorbel {

class BackgroundFitter : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_uiLayerRect;
    engine::Ref<engine::RectTransform> m_painting;
    engine::Ref<engine::Image> m_image;
    // Grows the picture further, keeping its shape, until it covers the layer: no gaps
    // above and below on screens taller than the picture.
    bool fillLayer = false;

    struct Placement {
        engine::Vector2 anchor;  // anchors and pivot
        engine::Vector2 size;
        bool topAnchored = false;
    };
    // Where a picture of `picture` pixels goes on a layer of `layer` units.
    static Placement Place(engine::Vector2 picture, engine::Vector2 layer, bool fill = false);

    // A new picture when given, then the fitting.
    void SetImageSize(const std::optional<engine::Picture>& sprite = std::nullopt);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate(float dt) override;

private:
    engine::Vector2 fittedTo_;
};

}  // namespace zorbel
