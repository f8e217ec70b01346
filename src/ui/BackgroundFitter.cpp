/*
 * Scales a background picture to the root UI layer while keeping its proportions. Start finds the
 * layer and does the first fit, and LateUpdate fits again when the layer's size changes. Both go
 * through SetImageSize, which applies what Place computes.
 */
#include "ui/BackgroundFitter.h"

#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/UIManager.h"

namespace zorbel {

BackgroundFitter::Placement BackgroundFitter::Place(engine::Vector2 picture, engine::Vector2 layer,
                                                    bool fill) {
    const float iw = picture.x;
    const float ih = picture.y;
    const float cw = layer.x;
    const float ch = layer.y;
    // Avoids division by zero; a picture without a size simply takes the layer's size.
    if (iw <= 0 || ih <= 0 || cw <= 0 || ch <= 0) return {{0.5f, 0.5f}, layer, false};
    Placement place;
    if (cw > ch) {
        // On a 2000 x 1000 layer, a 3000 x 1000 picture keeps that size and overhangs 500 at each
        // side. A 1000 x 1000 picture becomes 2000 x 2000, pinned to the top with its lower half
        // below the layer.
        place = iw / ih > cw / ch ? Placement{{0.5f, 0.5f}, {iw * ch / ih, ch}, false}
                                  : Placement{{0.5f, 1.0f}, {cw, ih * cw / iw}, true};
    } else {
        place = {{0.5f, 0.5f}, {cw, ih * cw / iw}, false};
    }
    // Matters for portrait layers: on 750 x 1334 a square picture is first 750 x 750, and filling
    // enlarges it to 1334 x 1334.
    if (fill && place.size.y < ch) {
        place.size = {place.size.x * ch / place.size.y, ch};
    }
    return place;
}

void BackgroundFitter::Awake() {
    if (gameObject()) m_painting = gameObject()->rectTransform();
}

void BackgroundFitter::Start() {
    if (!m_painting) return;
    if (!m_uiLayerRect) {
        if (UIManager* manager = UIManager::Instance()) m_uiLayerRect = manager->GetRootRect();
    }
    if (!m_uiLayerRect) {
        engine::World* w = world();
        engine::GameObject* root = w ? w->Find("UIRootCanvas") : nullptr;
        if (root) m_uiLayerRect = root->rectTransform();
    }
    if (!m_uiLayerRect) return;
    m_image = GetComponent<engine::Image>();
    SetImageSize();
}

namespace {
// The root layer's extent: the whole screen, also where the layer keeps a portrait frame.
engine::Vector2 LayerSize(const engine::RectTransform& layer) {
    if (const auto* canvas = layer.GetComponent<engine::Canvas>()) return canvas->coverSize();
    return layer.size();
}
}  // namespace

void BackgroundFitter::LateUpdate(float /*dt*/) {
    // Only the layer's size is watched; after a change of fillLayer, SetImageSize must be called.
    if (m_uiLayerRect && LayerSize(*m_uiLayerRect) != fittedTo_) SetImageSize();
}

void BackgroundFitter::SetImageSize(const std::optional<engine::Picture>& sprite) {
    engine::Image* image = m_image.Get();
    engine::RectTransform* layer = m_uiLayerRect.Get();
    engine::RectTransform* painting = m_painting.Get();
    if (!image || !layer || !painting) return;
    if (sprite) image->sprite = sprite;
    const engine::Vector2 natural = image->sprite ? image->sprite->nativeSize : engine::Vector2{};
    fittedTo_ = LayerSize(*layer);
    const Placement place = Place(natural, fittedTo_, fillLayer);
    painting->SetAnchors(place.anchor, place.anchor);
    // With the pivot equal to the anchor, position zero aligns the same point of picture and
    // parent, such as both top edges.
    painting->pivot = place.anchor;
    painting->anchoredPosition = {0, 0};
    painting->sizeDelta = place.size;
}

}  // namespace zorbel
