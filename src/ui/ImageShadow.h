#pragma once
// ImageShadow: a drop shadow for a UI image: a copy of its picture in `shadowColor`,
// `offset` away, drawn behind its siblings, following the image's position, rotation and
// scale after every frame. The shadow goes when the component does.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace zorbel {

class ImageShadow : public engine::Component {
public:
    engine::Vector3 offset{3, 3, 0};
    engine::Color shadowColor{0, 0, 0, 0.3f};
    engine::Ref<engine::Image> curImage;
    engine::Ref<engine::Image> shadowImage;

protected:
    void Start() override;
    void LateUpdate(float dt) override;
    void OnDestroy() override;

private:
    void Follow();
};

}  // namespace zorbel
