#pragma once
// Graphic: what a renderer draws for an object (Image, Text) and what pointer hit tests
// look for (raycastTarget). The grey material draws the graphic desaturated.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace zorbel::engine {

class RectTransform;

enum class MaterialKind { Default, Grey };

class Graphic : public Component {
public:
    Color color = Color::White();
    MaterialKind material = MaterialKind::Default;
    // Whether a press on this graphic's rectangle hits it.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
};

}  // namespace zorbel::engine
